// Uploads, read-backs, copies and S3TC, with buffers of exactly the size that GL defines.
#include "tests/fuzz/call_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarno::run_calls(data, size, {tarno::image_calls});
  return 0;
}
