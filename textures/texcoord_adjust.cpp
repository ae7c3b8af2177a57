/*
 * Rewrites texture coordinates in place, from what the application gave to what the stored texture
 * needs. tex_coord_adjust applies the unit's matrix, then turns texels of a rectangle texture into
 * fractions, then allows for padding. tex_coord_needs_adjusting makes the same three tests, so a
 * caller can skip the work. Both read the current state.
 */
#include "textures/texcoord_adjust.h"

#include "context_state.h"
#include "fixedfunc/matrix_math.h"

namespace tarno {
namespace {

void scale(std::span<vec4> coords, float s, float t) {
  for (vec4& coord : coords) {
    coord[0] *= s;
    coord[1] *= t;
  }
}

// Under ZURUZ_NOTEXMAT it is GLES that applies the matrix.
bool has_texture_matrix(int unit) {
  return configuration.no_tex_matrix == 0 && !current_state->texture_stacks[unit].top_is_identity;
}

}  // namespace

void tex_coord_rect(std::span<vec4> coords, int width, int height) { tex_coord_npot(coords, 1, 1, width, height); }

void tex_coord_npot(std::span<vec4> coords, int width, int height, int nwidth, int nheight) {
  const auto ratio = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
  // An image 100 wide in a texture 128 wide turns s = 1 into 0.78125. A whole of 0 leaves the
  // coordinates alone.
  if (nwidth != 0 && nheight != 0) scale(coords, ratio(width, nwidth), ratio(height, nheight));
}

void tex_coord_matrix(std::span<vec4> coords, const mat4& matrix) {
  for (vec4& coord : coords) coord = vector4_mul_matrix(coord, matrix);
}

bool tex_coord_needs_adjusting(int unit, texture_slot slot) {
  return has_texture_matrix(unit) || slot == slot_rectangle || current_state->bound_texture[unit][slot]->npot_adjust;
}

void tex_coord_adjust(int unit, texture_slot slot, std::span<vec4> coords) {
  const texture_object& texture = *current_state->bound_texture[unit][slot];
  // Has to come first: the matrix was made for the application's coordinates, not the scaled ones.
  if (has_texture_matrix(unit)) tex_coord_matrix(coords, current_state->texture_stacks[unit].top());
  if (slot == slot_rectangle) tex_coord_rect(coords, texture.levels[0].width, texture.levels[0].height);
  if (texture.npot_adjust) tex_coord_npot(coords, texture.width, texture.height, texture.nwidth, texture.nheight);
}

}  // namespace tarno
