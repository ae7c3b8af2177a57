// The entry points that describe the fixed-function client arrays, and their lock. They are never recorded, and never
// flush.
#include <cstdio>
#include <utility>

#include "context_state.h"
#include "core/gl_types.h"
#include "geometry/array_conversion.h"

namespace tarno {
namespace {

// The common path of the pointer calls. A rejected size or a negative stride returns before
// anything is stored, so the earlier array stays in place.
void set_array(int attribute, bool size_accepted, client_array array) {
  if (!size_accepted || array.stride < 0) return set_error(GL_INVALID_VALUE);
  vertex_array_object& vao = *current_state->current_vao;
  // The buffer bound at this moment is kept with the array, so binding another one later does not
  // redirect it. It is filled in before the reader is chosen, because the choice is given the
  // whole array.
  array.buffer = vao.array_buffer;
  array.reader = choose_element_reader(attribute, array);
  vao.client.arrays[attribute] = array;
  // Only this attribute's bit is passed, as the lock was taken on the array just replaced and the
  // others have not changed.
  current_state->unlock_arrays(attribute_bit(attribute));
  set_error(GL_NO_ERROR);
}

constexpr bool is_component_count(GLint size) { return size >= 1 && size <= 4; }
// GL_BGRA arrives in place of a component count. With a type other than GL_UNSIGNED_BYTE it fails
// both size tests, and set_array reports GL_INVALID_VALUE.
constexpr bool is_bgra(GLint size, GLenum type) { return size == GL_BGRA && type == GL_UNSIGNED_BYTE; }

void warn_stubbed(bool& warned, const char* name) {
  // The exchange sets the flag and reads its old value in one step, so a caller with its own flag
  // prints once.
  if (!std::exchange(warned, true)) std::printf("Warning, stubbed %s\n", name);
}

// The components of each part of an interleaved element, in their order. All are floats but for some colours.
struct interleaved_layout {
  GLenum format;
  // A count of 0 means that the format lacks this part.
  int texcoord;
  int color;
  int normal;
  int vertex;
  GLenum color_type = GL_FLOAT;
};

// The colour type is named only in the rows with byte colours; the others take the default.
constexpr auto interleaved_layouts = std::to_array<interleaved_layout>({
    {GL_V2F, 0, 0, 0, 2},
    {GL_V3F, 0, 0, 0, 3},
    {GL_C4UB_V2F, 0, 4, 0, 2, GL_UNSIGNED_BYTE},
    {GL_C4UB_V3F, 0, 4, 0, 3, GL_UNSIGNED_BYTE},
    {GL_C3F_V3F, 0, 3, 0, 3},
    {GL_N3F_V3F, 0, 0, 3, 3},
    {GL_C4F_N3F_V3F, 0, 4, 3, 3},
    {GL_T2F_V3F, 2, 0, 0, 3},
    {GL_T4F_V4F, 4, 0, 0, 4},
    {GL_T2F_C4UB_V3F, 2, 4, 0, 3, GL_UNSIGNED_BYTE},
    {GL_T2F_C3F_V3F, 2, 3, 0, 3},
    {GL_T2F_N3F_V3F, 2, 0, 3, 3},
    {GL_T2F_C4F_N3F_V3F, 2, 4, 3, 3},
    {GL_T4F_C4F_N3F_V4F, 4, 4, 3, 4},
});

void set_interleaved(const interleaved_layout& layout, GLsizei stride, const void* pointer) {
  const int floats = layout.texcoord + layout.normal + layout.vertex;
  // A stride of 0 means tightly packed. Colour is counted apart because its components may be
  // bytes: GL_T2F_C4UB_V3F has 5 floats and 4 bytes, which makes 24.
  if (stride == 0) stride = floats * gl_sizeof(GL_FLOAT) + layout.color * gl_sizeof(layout.color_type);

  auto position = reinterpret_cast<std::uintptr_t>(pointer);  // it may be an offset, and null
  const auto set_part = [&](int attribute, int size, GLenum type) {
    if (size == 0) return;
    set_array(attribute, true, {size, type, stride, type != GL_FLOAT, reinterpret_cast<const void*>(position)});
    // Unlike the single pointer calls, this also enables the array.
    current_state->current_vao->client.arrays_on |= attribute_bit(attribute);
    position += static_cast<std::uintptr_t>(size) * gl_sizeof(type);
  };
  // These calls must follow the order in memory, because each moves position past its own part. In
  // GL_T2F_C4UB_V3F the parts start at 0, 8 and 12.
  set_part(attribute_texcoord(current_state->client_active_texture), layout.texcoord, GL_FLOAT);
  set_part(attribute_color, layout.color, layout.color_type);
  set_part(attribute_normal, layout.normal, GL_FLOAT);
  set_part(attribute_vertex, layout.vertex, GL_FLOAT);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* ptr) {
  set_array(attribute_vertex, is_component_count(size), {size, type, stride, false, ptr});
}

extern "C" void glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* ptr) {
  set_array(attribute_color, is_component_count(size) || is_bgra(size, type), {size, type, stride, true, ptr});
}

extern "C" void glSecondaryColorPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
  set_array(attribute_secondary, size == 3 || is_bgra(size, type), {size, type, stride, true, pointer});
}

// A normal has three components by definition, so there is no size to refuse and only the stride
// is checked.
extern "C" void glNormalPointer(GLenum type, GLsizei stride, const GLvoid* ptr) {
  set_array(attribute_normal, true, {3, type, stride, true, ptr});
}

extern "C" void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* ptr) {
  // The unit is read at the time of the call, so glClientActiveTexture has to come first.
  const int attribute = attribute_texcoord(current_state->client_active_texture);
  set_array(attribute, is_component_count(size), {size, type, stride, false, ptr});
}

extern "C" void glFogCoordPointer(GLenum type, GLsizei stride, const void* pointer) {
  set_array(attribute_fog, true, {1, type, stride, false, pointer});
}

extern "C" void glEdgeFlagPointer(GLsizei /*stride*/, const GLvoid* /*ptr*/) {
  static constinit bool warned = false;
  warn_stubbed(warned, "glEdgeFlagPointer");
}

extern "C" void glIndexPointer(GLenum /*type*/, GLsizei /*stride*/, const GLvoid* /*ptr*/) {
  static constinit bool warned = false;
  warn_stubbed(warned, "glIndexPointer");
}

extern "C" void glInterleavedArrays(GLenum format, GLsizei stride, const GLvoid* pointer) {
  const auto* layout = std::find_if(interleaved_layouts.begin(), interleaved_layouts.end(),
                                    [&](const interleaved_layout& entry) { return entry.format == format; });
  if (layout == interleaved_layouts.end()) return set_error(GL_INVALID_ENUM);
  // Checked before any part is set: set_part enables its array even if set_array refuses it, so a
  // late failure would leave the state changed.
  if (stride < 0) return set_error(GL_INVALID_VALUE);
  set_interleaved(*layout, stride, pointer);
}

// A lock promises that the elements of the arrays enabled now stay as they are until the unlock, so that draws may
// read a copy of them. Arrays in buffers are read from there in any case.
extern "C" void glLockArraysEXT(GLint first, GLsizei count) {
  context_state& state = *current_state;
  if (state.inside_begin) return set_error(GL_INVALID_OPERATION);
  // A count of 0 must be refused, because a stored count of 0 is what marks the arrays as
  // unlocked.
  if (first < 0 || count <= 0) return set_error(GL_INVALID_VALUE);
  if (state.locked_arrays.count != 0) return set_error(GL_INVALID_OPERATION);
  const client_arrays& client = state.current_vao->client;
  attribute_mask locked = 0;
  for_each_bit(client.arrays_on & builtin_attributes, [&](int attribute) {
    const client_array& array = client.arrays[attribute];
    // With positions in client memory and colours in a buffer, both enabled, only the positions
    // enter the mask. The mask may end up empty, and the lock still holds until the unlock.
    if (array.buffer == nullptr && array.pointer != nullptr) locked |= attribute_bit(attribute);
  });
  state.locked_arrays = {first, count, locked};
  // Cleared here and at the unlock, so that nothing held under one lock is carried into the next.
  state.locked_elements.held = 0;
  set_error(GL_NO_ERROR);
}

extern "C" void glUnlockArraysEXT() {
  context_state& state = *current_state;
  if (state.inside_begin || state.locked_arrays.count == 0) return set_error(GL_INVALID_OPERATION);
  // Resets the count to 0, which lets the next glLockArraysEXT succeed.
  state.locked_arrays = {};
  state.locked_elements.held = 0;
  set_error(GL_NO_ERROR);
}
