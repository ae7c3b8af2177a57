// The small codes by which the fixed-function key stands for GL enumerants.
#pragma once

#include <tarno/gl.h>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace tarno {

// GL_TEXTUREn is texture0 + n.
enum class combine_source_code : std::uint8_t { texture, texture0, constant = 9, primary_color, previous };

// An alpha argument takes only the first two.
enum class combine_operand_code : std::uint8_t { src_alpha, one_minus_src_alpha, src_color, one_minus_src_color };

// The alpha function is never one of the dot products.
enum class combine_function_code : std::uint8_t {
  replace,
  modulate,
  add,
  add_signed,
  interpolate,
  subtract,
  dot3_rgb,
  dot3_rgba
};

enum class texenv_mode_code : std::uint8_t { modulate, add, decal, blend, replace, combine };

// 1D, 3D and rectangle textures all sample as 2D.
enum class texture_kind_code : std::uint8_t { none, texture_2d, cube_map, stream };

enum class texture_format_code : std::uint8_t { rgba, rgb, intensity, luminance_alpha, luminance, alpha };

enum class texgen_mode_code : std::uint8_t { eye_linear, object_linear, sphere_map, normal_map, reflection_map };

enum class fog_mode_code : std::uint8_t { exp, exp2, linear };

enum class alpha_func_code : std::uint8_t { always, never, less, equal, lequal, greater, notequal, gequal };

// `none`: the face keeps its own material while the other follows the colour.
enum class color_material_code : std::uint8_t { ambient_and_diffuse, emission, ambient, diffuse, specular, none };

// `enumerants` lists them in the order of their codes.
template <class Code>
constexpr std::optional<Code> code_among(std::initializer_list<GLenum> enumerants, GLenum value, int first_code = 0) {
  int code = first_code;
  for (const GLenum enumerant : enumerants) {
    if (enumerant == value) return static_cast<Code>(code);
    ++code;
  }
  return std::nullopt;
}

// Each function below answers nothing for a value that GL refuses, so that the setters validate with them.

constexpr std::optional<combine_source_code> combine_source_code_of(GLenum source, int texture_units) {
  if (source == GL_TEXTURE) return combine_source_code::texture;
  if (const GLenum unit = source - GL_TEXTURE0; unit < static_cast<GLenum>(texture_units)) {
    return static_cast<combine_source_code>(static_cast<GLenum>(combine_source_code::texture0) + unit);
  }
  return code_among<combine_source_code>({GL_CONSTANT, GL_PRIMARY_COLOR, GL_PREVIOUS}, source,
                                         static_cast<int>(combine_source_code::constant));
}

constexpr std::optional<combine_operand_code> combine_rgb_operand_code_of(GLenum operand) {
  return code_among<combine_operand_code>({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR},
                                          operand);
}

constexpr std::optional<combine_operand_code> combine_alpha_operand_code_of(GLenum operand) {
  return code_among<combine_operand_code>({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, operand);
}

constexpr std::optional<combine_function_code> combine_alpha_function_code_of(GLenum function) {
  return code_among<combine_function_code>(
      {GL_REPLACE, GL_MODULATE, GL_ADD, GL_ADD_SIGNED, GL_INTERPOLATE, GL_SUBTRACT}, function);
}

constexpr std::optional<combine_function_code> combine_rgb_function_code_of(GLenum function) {
  if (function == GL_DOT3_RGB) return combine_function_code::dot3_rgb;
  if (function == GL_DOT3_RGBA) return combine_function_code::dot3_rgba;
  return combine_alpha_function_code_of(function);
}

constexpr std::optional<texenv_mode_code> texenv_mode_code_of(GLenum mode) {
  return code_among<texenv_mode_code>({GL_MODULATE, GL_ADD, GL_DECAL, GL_BLEND, GL_REPLACE, GL_COMBINE}, mode);
}

constexpr std::optional<texgen_mode_code> texgen_mode_code_of(GLenum mode) {
  return code_among<texgen_mode_code>(
      {GL_EYE_LINEAR, GL_OBJECT_LINEAR, GL_SPHERE_MAP, GL_NORMAL_MAP, GL_REFLECTION_MAP}, mode);
}

constexpr std::optional<fog_mode_code> fog_mode_code_of(GLenum mode) {
  return code_among<fog_mode_code>({GL_EXP, GL_EXP2, GL_LINEAR}, mode);
}

constexpr std::optional<alpha_func_code> alpha_func_code_of(GLenum func) {
  return code_among<alpha_func_code>(
      {GL_ALWAYS, GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL}, func);
}

constexpr std::optional<color_material_code> color_material_code_of(GLenum mode) {
  return code_among<color_material_code>({GL_AMBIENT_AND_DIFFUSE, GL_EMISSION, GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR},
                                         mode);
}

}  // namespace tarno
