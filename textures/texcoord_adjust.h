// Fitting texture coordinates to what GLES 1.1 holds of a texture.
#pragma once

#include <span>

#include "texture_state.h"

namespace tarno {

// From texels to fractions of the image.
void tex_coord_rect(std::span<vec4> coords, int width, int height);
// From fractions of the image to fractions of the padded texture.
void tex_coord_npot(std::span<vec4> coords, int width, int height, int nwidth, int nheight);
void tex_coord_matrix(std::span<vec4> coords, const mat4& matrix);

// Those of the three that the unit's texture matrix and its texture in this slot call for.
bool tex_coord_needs_adjusting(int unit, texture_slot slot);
void tex_coord_adjust(int unit, texture_slot slot, std::span<vec4> coords);

}  // namespace tarno
