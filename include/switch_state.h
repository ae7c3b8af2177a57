// The enables, and the small settings that only the context itself keeps.
#pragma once

#include "basic_types.h"

namespace tarno {

// The evaluator maps of one dimension, indexed by target - GL_MAP1_COLOR_4 or target - GL_MAP2_COLOR_4.
inline constexpr int eval_target_count = 9;

struct capability_flags {
  bool line_stipple = false;
  bool auto_normal = false;
  bool normalize = false;
  bool rescale_normal = false;
  bool lighting = false;
  bool alpha_test = false;
  bool fog = false;
  bool color_material = false;
  bool blend = false;
  bool cull_face = false;
  bool color_sum = false;
  bool depth_test = false;
  bool point_sprite = false;
  std::array<std::array<bool, 4>, texture_unit_capacity> texture_gen{};  // by unit, then S, T, R, Q
  std::array<bool, clip_plane_capacity> clip_plane{};
  std::array<bool, light_capacity> light{};
  std::array<bool, eval_target_count> map1{};
  std::array<bool, eval_target_count> map2{};
  bool color_logic_op = false;
  bool line_smooth = false;
  bool point_smooth = false;
  bool multisample = false;
  bool sample_coverage = false;
  bool sample_alpha_to_one = false;
  bool sample_alpha_to_coverage = false;
};

struct enable_state {
  capability_flags enable_flags{};
  std::array<unsigned, texture_unit_capacity> texture_enabled{};  // a slot_bit for each enabled target
};

// The factors are those that the application asked for, before any substitution.
struct color_buffer_state {
  GLenum alpha_func = GL_ALWAYS;
  float alpha_ref = 0;
  GLenum blend_src_rgb = GL_ONE;
  GLenum blend_dst_rgb = GL_ZERO;
  GLenum blend_src_alpha = GL_ONE;
  GLenum blend_dst_alpha = GL_ZERO;
  bool blend_set_separately = false;  // by glBlendFuncSeparate, which substitutes nothing
  GLenum logic_op = 0;                // 0: none was given
  std::array<bool, 4> color_mask{true, true, true, true};
};

// The hints that GLES 2.0 does not know.
struct hint_state {
  GLenum perspective_correction_hint = GL_DONT_CARE;
  GLenum point_smooth_hint = GL_DONT_CARE;
  GLenum line_smooth_hint = GL_DONT_CARE;
  GLenum polygon_smooth_hint = GL_DONT_CARE;
  GLenum fog_hint = GL_DONT_CARE;
  GLenum texture_compression_hint = GL_DONT_CARE;
  GLenum fragment_shader_derivative_hint = GL_DONT_CARE;
};

struct switch_state : enable_state, color_buffer_state, hint_state {
  GLenum shade_model = GL_SMOOTH;
  GLenum polygon_mode = 0;  // GL_POINT, GL_LINE, or 0 for filled
};

}  // namespace tarno
