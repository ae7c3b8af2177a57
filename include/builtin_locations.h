// Where in a linked program each piece of fixed-function state has to go.
#pragma once

#include "basic_types.h"

namespace tarno {

// A 4x4 matrix has four ids in a row: its own, plus one of these.
enum matrix_form : int { form_plain, form_inverse, form_transpose, form_inverse_transpose, matrix_form_count };

enum matrix_id : int {
  matrix_id_modelview = 0,
  matrix_id_projection = matrix_id_modelview + int{matrix_form_count},
  matrix_id_mvp = matrix_id_projection + int{matrix_form_count},
  matrix_id_texture0 = matrix_id_mvp + int{matrix_form_count},
  matrix_id_normal = matrix_id_texture0 + texture_unit_capacity * matrix_form_count,
  matrix_id_count
};

constexpr int matrix_id_texture(int unit) { return matrix_id_texture0 + unit * matrix_form_count; }

// A location with its place in the program's value cache, so that a draw finds an unchanged value without a lookup.
struct builtin_uniform {
  GLint location = -1;
  std::uint32_t cache_offset = 0;
  std::uint32_t cache_bytes = 0;  // 0 when the program lacks the uniform
};

struct light_locations {
  builtin_uniform ambient, diffuse, specular, position, half_vector;
  builtin_uniform spot_direction, spot_exponent, spot_cutoff, spot_cos_cutoff;
  builtin_uniform constant_attenuation, linear_attenuation, quadratic_attenuation;
};

struct material_locations {
  builtin_uniform emission, ambient, diffuse, specular, shininess, alpha;
};

struct light_product_locations {
  builtin_uniform ambient, diffuse, specular;
};

struct point_locations {
  builtin_uniform size, size_min, size_max, fade_threshold_size;
  builtin_uniform distance_constant_attenuation, distance_linear_attenuation, distance_quadratic_attenuation;
  builtin_uniform derived_size;  // for a vertex shader that doesn't write gl_PointSize
  builtin_uniform grid;          // where a plain point is placed on the pixel grid
};

struct fog_locations {
  builtin_uniform color, density, start, end, scale;
};

enum face_side : int { side_front, side_back, side_count };

struct builtin_locations {
  using by_unit = std::array<builtin_uniform, texture_unit_capacity>;

  // What a draw has to look at. A mask has a bit for each attribute, light, side, plane or unit in use.
  attribute_mask attribs_used = 0;
  std::uint32_t matrices_used = 0;  // a bit for all forms of a matrix: its id / matrix_form_count
  std::uint32_t lights_used = 0;
  std::uint32_t materials_used = 0;  // the scene colour counts as part of its side's material
  std::array<std::uint32_t, side_count> light_products_used{};
  std::uint32_t clip_planes_used = 0;
  std::uint32_t texenv_used = 0;
  std::uint32_t texgen_planes_used = 0;
  std::uint32_t samplers_used = 0;
  std::uint32_t tex_adjust_used = 0;
  bool lighting_used = false;
  bool texturing_used = false;
  bool others_used = false;  // whatever is no matrix and of neither of these
  bool point_used = false;
  bool fog_used = false;

  std::array<GLint, builtin_attribute_count> attrib = filled<builtin_attribute_count>(GLint{-1});
  builtin_uniform normal_scale{};
  builtin_uniform light_model_ambient{};
  builtin_uniform alpha_ref{};
  std::array<builtin_uniform, matrix_id_count> matrix{};
  std::array<light_locations, light_capacity> light{};
  std::array<material_locations, side_count> material{};
  std::array<builtin_uniform, side_count> scene_color{};
  std::array<std::array<light_product_locations, light_capacity>, side_count> light_product{};
  std::array<builtin_uniform, clip_plane_capacity> clip_plane{};
  point_locations point{};
  fog_locations fog{};
  by_unit texenv_color{};
  by_unit texenv_rgb_scale{};
  by_unit texenv_alpha_scale{};
  std::array<by_unit, 4> eye_plane{};  // S, T, R, Q
  std::array<by_unit, 4> object_plane{};
  by_unit tex_sampler{};
  by_unit tex_adjust{};
};

}  // namespace tarno
