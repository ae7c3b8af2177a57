// Any calls in any order, with hostile enumerants, sizes and floats, but valid pointers.
#include "tests/fuzz/call_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarno;
  run_calls(data, size, {geometry_calls, state_calls, image_calls, shader_calls});
  return 0;
}
