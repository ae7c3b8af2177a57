/*
 * Draws a rectangle of a texture into the application's viewport, or into one given with the
 * destination, as a fan of four vertices. blit_texture computes the quad, binds the texture and
 * turns off depth test and culling; draw_past_the_masks then sees to stencil test and colour mask,
 * and takes the fixed pipeline on GLES 1.1 or a shader program elsewhere. What is changed in GLES
 * is put back by scope guards or by a second call at the end. The old values come mostly from the
 * context's records, so these must agree with GLES on entry.
 */
#include "textures/blit.h"

#include <cmath>

#include "backend/gles_slot.h"
#include "fixedfunc/fpe/prepare.h"
#include "geometry/send_arrays.h"
#include "scope_guard.h"
#include "textures/blit_programs.h"
#include "textures/gles_texture.h"
#include "textures/image_texture.h"
#include "textures/viewport.h"

namespace tarno {
namespace {

using quad_corners = std::array<float, 8>;  // a triangle fan

// Positions are in clip coordinates, -1 to 1 across the viewport, and texcoords are fractions of
// the allocated texture. Both list the corners in the same order, so the nth pairs belong
// together.
struct blit_quad {
  quad_corners positions;
  quad_corners texcoords;
};

// Goes round the edge, as a fan needs. If x1 < x0 the winding turns over, so a mirrored quad would
// be lost if culling were on.
quad_corners corners_of(float x0, float y0, float x1, float y1) { return {x0, y0, x1, y0, x1, y1, x0, y1}; }

// Nothing for a quad that lies nowhere: in an empty viewport, or at a position that isn't finite.
std::optional<blit_quad> quad_of(const blit_source& source, const blit_destination& to, int width, int height) {
  // All four sides are divisors below.
  if (std::min({width, height, source.tex_width, source.tex_height}) <= 0) return std::nullopt;
  // Rounds to a whole pixel before scaling: 10.4 in a viewport 200 wide becomes 10, then 2 * 10 /
  // 200 - 1 = -0.9. Each edge is rounded by itself, so quads whose edges round to the same pixel
  // meet without a gap.
  const auto snap = [](float pixel, int side) { return 2 * std::floor(pixel + 0.5F) / static_cast<float>(side) - 1; };
  const auto fraction = [](float texel, int side) { return texel / static_cast<float>(side); };
  const blit_rectangle& part = source.part;
  // A part 8 wide, drawn at x 20 with a zoom of -1, runs from 20 to 12 while its texcoords still
  // run forwards, which mirrors it. An image 5 wide in a texture allocated 8 wide ends at 0.625.
  const blit_quad quad{
      corners_of(snap(to.x, width), snap(to.y, height), snap(to.x + part.width * to.zoom_x, width),
                 snap(to.y + part.height * to.zoom_y, height)),
      corners_of(fraction(part.x, source.tex_width), fraction(part.y, source.tex_height),
                 fraction(part.x + part.width, source.tex_width), fraction(part.y + part.height, source.tex_height))};
  // An infinite or NaN position or zoom survives floor and the scaling, so testing the results
  // covers the inputs too.
  const auto is_finite = [](float value) { return std::isfinite(value); };
  if (!std::all_of(quad.positions.begin(), quad.positions.end(), is_finite)) return std::nullopt;
  return quad;
}

// Leaves the context's enable_flags alone, so the caller must restore the setting or the two will
// disagree.
void gles_set_capability(GLenum cap, bool on) {
  static constinit gles_slot<decltype(glEnable)> gles_enable{"glEnable"};
  static constinit gles_slot<decltype(glDisable)> gles_disable{"glDisable"};
  (on ? gles_enable : gles_disable)(cap);
}

// Samples the bound texture with one filter and clamped edges, under which GLES takes any texture as complete. A mipmap
// filter, which needs all the levels, minifies only.
class [[nodiscard]] scoped_sampling {
 public:
  // Works on whichever texture is bound to GL_TEXTURE_2D, so the one to sample must be bound
  // first.
  explicit scoped_sampling(GLenum filter) {
    static constinit gles_slot<decltype(glGetTexParameteriv)> gles_get{"glGetTexParameteriv"};
    // GLES rejects a mipmap filter for magnification.
    const GLenum magnifying = filter == GL_NEAREST_MIPMAP_NEAREST ? GL_NEAREST : filter;
    const std::array<GLenum, 4> wanted{filter, magnifying, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};
    for (std::size_t i = 0; i < names.size(); ++i) {
      gles_get(GL_TEXTURE_2D, names[i], &saved_[i]);
      gles_tex_parameter(GL_TEXTURE_2D, names[i], static_cast<GLint>(wanted[i]));
    }
  }
  scoped_sampling(const scoped_sampling&) = delete;
  scoped_sampling& operator=(const scoped_sampling&) = delete;
  // Writes to the texture bound at that moment, so this must run before the binding is put back.
  ~scoped_sampling() {
    for (std::size_t i = 0; i < names.size(); ++i) gles_tex_parameter(GL_TEXTURE_2D, names[i], saved_[i]);
  }

 private:
  // In the order of the values in `wanted`, and saved_ follows it too.
  static constexpr std::array<GLenum, 4> names{GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S,
                                               GL_TEXTURE_WRAP_T};
  std::array<GLint, 4> saved_{};
};

void draw_quad() {
  static constinit gles_slot<decltype(glDrawArrays)> gles{"glDrawArrays"};
  gles(GL_TRIANGLE_FAN, 0, 4);
}

bool is_bitmap(blit_mode mode) { return mode == blit_mode::bitmap || mode == blit_mode::bitmap_alpha_zero; }

// The alpha program is current.
void drop_alpha(blit_record& blit, bool dropped) {
  // GLES keeps a uniform with its program, and alpha_dropped remembers the value last sent, so a
  // run of blits in one mode sends it at most once.
  static constinit gles_slot<decltype(glUniform1f)> gles{"glUniform1f", silent};
  if (std::exchange(blit.alpha_dropped, dropped) != dropped) gles(blit.drop_alpha_location, dropped ? 1.0F : 0.0F);
}

// The mapped program is current.
void set_mapping(const blit_record& blit, const color_mapping& mapping) {
  static constinit gles_slot<decltype(glUniformMatrix4fv)> gles_matrix{"glUniformMatrix4fv", silent};
  static constinit gles_slot<decltype(glUniform4fv)> gles_vector{"glUniform4fv", silent};
  // GL_FALSE because the matrix is already stored by columns, and GLES 2.0 accepts no transposing.
  gles_matrix(blit.mapping_location, 1, GL_FALSE, mapping.matrix.data());
  gles_vector(blit.mapping_offset_location, 1, mapping.offset.data());
}

GLuint program_for(const blit_record& blit, blit_mode mode, const color_mapping* mapping) {
  if (is_bitmap(mode)) return blit.program_alpha;
  return mapping != nullptr ? blit.program_mapped : blit.program;
}

void blit_texture_shader(const blit_quad& quad, blit_mode mode, const color_mapping* mapping) {
  // Built at the first blit and kept in the context. After a failure it stays empty: nothing is
  // drawn, and the next blit tries again.
  std::optional<blit_record>& blit = current_state->blit;
  if (!blit) blit = build_blit_programs();
  if (!blit) return;

  const bool blend_on = current_state->enable_flags.blend;
  const scoped_gles_capability blend(GL_BLEND, blend_on, blend_on && mode == blit_mode::image);
  // Copied into the context's record, so the pointers handed to blit_use_program don't refer to
  // the caller's short-lived quad.
  blit->positions = quad.positions;
  blit->texcoords = quad.texcoords;
  blit_use_program(program_for(*blit, mode, mapping), blit->positions.data(), blit->texcoords.data());
  // glUniform calls act on the program in use, so these must follow blit_use_program.
  if (is_bitmap(mode)) drop_alpha(*blit, mode == blit_mode::bitmap_alpha_zero);
  if (!is_bitmap(mode) && mapping != nullptr) set_mapping(*blit, *mapping);
  draw_quad();
}

// The GLES 1.1 matrices are free to push: the application's stacks are the layer's.
void draw_quad_untransformed(const blit_quad& quad) {
  static constinit gles_slot<decltype(glMatrixMode)> gles_mode{"glMatrixMode"};
  static constinit gles_slot<decltype(glPushMatrix)> gles_push{"glPushMatrix"};
  static constinit gles_slot<decltype(glLoadIdentity)> gles_identity{"glLoadIdentity"};
  static constinit gles_slot<decltype(glPopMatrix)> gles_pop{"glPopMatrix"};
  // With identity in all three, the quad's clip coordinates and texcoords pass through unchanged.
  constexpr std::array<GLenum, 3> matrices{GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW};
  for (const GLenum matrix : matrices) {
    gles_mode(matrix);
    gles_push();
    gles_identity();
  }

  // The arrays point into `quad`, which must live until draw_quad has run.
  vertex_source arrays;
  arrays.arrays[attribute_vertex] = {.size = 2, .pointer = quad.positions.data()};
  arrays.arrays[attribute_texcoord0] = {.size = 2, .pointer = quad.texcoords.data()};
  arrays.arrays_on = attribute_bit(attribute_vertex) | attribute_bit(attribute_texcoord0);
  send_arrays(arrays);
  draw_quad();

  for (const GLenum matrix : matrices) {
    gles_mode(matrix);
    gles_pop();
  }
  // The loop ends on GL_MODELVIEW, whereas the application may have selected another matrix.
  gles_mode(current_state->matrix_mode);
}

void set_fixed_coloring(GLenum texenv_mode, const vec4& color, GLenum alpha_func, float alpha_ref) {
  static constinit gles_slot<decltype(glTexEnvf)> gles_texenv{"glTexEnvf"};
  static constinit gles_slot<decltype(glColor4f)> gles_color{"glColor4f"};
  static constinit gles_slot<decltype(glAlphaFunc)> gles_alpha_func{"glAlphaFunc"};
  gles_texenv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<float>(texenv_mode));
  gles_color(color[0], color[1], color[2], color[3]);
  gles_alpha_func(alpha_func, alpha_ref);
}

void blit_texture_fixed(const blit_quad& quad, blit_mode mode) {
  const context_state& state = *current_state;
  const capability_flags& flags = state.enable_flags;
  // These records, like texenv[0] below, are those of the first texture unit, so that unit must be
  // the active one.
  const auto is_enabled = [&](texture_slot slot) { return (state.texture_enabled[0] & slot_bit(slot)) != 0; };
  const bool bitmap = is_bitmap(mode);
  const scoped_gles_capability texturing(GL_TEXTURE_2D, is_enabled(slot_2d), true);
  // An enabled cube map would take precedence over the 2D texture.
  const scoped_gles_capability cube_map(GL_TEXTURE_CUBE_MAP, is_enabled(slot_cube_map), false);
  const scoped_gles_capability lighting(GL_LIGHTING, flags.lighting, false);
  const scoped_gles_capability blend(GL_BLEND, flags.blend, flags.blend && mode != blit_mode::opaque);
  // Bitmaps need the test to leave out texels of alpha 0, an image keeps the application's
  // setting, and an opaque copy goes without.
  const scoped_gles_capability alpha_test(GL_ALPHA_TEST, flags.alpha_test,
                                          bitmap || (flags.alpha_test && mode == blit_mode::image));

  // Modulating by white leaves the texels as they are. For bitmaps, "greater than 0" does the work
  // of the shader's discard.
  set_fixed_coloring(GL_MODULATE, {1, 1, 1, 1}, bitmap ? GL_GREATER : state.alpha_func, bitmap ? 0 : state.alpha_ref);
  draw_quad_untransformed(quad);
  set_fixed_coloring(state.texenv[0].mode, state.current_color, state.alpha_func, state.alpha_ref);
}

void draw_past_the_masks(const blit_quad& quad, blit_mode mode, const color_mapping* mapping) {
  static constinit gles_slot<decltype(glColorMask)> gles_color_mask{"glColorMask"};
  const std::array<bool, 4>& mask = current_state->color_mask;
  const bool is_copy = mode == blit_mode::opaque;
  // Can't hold together with keeps_alpha, which needs another mode, so at most one of the two mask
  // calls below is made.
  const bool opens_mask = is_copy && mask != filled<4>(true);
  // The fixed pipeline tests the alpha that it writes, so there the alpha of 0 is not written but kept.
  const bool keeps_alpha = on_gles1() && mode == blit_mode::bitmap_alpha_zero && mask[3];
  // GLES is queried for an opaque copy only. In the other modes both settings are false, and the
  // guard does nothing.
  const scoped_gles_capability stencil_test(GL_STENCIL_TEST, is_copy && gles_is_enabled(GL_STENCIL_TEST), false);
  if (opens_mask) gles_color_mask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (keeps_alpha) gles_color_mask(mask[0], mask[1], mask[2], GL_FALSE);
  if (on_gles1()) {
    blit_texture_fixed(quad, mode);
  } else {
    blit_texture_shader(quad, mode, mapping);
  }
  if (opens_mask || keeps_alpha) gles_color_mask(mask[0], mask[1], mask[2], mask[3]);
}

}  // namespace

// Trusts is_on without asking GLES. If it equals `wanted`, no call is made here or at the end of
// the scope, so a wrong is_on would leave the capability in the wrong state.
scoped_gles_capability::scoped_gles_capability(GLenum cap, bool is_on, bool wanted)
    : cap_(cap), was_on_(is_on), wanted_(wanted) {
  if (was_on_ != wanted_) gles_set_capability(cap_, wanted_);
}

scoped_gles_capability::~scoped_gles_capability() {
  if (was_on_ != wanted_) gles_set_capability(cap_, was_on_);
}

bool gles_is_enabled(GLenum cap) {
  static constinit gles_slot<decltype(glIsEnabled)> gles{"glIsEnabled"};
  return gles(cap) != GL_FALSE;
}

void blit_texture(const blit_source& source, blit_mode mode, const blit_destination& destination) {
  context_state& state = *current_state;
  const viewport_state& viewport = current_viewport();
  // The target's width alone decides; its height is then used as given, and quad_of turns down one
  // of 0 or less.
  const bool has_target = destination.target_width > 0;
  const int width = has_target ? destination.target_width : viewport.viewport_width;
  const int height = has_target ? destination.target_height : viewport.viewport_height;
  const std::optional<blit_quad> quad = quad_of(source, destination, width, height);
  if (!quad || (source.texture == 0 && !source.default_texture)) return;

  // Declared ahead of the other guards and so destroyed after them, which keeps the GLES calls in
  // their destructors from showing in the error state.
  const scoped_value<error_state> outcome(state, state);
  const scoped_gles_texture texture(source.texture);
  // Comes after the binding, so that it is undone while the blitted texture is still bound.
  std::optional<scoped_sampling> sampling;
  if (source.filter != 0) sampling.emplace(source.filter);

  // Without the depth test nothing is written to the depth buffer either.
  const scoped_gles_capability depth_test(GL_DEPTH_TEST, state.enable_flags.depth_test, false);
  const scoped_gles_capability culling(GL_CULL_FACE, state.enable_flags.cull_face, false);
  if (has_target) gles_viewport(0, 0, width, height);
  draw_past_the_masks(*quad, mode, source.mapping);
  if (has_target) viewport_reapply();
}

}  // namespace tarno
