// The front and back materials. GLES 1.1 has one material for both faces: it gets the front one.
#include "fixedfunc/materials.h"

#include "backend/gles_slot.h"
#include "fixedfunc/fpe/hooks.h"
#include "fixedfunc/setters.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"

namespace tarno {
namespace {

// Where the context and the key keep a face's material.
struct material_side {
  // A pointer to a member, so that the same code serves either face of whichever context is
  // current.
  material lighting_state::*record;
  key_bits<bool> shininess_bit;
  key_bits<color_material_code> color_material_bits;
};

constexpr material_side front_side{&lighting_state::front_material, key_field::front_shininess,
                                   key_field::front_color_material};
constexpr material_side back_side{&lighting_state::back_material, key_field::back_shininess,
                                  key_field::back_color_material};

bool is_face(GLenum face) { return face == GL_FRONT || face == GL_BACK || face == GL_FRONT_AND_BACK; }

bool is_material_color(GLenum pname) {
  return pname == GL_AMBIENT || pname == GL_DIFFUSE || pname == GL_AMBIENT_AND_DIFFUSE || pname == GL_SPECULAR ||
         pname == GL_EMISSION;
}

template <class Visit>
void for_each_side(GLenum face, Visit visit) {
  // GL_FRONT_AND_BACK passes both tests, and so would an invalid face: callers check with is_face
  // first.
  if (face != GL_BACK) visit(front_side);
  if (face != GL_FRONT) visit(back_side);
}

// Any other parameter, 0 among them, leaves the record as it is.
void store_color(material& record, GLenum pname, const vec4& color) {
  switch (pname) {
    case GL_AMBIENT: record.ambient = color; break;
    case GL_DIFFUSE: record.diffuse = color; break;
    case GL_AMBIENT_AND_DIFFUSE: record.ambient = record.diffuse = color; break;
    case GL_SPECULAR: record.specular = color; break;
    case GL_EMISSION: record.emission = color; break;
    default: break;
  }
}

void store_material_parameter(const material_side& side, GLenum pname, const GLfloat* params) {
  material& record = current_state->*side.record;
  // Colours are read as four floats. glMaterialf has only one to point at, and so lets no
  // parameter but GL_SHININESS come this far.
  if (is_material_color(pname)) return store_color(record, pname, read_floats<4>(params));
  switch (pname) {
    case GL_SHININESS:
      record.shininess = params[0];
      // The key holds only whether the shininess is above zero, so a change from 10 to 20 leaves
      // this bit as it is.
      write_key(side.shininess_bit, params[0] > 0);
      break;
    case GL_COLOR_INDEXES: std::transform(params, params + 3, record.color_indexes.begin(), truncate_to<GLint>); break;
    default: break;
  }
}

// While the colour is followed, it overrides what is given for the same parameter.
bool is_followed(const material& record, GLenum pname) {
  // The mode is kept while GL_COLOR_MATERIAL is off, so the flag has to be asked as well.
  return current_state->enable_flags.color_material && material_parameter_covers(record.color_material_mode, pname);
}

void store_unless_followed(const material_side& side, GLenum pname, const GLfloat* params) {
  const material& record = current_state->*side.record;
  // Only one half of the pair is followed, so the other half is stored alone. With a mode of
  // GL_DIFFUSE, the ambient colour is stored and the diffuse one keeps following. Without this
  // step, the test below would find that GL_DIFFUSE does not cover the pair, and would overwrite
  // both.
  if (pname == GL_AMBIENT_AND_DIFFUSE && is_followed(record, GL_AMBIENT) != is_followed(record, GL_DIFFUSE)) {
    return store_material_parameter(side, is_followed(record, GL_AMBIENT) ? GL_DIFFUSE : GL_AMBIENT, params);
  }
  if (!is_followed(record, pname)) store_material_parameter(side, pname, params);
}

// True: the material was stored, and GLES is to hear of it.
bool record_or_store_material(GLenum face, GLenum pname, const GLfloat* params) {
  // Between glBegin and glEnd a material colour goes with the vertices, as a colour does.
  if (current_state->inside_begin && is_face(face) && is_material_color(pname) &&
      draw_list_ride_material(face, pname, read_floats<4>(params))) {
    set_error(GL_NO_ERROR);
    return false;
  }
  // Inside glBegin there is always a block to record in. Outside, a null block means that the call
  // takes effect now.
  recorded_state* block =
      current_state->inside_begin ? &draw_list_enter_stage(stage_material) : list_or_flush(stage_material);
  set_error(GL_NO_ERROR);
  // The block takes the face and the parameter unchecked; the test of the face below is for the
  // direct path only.
  if (block != nullptr) {
    draw_list_set_material(*block, face, pname, params);
    return false;
  }
  if (!is_face(face)) return fail(GL_INVALID_ENUM, false);
  for_each_side(face, [&](const material_side& side) { store_unless_followed(side, pname, params); });
  // GLES has just the front material, so a change of the back alone is not sent.
  return face != GL_BACK;
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
  if (!record_or_store_material(face, pname, params)) return;

  static constinit gles_slot<decltype(glMaterialfv)> gles{"glMaterialfv"};
  // GLES 1.1 accepts no face but GL_FRONT_AND_BACK, so a call for GL_FRONT is sent under that name
  // too.
  gles.or_hook(fpe_noop, GL_FRONT_AND_BACK, pname, params);
  hand_error_to_gles();
}

extern "C" void glMaterialf(GLenum face, GLenum pname, GLfloat param) {
  if (current_state->inside_begin) return set_error(GL_INVALID_OPERATION);
  // This form carries a single value, so the colours, which need four, are refused before anything
  // is recorded or stored.
  if (pname != GL_SHININESS) return set_error(GL_INVALID_ENUM);
  if (!record_or_store_material(face, pname, &param)) return;

  static constinit gles_slot<decltype(glMaterialf)> gles{"glMaterialf"};
  gles.or_hook(fpe_noop, GL_FRONT_AND_BACK, pname, param);
  hand_error_to_gles();
}

extern "C" void glColorMaterial(GLenum face, GLenum mode) {
  if (current_state->inside_begin) return set_error(GL_INVALID_OPERATION);
  recorded_state* block = list_or_flush(stage_color_material);
  set_error(GL_NO_ERROR);
  // Recorded as given: the face and the mode are checked only on the direct path.
  if (block != nullptr) {
    block->color_material_face = face;
    block->color_material_mode = mode;
    return;
  }
  const auto code = color_material_code_of(mode);
  if (!is_face(face) || !code) return set_error(GL_INVALID_ENUM);
  // The faces that are not named stop following, and keep the colours that they have.
  const auto name_side = [&](const material_side& side, bool named) {
    (current_state->*side.record).color_material_mode = named ? mode : 0;
    // The record steers which colours are stored and the key carries the same choice as a code, so
    // both change together.
    write_key(side.color_material_bits, named ? *code : color_material_code::none);
  };
  // GL_FRONT names the front and gives the back a mode of 0 and the code none; GL_FRONT_AND_BACK
  // names both.
  name_side(front_side, face != GL_BACK);
  name_side(back_side, face != GL_FRONT);
  // The newly named parameters take the current colour at once; otherwise they would keep their
  // old values until the colour is next set.
  if (current_state->enable_flags.color_material) material_follow_color(current_state->current_color);
}

namespace tarno {

// This does not work in reverse: GL_AMBIENT_AND_DIFFUSE covers GL_DIFFUSE, but GL_DIFFUSE does not
// cover the pair.
bool material_parameter_covers(GLenum whole, GLenum pname) {
  return pname == whole || (whole == GL_AMBIENT_AND_DIFFUSE && (pname == GL_AMBIENT || pname == GL_DIFFUSE));
}

// The colours that follow the current colour are those that each face's mode names.
void material_follow_color(const vec4& color) {
  // The enable flag is not looked at here, so callers ask it first, as glColorMaterial does.
  for (material* record : {&current_state->front_material, &current_state->back_material}) {
    store_color(*record, record->color_material_mode, color);
  }
}

vec4 material_color(GLenum face, GLenum pname) {
  // GL_FRONT_AND_BACK answers with the front material.
  const material& record = face == GL_BACK ? current_state->back_material : current_state->front_material;
  switch (pname) {
    case GL_AMBIENT: return record.ambient;
    case GL_SPECULAR: return record.specular;
    case GL_EMISSION: return record.emission;
    default: return record.diffuse;
  }
}

// When the conditions fail, saved_ stays empty, active() is false and the destructor does nothing.
material_in_color::material_in_color(GLenum face, GLenum pname) {
  const context_state& state = *current_state;
  // An application program reads the vertex colour as it was given, and the material as a uniform.
  if (!state.fpe_key || state.current_program_object != nullptr || !state.enable_flags.lighting ||
      state.enable_flags.color_material) {
    return;
  }
  fpe_key& key = *current_state->fpe_key;
  saved_ = {key.get(key_field::front_color_material), key.get(key_field::back_color_material)};
  // The parameter must be one that has a colour material code, since the result is used without a
  // test.
  const color_material_code code = *color_material_code_of(pname);
  key.set(key_field::color_material, true);
  // Only the key changes, not the materials' own modes. For GL_FRONT the back gets none, and so
  // keeps its material colour.
  key.set(key_field::front_color_material, face != GL_BACK ? code : color_material_code::none);
  key.set(key_field::back_color_material, face != GL_FRONT ? code : color_material_code::none);
}

material_in_color::~material_in_color() {
  if (!saved_) return;
  fpe_key& key = *current_state->fpe_key;
  // False is the value to go back to, because the constructor acts only while GL_COLOR_MATERIAL is
  // off.
  key.set(key_field::color_material, false);
  key.set(key_field::front_color_material, saved_->first);
  key.set(key_field::back_color_material, saved_->second);
}

}  // namespace tarno
