/*
 * Gets GLES ready for a draw: picks the application's program or a generated one for the current
 * key, makes it current, uploads its built-in uniforms and feeds its vertex attributes. Generated
 * programs are built at their first use and found again through the current record, its successor
 * or the cache. The context mirrors which arrays are on, what was last sent to each location and
 * which buffer is bound, and calls that would change nothing are left out. Attribute changes
 * therefore have to go through the helpers here, or the mirror and GLES drift apart.
 */
#include "fixedfunc/fpe/prepare.h"

#include <cstdio>

#include "backend/gles_slot.h"
#include "fixedfunc/fpe/builtin_uniforms.h"
#include "fixedfunc/fpe/generators.h"
#include "geometry/recording.h"
#include "shaders/objects.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

using info_log = std::array<GLchar, 1000>;

void update_texture_bits(context_state& state, int unit) {
  fpe_key& key = *state.fpe_key;
  const auto slot = fpe_texture_target(unit);
  // With no texture to sample, format and adjustment are zeroed too, so that leftovers of an
  // earlier texture don't make the key differ.
  if (!slot) {
    key.set(key_field::texture_kind, unit, texture_kind_code::none);
    key.set(key_field::texture_format, unit, {});
    key.set(key_field::texture_adjust_on, unit, false);
    return;
  }
  const texture_object& texture = *state.bound_texture[unit][*slot];
  key.set(key_field::texture_kind, unit,
          slot == slot_cube_map ? texture_kind_code::cube_map : texture_kind_code::texture_2d);
  key.set(key_field::texture_format, unit, texture.fpe_format);
  // Rectangle textures are addressed in texels, so their coordinates need scaling whatever their
  // size.
  key.set(key_field::texture_adjust_on, unit, texture.npot_adjust || slot == slot_rectangle);
}

// The shader is returned even when it fails to compile. The failure then shows again at linking,
// where it leaves the program unlinked and the draw is refused.
GLuint build_shader(GLenum type, const char* stage, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const GLchar* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);

  GLint status = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  if (status != GL_TRUE) {
    info_log log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    std::printf("ZURUZ: FPE %s shader compile failed: %s\n", stage, log.data());
  }
  return shader;
}

// With the same locations in every program, the arrays need not be sent again after a change of state.
void bind_common_attributes(GLuint program) {
  // The vertex gets location 0, colour 1, the first texture coordinate 2 and the normal 3. The
  // linker places all other attributes.
  GLuint location = 0;
  for (const char* name : {"_tarno_Vertex", "_tarno_Color", "_tarno_MultiTexCoord0", "_tarno_Normal"}) {
    glBindAttribLocation(program, location++, name);
  }
}

// A program that fails stays in the cache, so that it is reported only once.
void build_program(fpe_program& record) {
  // The guards cover the whole build: its GL calls happen in the middle of an application's draw
  // and must not leave their mark on the error state. Passthrough is off because the generated
  // text is desktop GLSL that has to be converted.
  const recording_pause pause;
  const scoped_value<error_state> outcome_kept{*current_state, *current_state};
  const scoped_value converting{current_state->shader_passthrough, false};
  record.vertex_shader = build_shader(GL_VERTEX_SHADER, "Vertex", fpe_vertex_shader(record.key));
  record.fragment_shader = build_shader(GL_FRAGMENT_SHADER, "Fragment", fpe_fragment_shader(record.key));
  record.program = glCreateProgram();
  record.program_object = find_program(record.program);
  if (record.program_object == nullptr) return;

  record.program_object->generated = true;
  glAttachShader(record.program, record.vertex_shader);
  glAttachShader(record.program, record.fragment_shader);
  // Locations bound by name take effect only at the next link, so this has to come before it.
  bind_common_attributes(record.program);
  link_program_quietly(*record.program_object);
  if (!record.program_object->linked) {
    info_log log{};
    glGetProgramInfoLog(record.program, log.size(), nullptr, log.data());
    std::printf("ZURUZ: FPE Program link failed: %s\n", log.data());
  }
}

// Frames go through the same states in the same order, so what came next last time is tried ahead of the cache.
fpe_program& record_for_key(context_state& state, const fpe_key& key) {
  fpe_program* previous = state.current_fpe_program;
  if (previous == nullptr) return fpe_cache_find(state.fpe_cache_root, key);
  if (previous->key == key) return *previous;
  // A reference, so that the assignment below also records the new successor. When a frame
  // alternates between states A and B, each soon names the other and a switch costs one key
  // comparison instead of a reduction and a tree walk. The key is checked each time, since the
  // state may go elsewhere and a shared leaf may have taken on another full key.
  fpe_program*& next = previous->successor;
  if (next == nullptr || next->key != key) next = &fpe_cache_find(state.fpe_cache_root, key);
  return *next;
}

program_object* program_for_draw(context_state& state, bool points) {
  // The application's own program comes first. Changed texture units then stay pending until a
  // generated program is needed again.
  if (state.current_program_object != nullptr) return state.current_program_object;
  // The count is an upper bound: 3 refreshes units 0, 1 and 2, whichever of them changed.
  for (int unit = 0; unit < state.fpe_texture_units_changed; ++unit) update_texture_bits(state, unit);
  state.fpe_texture_units_changed = 0;
  fpe_select_program(points);
  return state.current_fpe_program->program_object;
}

// Whether that was a change.
bool enable_gles_attrib(context_state& state, int location, bool enable) {
  static constinit gles_slot<decltype(glEnableVertexAttribArray)> gles_enable{"glEnableVertexAttribArray", silent};
  static constinit gles_slot<decltype(glDisableVertexAttribArray)> gles_disable{"glDisableVertexAttribArray", silent};
  if (((state.gles_attribs_on & 1U << location) != 0) == enable) return false;
  // The test above has shown that the bit differs from what is wanted, so flipping it is enough.
  state.gles_attribs_on ^= 1U << location;
  (enable ? gles_enable : gles_disable)(location);
  return true;
}

[[gnu::noinline]] void send_array(context_state& state, int location, const client_array& array) {
  static constinit gles_slot<decltype(glVertexAttribPointer)> gles{"glVertexAttribPointer", silent};
  static constinit gles_slot<decltype(glBindBuffer)> gles_bind{"glBindBuffer", silent};
  state.gles_attribs[location].array = array;
  // glVertexAttribPointer ties the array to the buffer bound at the time of the call, so the
  // binding must be right before it.
  if (state.gles_array_buffer != array.gles_buffer) {
    gles_bind(GL_ARRAY_BUFFER, state.gles_array_buffer = array.gles_buffer);
  }
  gles(location, array.size, array.type, array.normalized, array.stride, array.pointer);
}

[[gnu::always_inline]] inline void feed_array(context_state& state, int location, const client_array& array) {
  enable_gles_attrib(state, location, true);
  if (state.gles_attribs[location].array != array) send_array(state, location, array);
}

// A draw from an array may leave any current value behind, so the value is sent again when the array goes off.
void feed_value(context_state& state, int location, const vec4& value) {
  static constinit gles_slot<decltype(glVertexAttrib4fv)> gles{"glVertexAttrib4fv", silent};
  vec4& sent = state.gles_attribs[location].current;
  // The call stands first because it has to run in any case: it is what turns the array off. Only
  // if the array was off already can an equal value be skipped.
  if (!enable_gles_attrib(state, location, false) && same_bits(sent, value)) return;
  sent = value;
  gles(location, value.data());
}

// An array that stayed on could be read long after its data has gone.
void disable_other_attribs(context_state& state, std::uint32_t locations) {
  for_each_bit(state.gles_attribs_on & ~locations, [&](int location) { enable_gles_attrib(state, location, false); });
}

void feed_attributes(context_state& state, const program_object& program) {
  // A kept list drawn again under the same program has the same arrays: only the current values can be new.
  const bool kept_arrays = program.generated && program.generic_attribs == 0 && state.arrays_sent_for != nullptr;
  // Attributes whose arrays are on were fed by the previous draw and are still in place, so only
  // those without an array are looked at.
  if (kept_arrays && state.attributes_fed_for == &program) {
    for_each_bit(program.builtins.attribs_used & ~state.fpe_client.arrays_on, [&](int attribute) {
      feed_value(state, program.builtins.attrib[attribute], state.current_value(attribute));
    });
    return;
  }
  // Remembered only for kept arrays; any other draw clears it, so that the next one feeds
  // everything.
  state.attributes_fed_for = kept_arrays ? &program : nullptr;

  // Collects each location the program reads. What is missing from it at the end gets its array
  // turned off.
  std::uint32_t locations = program.generic_attribs;
  for_each_bit(program.generic_attribs, [&](int location) {
    const vertex_attrib& wanted = state.wanted_attribs[location];
    if (wanted.enabled) return feed_array(state, location, wanted.array);
    feed_value(state, location, wanted.current);
  });
  for_each_bit(program.builtins.attribs_used, [&](int attribute) {
    const GLint location = program.builtins.attrib[attribute];
    locations |= 1U << location;
    const client_arrays& client = state.fpe_client;
    if ((client.arrays_on & attribute_bit(attribute)) != 0) {
      return feed_array(state, location, client.arrays[attribute]);
    }
    feed_value(state, location, state.current_value(attribute));
  });
  disable_other_attribs(state, locations);
}

}  // namespace

// Returns false if there is no linked program, and the caller must then skip the draw. On GLES 1
// the fixed functions are native and nothing needs preparing.
bool fpe_draw_prepare(bool points) {
  if (on_gles1()) return true;
  context_state& state = *current_state;
  program_object* program = program_for_draw(state, points);
  if (program == nullptr || !program->linked) return false;
  // Uniform calls act on the program in use, so the switch has to come before the upload.
  use_gles_program(*program);
  upload_builtin_uniforms(*program, points);
  feed_attributes(state, *program);
  return true;
}

void fpe_select_program(bool points) {
  context_state& state = *current_state;
  fpe_key& key = *state.fpe_key;
  // Writing the bit every time would stall the comparisons that follow.
  if (key.get(key_field::points) != points) key.set(key_field::points, points);
  state.current_fpe_program = &record_for_key(state, key);
  // Only a record without a program object is built; one that was found again keeps its program,
  // linked or not.
  if (state.current_fpe_program->program_object == nullptr) build_program(*state.current_fpe_program);
}

void blit_use_program(GLuint program, const float* positions, const float* texcoords) {
  constexpr int position_location = 0;
  constexpr int texcoord_location = 1;
  context_state& state = *current_state;
  // The arrays below replace those of the last draw, so the short way in feed_attributes must not
  // be taken next time.
  state.attributes_fed_for = nullptr;
  if (state.gles_program != program) switch_gles_program(program, nullptr);
  // Passing through feed_array keeps the mirror of sent arrays correct, and the next ordinary draw
  // sends again just what this one replaced.
  feed_array(state, position_location, {.size = 2, .pointer = positions});
  feed_array(state, texcoord_location, {.size = 2, .pointer = texcoords});
  disable_other_attribs(state, 1U << position_location | 1U << texcoord_location);
}

}  // namespace tarno
