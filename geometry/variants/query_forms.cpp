// The integer and double forms of the state queries. Each converts what its core answers: nothing, if that fails.
#include <span>
#include <vector>

#include "context_state.h"
#include "geometry/variants/integer_colors.h"

namespace tarno {
namespace {

// Only GLES knows how long its answers are, and whether it refused. So the room for an answer is filled with a NaN that
// no arithmetic yields, and the answer is what has been overwritten.
constexpr std::uint32_t unanswered = 0x7FD5A5A5;

// A matrix is the longest answer but for the lists of formats.
constexpr int matrix_length = 16;

template <auto Core, class T, class... Selectors>
void query_through(std::span<float> room, T* out, T (*convert)(float), Selectors... selectors) {
  std::ranges::fill(room, std::bit_cast<float>(unanswered));
  Core(selectors..., room.data());
  for (std::size_t i = 0; i < room.size(); ++i) {
    if (std::bit_cast<std::uint32_t>(room[i]) != unanswered) out[i] = convert(room[i]);
  }
}

template <auto Core, class T, class... Selectors>
void query_converted(T* out, T (*convert)(float), Selectors... selectors) {
  std::array<float, matrix_length> room;
  query_through<Core>(room, out, convert, selectors...);
}

GLdouble widened(float value) { return value; }
GLint truncated(float value) { return truncate_to(value); }

void query_format_list(GLenum pname, GLenum count_pname, GLdouble* params) {
  GLint count = 0;
  glGetIntegerv(count_pname, &count);
  std::vector<float> room(std::max(count, 1));
  query_through<glGetFloatv>(room, params, widened, pname);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glGetDoublev(GLenum pname, GLdouble* params) {
  if (params == nullptr) return glGetFloatv(pname, nullptr);
  switch (pname) {
    case GL_COMPRESSED_TEXTURE_FORMATS: return query_format_list(pname, GL_NUM_COMPRESSED_TEXTURE_FORMATS, params);
    case GL_SHADER_BINARY_FORMATS: return query_format_list(pname, GL_NUM_SHADER_BINARY_FORMATS, params);
    case GL_PROGRAM_BINARY_FORMATS: return query_format_list(pname, GL_NUM_PROGRAM_BINARY_FORMATS, params);
    default: return query_converted<glGetFloatv>(params, widened, pname);
  }
}

extern "C" void glGetClipPlane(GLenum plane, GLdouble* equation) {
  query_converted<glGetClipPlanef>(equation, widened, plane);
}

extern "C" void glGetLightiv(GLenum light, GLenum pname, GLint* params) {
  const bool is_color = pname == GL_AMBIENT || pname == GL_DIFFUSE || pname == GL_SPECULAR;
  query_converted<glGetLightfv>(params, is_color ? integer_from_color : truncated, light, pname);
}

extern "C" void glGetMaterialiv(GLenum face, GLenum pname, GLint* params) {
  const bool is_color = pname != GL_SHININESS && pname != GL_COLOR_INDEXES;
  query_converted<glGetMaterialfv>(params, is_color ? integer_from_color : truncated, face, pname);
}

extern "C" void glGetTexGeniv(GLenum coord, GLenum pname, GLint* params) {
  query_converted<glGetTexGenfv>(params, truncated, coord, pname);
}

extern "C" void glGetTexGendv(GLenum coord, GLenum pname, GLdouble* params) {
  query_converted<glGetTexGenfv>(params, widened, coord, pname);
}

extern "C" void glGetTexLevelParameterfv(GLenum target, GLint level, GLenum pname, GLfloat* params) {
  GLint value = 0;
  glGetTexLevelParameteriv(target, level, pname, &value);
  if (current_state->error_code == GL_NO_ERROR) *params = static_cast<GLfloat>(value);
}
