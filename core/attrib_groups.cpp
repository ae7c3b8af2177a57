/*
 * Copies the state named by an attribute mask into a server_attrib_entry and later sets it again.
 * A table pairs the bits of a group with a save and a restore function, and both public functions
 * walk it from top to bottom, running the rows that share a bit with the entry's mask. The mask
 * must therefore be in the entry before saving, and must not change until the restore. Values the
 * context keeps are copied from it, while others are asked for with glGet. A restore may rely on
 * the rows above it having been restored already.
 */
#include "core/attrib_groups.h"

#include <tuple>

#include "core/restore.h"
#include "fixedfunc/setters.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

void save_color_buffer(server_attrib_entry& entry) {
  // The assignment takes just the color_buffer_state part of the context. The clear colour is not
  // taken from there, so it is queried separately.
  entry.color_buffer = *current_state;
  glGetFloatv(GL_COLOR_CLEAR_VALUE, entry.clear_color.data());
}

void restore_color_buffer(const server_attrib_entry& entry) {
  const color_buffer_state& saved = entry.color_buffer;
  glAlphaFunc(saved.alpha_func, saved.alpha_ref);
  set_blend_factors(saved);
  // A stored 0 means that no operation was given. With 0 saved and GL_XOR present, GL_COPY goes
  // out and the field is then set to 0, so that a later save finds 0 again and not GL_COPY.
  if (saved.logic_op != current_state->logic_op) {
    glLogicOp(saved.logic_op != 0 ? saved.logic_op : GL_COPY);  // GLES 1.1 would refuse the 0 for "none given"
    current_state->logic_op = saved.logic_op;
  }
  // std::apply spreads the saved array over the parameters, so the array's length must match the
  // function's parameter count.
  std::apply(glClearColor, entry.clear_color);
  std::apply(glColorMask, saved.color_mask);
}

void save_current(server_attrib_entry& entry) { entry.current = *current_state; }

void restore_current(const server_attrib_entry& entry) {
  const current_attributes& saved = entry.current;
  std::apply(glColor4f, saved.current_color);
  glNormal3f(saved.current_normal[0], saved.current_normal[1], saved.current_normal[2]);
  // glMultiTexCoord4f names its unit itself, so the active texture unit need not be changed here.
  for (int unit = 0; unit < hardware_caps.max_texture_units; ++unit) {
    const auto [s, t, r, q] = saved.current_texcoord[unit];
    glMultiTexCoord4f(GL_TEXTURE0 + unit, s, t, r, q);
  }
}

void save_depth_buffer(server_attrib_entry& entry) {
  glGetIntegerv(GL_DEPTH_FUNC, &entry.depth.func);
  glGetFloatv(GL_DEPTH_CLEAR_VALUE, &entry.depth.clear_value);
  // The mask is queried as an integer, 0 or 1, and turned back into a boolean by the comparison in
  // restore_depth_buffer.
  glGetIntegerv(GL_DEPTH_WRITEMASK, &entry.depth.write_mask);
}

void restore_depth_buffer(const server_attrib_entry& entry) {
  glDepthFunc(entry.depth.func);
  glClearDepthf(entry.depth.clear_value);
  glDepthMask(entry.depth.write_mask != 0);
}

void save_fog(server_attrib_entry& entry) { entry.fog = *current_state; }

void restore_fog(const server_attrib_entry& entry) {
  glFogfv(GL_FOG_COLOR, entry.fog.fog_color.data());
  glFogf(GL_FOG_DENSITY, entry.fog.fog_density);
  glFogf(GL_FOG_START, entry.fog.fog_start);
  glFogf(GL_FOG_END, entry.fog.fog_end);
  // The mode passes through a float without loss: GL_LINEAR, 0x2601, becomes 9729.0, and whole
  // numbers are exact up to 2^24.
  glFogf(GL_FOG_MODE, static_cast<GLfloat>(entry.fog.fog_mode));
}

// Position i here belongs to entry.hints[i], both when saving and when restoring. A new hint needs
// saved_hint_count raised with it.
constexpr std::array<GLenum, saved_hint_count> saved_hints{GL_PERSPECTIVE_CORRECTION_HINT,
                                                           GL_POINT_SMOOTH_HINT,
                                                           GL_LINE_SMOOTH_HINT,
                                                           GL_POLYGON_SMOOTH_HINT,
                                                           GL_FOG_HINT,
                                                           GL_TEXTURE_COMPRESSION_HINT,
                                                           GL_FRAGMENT_SHADER_DERIVATIVE_HINT,
                                                           GL_GENERATE_MIPMAP_HINT,
                                                           GL_SHRINK_HINT_TARNO,
                                                           GL_ALPHA_HACK_HINT_TARNO,
                                                           GL_RECYCLE_FBO_HINT_TARNO,
                                                           GL_MIPMAP_HINT_TARNO,
                                                           GL_TEX_DUMP_HINT_TARNO,
                                                           GL_COPY_HINT_TARNO,
                                                           GL_NO_LUM_ALPHA_HINT_TARNO,
                                                           GL_BLEND_HACK_HINT_TARNO,
                                                           GL_BATCH_HINT_TARNO,
                                                           GL_NO_ERROR_HINT_TARNO};

GLint hint_mode(GLenum target) {
  // A query that fails with an error leaves its output alone, so the start value stands in for the
  // answer. Such a hint reads GL_DONT_CARE both at the push and at the pop, and restore_hints then
  // finds nothing to change.
  GLint mode = GL_DONT_CARE;
  glGetIntegerv(target, &mode);
  return mode;
}

void save_hints(server_attrib_entry& entry) { std::ranges::transform(saved_hints, entry.hints.begin(), hint_mode); }

// Only what has changed: GLES may refuse a hint even its present mode.
void restore_hints(const server_attrib_entry& entry) {
  for (std::size_t i = 0; i < saved_hints.size(); ++i) {
    if (hint_mode(saved_hints[i]) != entry.hints[i]) glHint(saved_hints[i], entry.hints[i]);
  }
}

void save_lighting(server_attrib_entry& entry) {
  entry.lighting = *current_state;
  // The shade model is copied by itself, as the lighting_state part does not bring it along.
  // restore_lighting sets both.
  entry.shade_model = current_state->shade_model;
}

void save_list(server_attrib_entry& entry) { entry.list_base = current_state->list_base; }
void restore_list(const server_attrib_entry& entry) { glListBase(entry.list_base); }

void save_line(server_attrib_entry& entry) { glGetFloatv(GL_LINE_WIDTH, &entry.line_width); }
void restore_line(const server_attrib_entry& entry) { glLineWidth(entry.line_width); }

void save_point(server_attrib_entry& entry) {
  entry.point = *current_state;
  entry.point_sprite = current_state->enable_flags.point_sprite;
  // The key holds one such bit for the whole pipeline, apart from the setting of each unit.
  // Without a key it counts as false.
  entry.replaces_coords = current_state->fpe_key && current_state->fpe_key->get(key_field::coord_replace);
}

void restore_point(const server_attrib_entry& entry) {
  glPointSize(entry.point.point_size);
  // Without point sprites the size is all there is to restore.
  if (!hardware_caps.point_sprite) return;
  // The enables' table lists GL_POINT_SPRITE under GL_ENABLE_BIT alone, so a push of just
  // GL_POINT_BIT depends on this line.
  set_enabled(GL_POINT_SPRITE, entry.point_sprite);
  for (int unit = 0; unit < hardware_caps.max_texture_units; ++unit) {
    if (entry.point.coord_replace[unit] == current_state->coord_replace[unit]) continue;
    // GL_COORD_REPLACE is set on the active unit, so each unit that differs is made active for the
    // call.
    const scoped_texture_unit active(unit);
    glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, entry.point.coord_replace[unit]);
  }
  write_key(key_field::coord_replace, entry.replaces_coords);  // or the unit restored last would decide
}

void save_scissor(server_attrib_entry& entry) { glGetIntegerv(GL_SCISSOR_BOX, entry.scissor_box.data()); }
void restore_scissor(const server_attrib_entry& entry) { std::apply(glScissor, entry.scissor_box); }

// Ties one member of a saved face to the two names it is queried by, so that a single loop can
// read both faces.
struct stencil_value {
  GLint saved_stencil_face::*field;
  GLenum front_name;
  GLenum back_name;
};

constexpr stencil_value stencil_values[] = {
    {&saved_stencil_face::func, GL_STENCIL_FUNC, GL_STENCIL_BACK_FUNC},
    {&saved_stencil_face::ref, GL_STENCIL_REF, GL_STENCIL_BACK_REF},
    {&saved_stencil_face::value_mask, GL_STENCIL_VALUE_MASK, GL_STENCIL_BACK_VALUE_MASK},
    {&saved_stencil_face::fail, GL_STENCIL_FAIL, GL_STENCIL_BACK_FAIL},
    {&saved_stencil_face::depth_fail, GL_STENCIL_PASS_DEPTH_FAIL, GL_STENCIL_BACK_PASS_DEPTH_FAIL},
    {&saved_stencil_face::depth_pass, GL_STENCIL_PASS_DEPTH_PASS, GL_STENCIL_BACK_PASS_DEPTH_PASS},
};

void save_stencil_buffer(server_attrib_entry& entry) {
  for (const auto& [field, front_name, back_name] : stencil_values) {
    glGetIntegerv(front_name, &(entry.front_stencil.*field));
    // The back face begins as a copy of the front. On GLES 1.1, which has one stencil state for
    // both faces, it stays so, and the restore then finds the faces equal and leaves out the
    // separate calls.
    entry.back_stencil.*field = entry.front_stencil.*field;
    if (!on_gles1()) glGetIntegerv(back_name, &(entry.back_stencil.*field));
  }
  glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &entry.stencil_clear_value);
}

void restore_stencil_buffer(const server_attrib_entry& entry) {
  const saved_stencil_face& front = entry.front_stencil;
  const saved_stencil_face& back = entry.back_stencil;
  // The plain calls set both faces, so they have to come before the separate ones, whose back
  // values they would overwrite.
  glStencilFunc(front.func, front.ref, front.value_mask);
  glStencilOp(front.fail, front.depth_fail, front.depth_pass);
  if (back != front) {
    glStencilFuncSeparate(GL_BACK, back.func, back.ref, back.value_mask);
    glStencilOpSeparate(GL_BACK, back.fail, back.depth_fail, back.depth_pass);
  }
  glClearStencil(entry.stencil_clear_value);
}

void save_pixel_mode(server_attrib_entry& entry) {
  entry.pixel_scale = current_state->pixel_scale;
  entry.pixel_bias = current_state->pixel_bias;
  entry.pixel_zoom = current_state->pixel_zoom;
}

void restore_pixel_mode(const server_attrib_entry& entry) {
  constexpr std::array<GLenum, 4> biases{GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS};
  constexpr std::array<GLenum, 4> scales{GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE};
  // The two lists must name the channels in the same order as the saved arrays: channel 2 is
  // GL_BLUE_BIAS, GL_BLUE_SCALE and element 2 of both.
  for (std::size_t channel = 0; channel < biases.size(); ++channel) {
    glPixelTransferf(biases[channel], entry.pixel_bias[channel]);
    glPixelTransferf(scales[channel], entry.pixel_scale[channel]);
  }
  std::apply(glPixelZoom, entry.pixel_zoom);
}

// The matrix mode alone. The clip planes and both normal switches of this group are saved by
// save_enables.
void save_transform(server_attrib_entry& entry) { entry.matrix_mode = current_state->matrix_mode; }
void restore_transform(const server_attrib_entry& entry) { glMatrixMode(entry.matrix_mode); }

// From GLES, which knows the window's viewport before the application has set one.
void save_viewport(server_attrib_entry& entry) {
  glGetIntegerv(GL_VIEWPORT, entry.viewport.data());
  glGetFloatv(GL_DEPTH_RANGE, entry.depth_range.data());
}

void restore_viewport(const server_attrib_entry& entry) {
  std::apply(glViewport, entry.viewport);
  std::apply(glDepthRangef, entry.depth_range);
}

// One row of the table. Any bit shared with the mask selects it, so a row with several bits must
// sort out by itself which of them were asked for.
struct attrib_group {
  GLbitfield bits;
  void (*save)(server_attrib_entry&);
  void (*restore)(const server_attrib_entry&);
};

// The hints come before the colour buffer, whose blend factors depend on one. The other bits of a mask save nothing.
constexpr attrib_group attrib_groups[] = {
    {GL_HINT_BIT, save_hints, restore_hints},
    {GL_ALL_ATTRIB_BITS, save_enables, restore_enables},
    {GL_COLOR_BUFFER_BIT, save_color_buffer, restore_color_buffer},
    {GL_CURRENT_BIT, save_current, restore_current},
    {GL_DEPTH_BUFFER_BIT, save_depth_buffer, restore_depth_buffer},
    {GL_FOG_BIT, save_fog, restore_fog},
    {GL_LIGHTING_BIT, save_lighting, restore_lighting},
    {GL_LIST_BIT, save_list, restore_list},
    {GL_LINE_BIT, save_line, restore_line},
    {GL_POINT_BIT, save_point, restore_point},
    {GL_SCISSOR_BIT, save_scissor, restore_scissor},
    {GL_STENCIL_BUFFER_BIT, save_stencil_buffer, restore_stencil_buffer},
    {GL_TEXTURE_BIT, save_textures, restore_textures},
    {GL_PIXEL_MODE_BIT, save_pixel_mode, restore_pixel_mode},
    {GL_TRANSFORM_BIT, save_transform, restore_transform},
    {GL_VIEWPORT_BIT, save_viewport, restore_viewport},
};

}  // namespace

void save_attrib_groups(server_attrib_entry& entry) {
  // GL_FOG_BIT, for example, selects two rows: save_enables, which keeps the GL_FOG switch, and
  // save_fog, which keeps the parameters.
  for (const attrib_group& group : attrib_groups) {
    if (entry.mask & group.bits) group.save(entry);
  }
}

void restore_attrib_groups(const server_attrib_entry& entry) {
  // The same order as when saving, not the reverse.
  for (const attrib_group& group : attrib_groups) {
    if (entry.mask & group.bits) group.restore(entry);
  }
}

}  // namespace tarno
