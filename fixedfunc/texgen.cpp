// The modes and planes of texture coordinate generation. None of it is sent to GLES.
#include "fixedfunc/matrix_stack.h"
#include "fixedfunc/setters.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"

namespace tarno {
namespace {

texgen_unit& active_texgen() { return current_state->texgen[current_state->active_texture]; }

// GL_S to GL_Q are consecutive, so coord - GL_S is an index from 0 to 3. The subtraction is
// unsigned and would wrap for a smaller value, hence this test must come before it.
bool is_coordinate(GLenum coord) { return coord >= GL_S && coord <= GL_Q; }

// A sphere map yields two coordinates; a normal and a reflection yield three.
bool mode_yields(GLenum mode, GLenum coord) {
  // Relies on coord being one of the four already. GL_Q is thus accepted for the two linear modes
  // and refused for a reflection map.
  if (mode == GL_SPHERE_MAP) return coord <= GL_T;
  return coord != GL_Q || mode == GL_EYE_LINEAR || mode == GL_OBJECT_LINEAR;
}

// The caller must have checked both arguments: coord is used as an index, and the code of the mode
// is dereferenced without a test.
void set_mode(GLenum coord, GLenum mode) {
  if (!mode_yields(mode, coord)) return set_error(GL_INVALID_ENUM);
  active_texgen().modes[coord - GL_S] = mode;
  write_key(key_field::texgen_mode[coord - GL_S], current_state->active_texture, *texgen_mode_code_of(mode));
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glTexGenfv(GLenum coord, GLenum pname, const GLfloat* params) {
  if (current_state->inside_begin) return set_error(GL_INVALID_OPERATION);
  // An unknown mode is refused before recording, so it enters no list. The same test makes the
  // dereference in set_mode valid.
  if (pname == GL_TEXTURE_GEN_MODE && !texgen_mode_code_of(enum_of(params[0]))) return set_error(GL_INVALID_ENUM);
  recorded_state* block = list_or_flush(stage_texgen);
  set_error(GL_NO_ERROR);
  if (block != nullptr) return draw_list_set_texgen(*block, coord, pname, params);
  if (!is_coordinate(coord)) return set_error(GL_INVALID_ENUM);

  switch (pname) {
    case GL_TEXTURE_GEN_MODE: set_mode(coord, enum_of(params[0])); break;
    case GL_OBJECT_PLANE: active_texgen().object_planes[coord - GL_S] = read_floats<4>(params); break;
    // The plane is converted when it is set. What is kept, and what a query returns, is the
    // converted plane and not the caller's numbers.
    case GL_EYE_PLANE: active_texgen().eye_planes[coord - GL_S] = plane_in_eye_space(read_floats<4>(params)); break;
    default: set_error(GL_INVALID_ENUM);
  }
}

extern "C" void glTexGeni(GLenum coord, GLenum pname, GLint param) {
  // The other function reads four floats for a plane, so the single value is padded with zeros.
  glTexGenfv(coord, pname, vec4{static_cast<GLfloat>(param), 0, 0, 0}.data());
}

extern "C" void glGetTexGenfv(GLenum coord, GLenum pname, GLfloat* params) {
  flush_pending();
  set_error(GL_NO_ERROR);
  const texgen_unit& texgen = active_texgen();
  if (pname == GL_TEXTURE_GEN_MODE) {
    // A mode query for anything but the four coordinates answers GL_EYE_LINEAR and raises no
    // error, unlike the plane queries below.
    params[0] = static_cast<GLfloat>(is_coordinate(coord) ? texgen.modes[coord - GL_S] : GL_EYE_LINEAR);
    return;
  }
  if (!is_coordinate(coord) || (pname != GL_OBJECT_PLANE && pname != GL_EYE_PLANE)) return set_error(GL_INVALID_ENUM);
  std::ranges::copy((pname == GL_EYE_PLANE ? texgen.eye_planes : texgen.object_planes)[coord - GL_S], params);
}
