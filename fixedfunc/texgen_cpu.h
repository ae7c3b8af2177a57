// Texture coordinate generation for GLES 1.1, which has next to none of its own.
#pragma once

#include <span>

#include "basic_types.h"

namespace tarno {

// Overwrites the coordinates that the unit generates. Without `normals` the current normal serves. True: GLES
// generates them instead, until texgen_gles1_disable.
bool texgen_generate(int unit, std::span<const vec4> vertices, std::span<const vec4> normals, std::span<vec4> coords);
void texgen_gles1_disable(int unit);

}  // namespace tarno
