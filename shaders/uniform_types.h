// The types of GLSL ES variables. Each of their numbers takes four bytes.
#pragma once

#include "basic_types.h"

namespace tarno {

enum class uniform_kind { none, floats, integers, matrix };

struct uniform_type {
  uniform_kind kind = uniform_kind::none;
  int rows = 0;  // the components of a vector, or of a matrix column
  int columns = 1;

  bool operator==(const uniform_type&) const = default;
};

constexpr bool is_sampler(GLenum type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE; }

constexpr uniform_type uniform_type_of(GLenum type) {
  switch (type) {
    case GL_FLOAT: return {uniform_kind::floats, 1};
    case GL_FLOAT_VEC2: return {uniform_kind::floats, 2};
    case GL_FLOAT_VEC3: return {uniform_kind::floats, 3};
    case GL_FLOAT_VEC4: return {uniform_kind::floats, 4};
    case GL_INT:
    case GL_BOOL:
    case GL_SAMPLER_2D:
    case GL_SAMPLER_CUBE: return {uniform_kind::integers, 1};
    case GL_INT_VEC2:
    case GL_BOOL_VEC2: return {uniform_kind::integers, 2};
    case GL_INT_VEC3:
    case GL_BOOL_VEC3: return {uniform_kind::integers, 3};
    case GL_INT_VEC4:
    case GL_BOOL_VEC4: return {uniform_kind::integers, 4};
    case GL_FLOAT_MAT2: return {uniform_kind::matrix, 2, 2};
    case GL_FLOAT_MAT3: return {uniform_kind::matrix, 3, 3};
    case GL_FLOAT_MAT4: return {uniform_kind::matrix, 4, 4};
    default: return {};
  }
}

// Of a scalar, a vector or one column of a matrix.
constexpr int uniform_type_components(GLenum type) { return uniform_type_of(type).rows; }

constexpr int uniform_type_bytes(GLenum type) {
  const uniform_type shape = uniform_type_of(type);
  return shape.rows * shape.columns * static_cast<int>(sizeof(GLfloat));
}

// What the value cache holds for a sampler that was never set, so that even unit 0 reaches GLES.
inline constexpr GLint unset_sampler = -1;
inline constexpr std::byte unset_sampler_byte{0xFF};

}  // namespace tarno
