/*
 * Draws stippled lines through a 16 by 1 alpha texture that repeats along each segment.
 * glLineStipple keeps the factor and the pattern in the context, or in a block while a list
 * records. For a draw, line_stipple_texcoords gives each segment its coordinates, and
 * line_stipple_begin saves the state of unit 0 and blending before it applies its own.
 * line_stipple_end applies the saved copy. There is room for one copy, so the two calls go in
 * pairs and do not nest.
 */
#include "fixedfunc/line_stipple.h"

#include "core/restore.h"
#include "fixedfunc/matrix_stack.h"
#include "geometry/recording.h"
#include "textures/gles_texture.h"

namespace tarno {
namespace {

constexpr int pattern_bits = 16;
constexpr GLint max_stipple_factor = 256;

// One alpha byte for each bit, lowest first.
std::array<std::uint8_t, pattern_bits> line_stipple_image(GLushort pattern) {
  // The image starts at 0, so only set bits need a write: pattern 0x00FF gives 0xFF in texels 0 to
  // 7 and leaves 8 to 15 at 0.
  std::array<std::uint8_t, pattern_bits> image{};
  for_each_bit(pattern, [&](int bit) { image[bit] = 0xFF; });
  return image;
}

// The texture of the current pattern.
texture_object& line_stipple_texture() {
  context_state& state = *current_state;
  std::optional<texture_object>& texture = state.line_stipple_texture;
  if (texture && state.line_stipple_texture_pattern == state.line_stipple_pattern) return *texture;

  state.line_stipple_texture_pattern = state.line_stipple_pattern;
  const auto alphas = line_stipple_image(state.line_stipple_pattern);
  const image_view pixels{alphas.data(), pattern_bits, 1, {GL_ALPHA, GL_UNSIGNED_BYTE}, alphas.size()};
  // The first use creates the texture. A later pattern overwrites the texels of the same one,
  // which has to be bound first.
  if (!texture) return texture.emplace(create_private_texture(pattern_bits, 1, pixels, GL_REPEAT));
  bind_gles_texture(texture->gles_name);
  gles_tex_sub_image(GL_TEXTURE_2D, 0, 0, 0, pixels);
  return *texture;
}

// Unit 0 must be active: the comparison reads its stack, but glLoadMatrixf writes the stack of the
// active unit.
void set_texture_matrix(const mat4& matrix) {
  if (same_bits(current_state->texture_stacks[0].top(), matrix)) return;
  const scoped_matrix_mode mode(GL_TEXTURE);
  glLoadMatrixf(matrix.data());
}

// Not through the attribute stack: the application may have filled that.
void apply(const stipple_settings& settings) {
  context_state& state = *current_state;
  // The GL calls below set the error state themselves, and the application must not see that.
  const scoped_value<error_state> error(state, state);
  const scoped_texture_unit unit(0);
  set_enabled(GL_BLEND, settings.blend);
  set_blend_factors(settings.color_buffer);
  set_enabled(GL_TEXTURE_2D, settings.texture_2d_enabled);
  state.bound_texture[0][slot_2d] = settings.texture_2d;
  mark_texture_unit(0);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLint>(settings.texenv_mode));
  for (GLenum i = 0; i < settings.texture_gen.size(); ++i) set_enabled(GL_TEXTURE_GEN_S + i, settings.texture_gen[i]);
  set_texture_matrix(settings.texture_matrix);
}

}  // namespace

void line_stipple_texcoords(std::span<const vec4> vertices, std::span<vec4> texcoords) {
  const auto factor = static_cast<float>(current_state->line_stipple_factor);
  // Each pair of vertices is a segment of its own, and the pattern starts again at 0. A last
  // vertex without a partner is passed over.
  for (std::size_t end = 1; end < vertices.size(); end += 2) {
    const float dx = vertices[end][0] - vertices[end - 1][0];
    const float dy = vertices[end][1] - vertices[end - 1][1];
    texcoords[end - 1] = {0, 0, 0, 1};
    texcoords[end] = {pattern_bits * std::sqrt(dx * dx + dy * dy) / factor, 0, 0, 1};
  }
}

void line_stipple_begin() {
  context_state& state = *current_state;
  // Saved before line_stipple_texture runs, since that may bind a texture.
  state.stipple_saved = {.blend = state.enable_flags.blend,
                         .color_buffer = state,
                         .texture_2d_enabled = (state.texture_enabled[0] & slot_bit(slot_2d)) != 0,
                         .texture_2d = state.bound_texture[0][slot_2d],
                         .texenv_mode = state.texenv[0].mode,
                         .texture_gen = state.enable_flags.texture_gen[0],
                         .texture_matrix = state.texture_stacks[0].top()};
  // The gaps have alpha 0, and so add nothing; the blend hack would fill them.
  const scoped_value<int> no_hack(configuration.blend_hack, 0);
  apply({.blend = true,
         .color_buffer = {.blend_src_rgb = GL_SRC_ALPHA,
                          .blend_dst_rgb = GL_ONE,
                          .blend_src_alpha = GL_SRC_ALPHA,
                          .blend_dst_alpha = GL_ONE},
         .texture_2d_enabled = true,
         .texture_2d = &line_stipple_texture()});
}

void line_stipple_end() { apply(current_state->stipple_saved); }

}  // namespace tarno

using namespace tarno;

extern "C" void glLineStipple(GLint factor, GLushort pattern) {
  if (recorded_state* block = list_or_flush(stage_line_stipple)) {
    block->stipple_factor = factor;
    block->stipple_pattern = pattern;
    return;
  }
  // A factor of 0 becomes 1 and one of 300 becomes 256, without an error. A recorded factor is
  // kept as it was given.
  current_state->line_stipple_factor = std::clamp(factor, 1, max_stipple_factor);
  current_state->line_stipple_pattern = pattern;
  set_error(GL_NO_ERROR);
}
