// Finding an entry point by name, for programs that fetch the functions of extensions at run time.
#include <tarno/gl.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "core/entry_points.h"

namespace tarno {
namespace {

using entry_point = void (*)();

#define TARNO_NAME_OF(name) std::string_view{#name},
constexpr std::string_view entry_point_names[]{TARNO_ENTRY_POINTS(TARNO_NAME_OF)};
#undef TARNO_NAME_OF
static_assert(std::ranges::adjacent_find(entry_point_names, std::ranges::greater_equal{}) ==
                  std::end(entry_point_names),
              "the names must be in byte order, each once, for the search");

// Made at the first look-up, since a program may look before the library's globals are made.
const std::array<entry_point, std::size(entry_point_names)>& entry_point_addresses() {
#define TARNO_ADDRESS_OF(name) reinterpret_cast<entry_point>(&::name),
  static const std::array<entry_point, std::size(entry_point_names)> addresses{TARNO_ENTRY_POINTS(TARNO_ADDRESS_OF)};
#undef TARNO_ADDRESS_OF
  return addresses;
}

}  // namespace
}  // namespace tarno

using namespace tarno;

// Only the library's own entry points: never a function of GLES, which would take GLES's state for the layer's.
extern "C" void (*glGetProcAddress(const char* name))() {
  if (name == nullptr) return nullptr;
  const std::string_view wanted{name};
  const auto* found = std::ranges::lower_bound(entry_point_names, wanted);
  if (found == std::end(entry_point_names) || *found != wanted) return nullptr;
  return entry_point_addresses()[static_cast<std::size_t>(found - std::begin(entry_point_names))];
}
