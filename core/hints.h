#pragma once

#include <tarno/gl.h>

#include <optional>

namespace tarno {

// The mode of a hint that the layer keeps and tells. Some of the private hints can only be set.
std::optional<GLenum> query_hint(GLenum target);

}  // namespace tarno
