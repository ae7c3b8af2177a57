// glBegin, glEnd and the vertex attributes.
#include "geometry/immediate.h"

#include "backend/gles_slot.h"
#include "fixedfunc/materials.h"
#include "geometry/blocks.h"
#include "geometry/primitives.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

// A batch of this many blocks is drawn, so that its memory is used again while it is still in the cache.
constexpr int max_waiting_blocks = 1024;

// The new block starts with the attributes that the last one was given: with the same arrays the two can merge. A
// material that went with the vertices is set when the last one has been drawn.
draw_list& chain_for_primitive(const block_geometry& previous) {
  const attribute_mask given = previous.given & ~attribute_bit(attribute_material);
  const auto last = previous.last;
  draw_list& block = draw_list_extend();
  block.geometry.given = given;
  block.geometry.last = last;
  return block;
}

void open_primitive(GLenum mode) {
  draw_list* block = current_state->active_list;
  if (!draw_list_take_primitive(*block, mode)) block = &chain_for_primitive(block->geometry);
  block->stage = stage_vertices;
  block->geometry.begin_mode = mode;
  block->begin_vertex = block->geometry.vertex_count;
}

// Only a display list has a use for such a vertex: it may be called between glBegin and glEnd.
void add_vertex_outside_begin(const vec4& position) {
  context_state& state = *current_state;
  if (!state.compiling) {
    state.current_vertex = position;
    return;
  }
  if (state.active_list->stage != stage_vertices) open_primitive(no_primitive);
  set_error(GL_NO_ERROR);
  draw_list_add_vertex(*state.active_list, position);
}

inline void add_vertex(const vec4& position) {
  if (!current_state->inside_begin) [[unlikely]] {
    return add_vertex_outside_begin(position);
  }
  set_error(GL_NO_ERROR);
  draw_list_add_vertex(*current_state->active_list, position);
}

inline void add_attribute(int attribute, const vec4& value) {
  if (current_state->active_list == nullptr) {
    // As GLES 1.1's own colour and normal would, these leave the outcome to GLES, where an error may be waiting.
    if (attribute == attribute_color || attribute == attribute_normal) {
      hand_error_to_gles();
    } else {
      set_error(GL_NO_ERROR);
    }
    return set_current_attribute(attribute, value);
  }
  set_error(GL_NO_ERROR);
  draw_list_add_attribute(*current_state->active_list, attribute, value);
}

void send_to_gles1(int attribute, const vec4& value) {
  static constinit gles_slot<decltype(glColor4f)> color{"glColor4f"};
  static constinit gles_slot<decltype(glNormal3f)> normal{"glNormal3f"};
  if (attribute == attribute_color) forward_to(color, value[0], value[1], value[2], value[3]);
  if (attribute == attribute_normal) forward_to(normal, value[0], value[1], value[2]);
}

}  // namespace

void set_current_attribute(int attribute, const vec4& value) {
  current_state->current_value(attribute) = value;
  if (attribute == attribute_color && current_state->enable_flags.color_material) material_follow_color(value);
  if (on_gles1()) send_to_gles1(attribute, value);
}

void give_attribute(int attribute, const vec4& value) {
  if (attribute == attribute_vertex) return add_vertex(value);
  add_attribute(attribute, value);
}

void end_primitive() {
  current_state->inside_begin = false;
  draw_list& block = *current_state->active_list;
  block.stage = stage_ended;
  draw_list_end_primitive(block);
}

}  // namespace tarno

using namespace tarno;

extern "C" void glBegin(GLenum mode) {
  context_state& state = *current_state;
  if (state.inside_begin) end_primitive();
  if (state.active_length > max_waiting_blocks) flush_pending();
  if (state.active_list == nullptr) draw_list_new();

  open_primitive(mode);
  state.inside_begin = true;
  state.list_pending = false;
  set_error(GL_NO_ERROR);
}

extern "C" void glEnd() {
  context_state& state = *current_state;
  if (state.active_list == nullptr) return;
  set_error(GL_NO_ERROR);
  if (!state.inside_begin) return;

  end_primitive();
  if (state.compiling || state.batch_active) return;
  state.list_pending = true;
  if (configuration.begin_end == 0) draw_list_flush();
}

extern "C" void glVertex4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w) { add_vertex({x, y, z, w}); }

extern "C" void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  add_attribute(attribute_color, {red, green, blue, alpha});
}

extern "C" void glSecondaryColor3f(GLfloat red, GLfloat green, GLfloat blue) {
  add_attribute(attribute_secondary, {red, green, blue, 0});
}

extern "C" void glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz) { add_attribute(attribute_normal, {nx, ny, nz, 1}); }

extern "C" void glFogCoordf(GLfloat coord) { add_attribute(attribute_fog, {coord, 0, 0, 0}); }

extern "C" void glTexCoord4f(GLfloat s, GLfloat t, GLfloat r, GLfloat q) {
  add_attribute(attribute_texcoord0, {s, t, r, q});
}

extern "C" void glMultiTexCoord4f(GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q) {
  const GLuint unit = target - GL_TEXTURE0;
  if (unit >= texture_unit_capacity) return set_error(GL_INVALID_ENUM);
  add_attribute(attribute_texcoord(static_cast<int>(unit)), {s, t, r, q});
}
