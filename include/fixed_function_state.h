// The state of the fixed-function pipeline.
#pragma once

#include <optional>
#include <vector>

#include "basic_types.h"
#include "switch_state.h"
#include "texture_state.h"

namespace tarno {

// Holds the fixed-function pipeline's settings as plain data whose initializers set the starting
// state. Five groups are merged by inheritance into one fixed_function_state, which adds the
// texture environment, texture generation, clip planes and line stipple resources. Matrix products
// and inverses are cached beside the stacks they derive from, each with its own dirty flag.
inline constexpr int modelview_stack_capacity = 64;
inline constexpr int small_stack_capacity = 16;

// The vector gets its full capacity at construction and depth only indexes it, so a push need not
// reallocate.
struct matrix_stack {
  explicit matrix_stack(int capacity = small_stack_capacity) : matrices(capacity, identity_matrix) {}

  // Unchecked: depth must stay within 0 to capacity - 1. Writing through the reference updates
  // neither top_is_identity nor the dirty flags of matrix_state.
  mat4& top() { return matrices[depth]; }

  int depth = 0;
  bool top_is_identity = true;
  std::vector<mat4> matrices;
};

struct matrix_state {
  GLenum matrix_mode = GL_MODELVIEW;
  matrix_stack modelview_stack{modelview_stack_capacity};
  matrix_stack projection_stack;
  std::array<matrix_stack, texture_unit_capacity> texture_stacks;

  // Derived on demand: read them through fixedfunc/matrix_stack.h.
  mat4 mvp_matrix = identity_matrix;
  // Starts clean, like the product above, because identity stacks give an identity result.
  mat4 inverse_modelview = identity_matrix;
  mat3 normal_matrix{1, 0, 0, 0, 1, 0, 0, 0, 1};
  bool mvp_dirty = false;
  bool inverse_modelview_dirty = false;
  bool normal_matrix_dirty = true;
};

struct light_source {
  vec4 ambient{0, 0, 0, 1};
  vec4 diffuse{};
  vec4 specular{};
  float constant_attenuation = 1;
  float linear_attenuation = 0;
  float quadratic_attenuation = 0;
  // A w of 0 makes the light directional, so the default shines from +z at infinity.
  vec4 position{0, 0, 1, 0};      // in eye space
  vec3 spot_direction{0, 0, -1};  // in eye space
  float spot_exponent = 0;
  // In degrees; 180 means that the light is no spot.
  float spot_cutoff = 180;

  bool operator==(const light_source&) const = default;
};

struct material {
  vec4 ambient{0.2F, 0.2F, 0.2F, 1};
  vec4 diffuse{0.8F, 0.8F, 0.8F, 1};
  vec4 specular{0, 0, 0, 1};
  vec4 emission{0, 0, 0, 1};
  float shininess = 0;
  std::array<GLint, 3> color_indexes{};
  GLenum color_material_mode = GL_AMBIENT_AND_DIFFUSE;  // what follows the current colour; 0: nothing
};

struct lighting_state {
  // The single initializer reaches light 0 only; the others keep the defaults of light_source.
  std::array<light_source, light_capacity> lights{light_source{.diffuse{1, 1, 1, 1}, .specular{1, 1, 1, 1}}};
  material front_material{};
  material back_material{};
  vec4 light_model_ambient{0.2F, 0.2F, 0.2F, 1};
  bool light_model_two_side = false;
  bool light_model_separate_specular = false;
  bool light_model_local_viewer = false;
};

struct fog_state {
  GLenum fog_mode = GL_EXP;
  float fog_density = 1;
  float fog_start = 0;
  float fog_end = 1;
  float fog_index = 0;
  vec4 fog_color{};
  GLenum fog_coord_src = GL_FRAGMENT_DEPTH;
};

struct point_state {
  float point_size = 1;
  float point_size_min = 0;
  float point_size_max = 32;
  float point_fade_threshold = 1;
  // Constant, linear and quadratic factors of eye distance; 1, 0, 0 leaves the size unchanged.
  vec3 point_attenuation{1, 0, 0};
  GLenum point_sprite_origin = GL_UPPER_LEFT;
  std::array<bool, texture_unit_capacity> coord_replace{};
};

struct texenv_unit {
  GLenum mode = GL_MODULATE;
  vec4 color{};
  GLenum combine_rgb = GL_MODULATE;
  GLenum combine_alpha = GL_MODULATE;
  float rgb_scale = 1;
  float alpha_scale = 1;
  // By combiner argument, 0 to 2; a function of fewer arguments ignores the later ones.
  std::array<GLenum, 3> src_rgb{GL_TEXTURE, GL_PREVIOUS, GL_CONSTANT};
  std::array<GLenum, 3> src_alpha{GL_TEXTURE, GL_PREVIOUS, GL_CONSTANT};
  std::array<GLenum, 3> operand_rgb{GL_SRC_COLOR, GL_SRC_COLOR, GL_SRC_ALPHA};
  std::array<GLenum, 3> operand_alpha{GL_SRC_ALPHA, GL_SRC_ALPHA, GL_SRC_ALPHA};
  float lod_bias = 0;

  bool operator==(const texenv_unit&) const = default;
};

// Indexed by coordinate: S, T, R, Q.
struct texgen_unit {
  // Filled explicitly, since a plain braced value would set S alone and leave T, R and Q at 0.
  std::array<GLenum, 4> modes = filled<4>(GLenum{GL_EYE_LINEAR});
  std::array<vec4, 4> eye_planes{vec4{1, 0, 0, 0}, vec4{0, 1, 0, 0}};  // in eye space
  std::array<vec4, 4> object_planes{vec4{1, 0, 0, 0}, vec4{0, 1, 0, 0}};
};

struct line_stipple_state {
  GLint line_stipple_factor = 1;
  // One bit per step along the line, each repeated factor times: a factor of 3 stretches the 16
  // bits over 48 pixels. All ones draws a solid line.
  GLushort line_stipple_pattern = 0xFFFF;
};

// The state that a stippled draw replaces with its own.
struct stipple_settings {
  bool blend = false;
  color_buffer_state color_buffer{};
  // Of unit 0.
  bool texture_2d_enabled = false;
  // Not owned, so the texture must outlive the draw.
  texture_object* texture_2d = nullptr;
  GLenum texenv_mode = GL_MODULATE;
  std::array<bool, 4> texture_gen{};
  mat4 texture_matrix = identity_matrix;
};

// Members of all bases are reached by bare name, so a name used in two of them would be ambiguous.
struct fixed_function_state : matrix_state, lighting_state, fog_state, point_state, line_stipple_state {
  std::array<texenv_unit, texture_unit_capacity> texenv{};
  std::array<texgen_unit, texture_unit_capacity> texgen{};
  std::array<vec4, clip_plane_capacity> clip_planes{};  // in eye space

  std::optional<texture_object> line_stipple_texture{};  // made for the first stippled draw
  GLushort line_stipple_texture_pattern = 0;
  // There is one slot, so a second save before the restore would lose the application's values.
  stipple_settings stipple_saved{};  // the application's, during such a draw
};

}  // namespace tarno
