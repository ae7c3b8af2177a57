/*
 * Rewrites the arrays of one draw into what GLES 1.1 accepts, for as long as a gles1_draw_setup
 * lives. The constructor adds the secondary colours to the colours, then settles the coordinates
 * of each unit in use, and last enables GL_TEXTURE_2D for textures of other kinds. Results go to
 * buffers in the context, and the source is pointed at them and not set back. gles1_needs_floats
 * has to be asked first, as the steps here read colours, positions and normals as packed vec4
 * values.
 */
#include "geometry/gles1_arrays.h"

#include "backend/gles_slot.h"
#include "fixedfunc/matrix_math.h"
#include "fixedfunc/texgen_cpu.h"
#include "geometry/array_conversion.h"
#include "geometry/draw.h"
#include "textures/texcoord_adjust.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

bool has_array(const vertex_source& source, int attribute) {
  return (source.arrays_on & attribute_bit(attribute)) != 0;
}

bool generates_coordinates(int unit) {
  return current_state->texture_enabled[unit] != 0 &&
         current_state->enable_flags.texture_gen[unit] != std::array<bool, 4>{};
}

// An array that gles1_needs_floats has asked for.
std::span<const vec4> floats_of(const vertex_source& source, int attribute, std::size_t count) {
  // The cast converts nothing. An array that is off gives an empty span.
  if (!has_array(source, attribute)) return {};
  return {static_cast<const vec4*>(source.arrays[attribute].pointer), count};
}

void sum_colors(vertex_source& source, std::size_t count) {
  if (!has_array(source, attribute_color) || !has_array(source, attribute_secondary)) return;
  const auto colors = floats_of(source, attribute_color, count);
  const auto secondary = floats_of(source, attribute_secondary, count);
  std::vector<vec4>& sums = current_state->summed_colors;
  sums.resize(count);
  std::transform(colors.begin(), colors.end(), secondary.begin(), sums.begin(), vector4_add);
  // The pointer is taken after the resize, which can move the buffer.
  source.arrays[attribute_color] = vec4_array(sums.data());
}

// True: GLES generates the unit's coordinates.
bool tex_setup_texcoord(vertex_source& source, int unit, texture_slot slot, GLenum mode, std::size_t count) {
  context_state& state = *current_state;
  const int attribute = attribute_texcoord(unit);
  const bool given = has_array(source, attribute);
  const bool generated = generates_coordinates(unit);
  // Replaced coordinates need no array, so GLES gets just the current one.
  if (!given && !generated && mode == GL_POINTS && state.coord_replace[unit]) {
    static constinit gles_slot<decltype(glMultiTexCoord4f)> gles{"glMultiTexCoord4f"};
    const auto [s, t, r, q] = state.current_texcoord[unit];
    gles(GL_TEXTURE0 + unit, s, t, r, q);
    return false;
  }
  // GLES 1.1 takes coordinate arrays of two to four components, so an array of single values is
  // rebuilt below even if nothing else is to be done.
  if (given && !generated && source.arrays[attribute].size > 1 && !tex_coord_needs_adjusting(unit, slot)) return false;

  std::vector<vec4>& coords = state.texcoord_scratch[unit];
  // Without an array, the current coordinate holds for all vertices. Each unit has its own buffer,
  // because one draw can use several at once.
  coords.assign(count, state.current_texcoord[unit]);
  if (given) pointer_to_float(source.arrays[attribute], 0, coords);
  if (generated && texgen_generate(unit, floats_of(source, attribute_vertex, count),
                                   floats_of(source, attribute_normal, count), coords)) {
    source.arrays_on &= ~attribute_bit(attribute);
    return true;
  }
  tex_coord_adjust(unit, slot, coords);
  source.arrays[attribute] = vec4_array(coords.data());
  source.arrays_on |= attribute_bit(attribute);
  return false;
}

// GLES holds 1D, 3D and rectangle textures as 2D ones, and has not been told to use them.
void enable_stand_ins(bool enable) {
  static constinit gles_slot<decltype(glActiveTexture)> active_texture{"glActiveTexture"};
  static constinit gles_slot<decltype(glEnable)> gles_enable{"glEnable"};
  static constinit gles_slot<decltype(glDisable)> gles_disable{"glDisable"};
  constexpr unsigned stand_ins = slot_bit(slot_1d) | slot_bit(slot_3d) | slot_bit(slot_rectangle);

  for (int unit = 0; unit < hardware_caps.max_texture_units; ++unit) {
    const unsigned enabled = current_state->texture_enabled[unit];
    // Where 2D is enabled too, GL_TEXTURE_2D is the application's own setting, and the disabling
    // pass must not switch it off.
    if ((enabled & stand_ins) == 0 || (enabled & slot_bit(slot_2d)) != 0) continue;
    active_texture(GL_TEXTURE0 + unit);
    (enable ? gles_enable : gles_disable)(GL_TEXTURE_2D);
    active_texture(GL_TEXTURE0 + current_state->active_texture);
  }
}

}  // namespace

bool gles1_needs_floats(const vertex_source& source) {
  for (int unit = 0; unit < hardware_caps.max_texture_units; ++unit) {
    if (generates_coordinates(unit)) return true;
  }
  // Colour arrays in GLES 1.1 must have four components, so one with three is converted even when
  // there is nothing to sum.
  return has_array(source, attribute_color) &&
         (has_array(source, attribute_secondary) || source.arrays[attribute_color].size != 4);
}

gles1_draw_setup::gles1_draw_setup(vertex_source& source, GLenum mode, std::size_t vertex_count) {
  if (current_state->enable_flags.color_sum) sum_colors(source, vertex_count);
  for (int unit = 0; unit < hardware_caps.max_texture_units; ++unit) {
    const auto slot = fpe_texture_target(unit);
    if (slot && tex_setup_texcoord(source, unit, *slot, mode, vertex_count)) generated_by_gles_ |= 1U << unit;
  }
  enable_stand_ins(true);
}

gles1_draw_setup::~gles1_draw_setup() {
  for_each_bit(generated_by_gles_, texgen_gles1_disable);
  // The units are worked out anew from texture_enabled, so that must not change between
  // constructor and destructor, or a unit would stay enabled.
  enable_stand_ins(false);
}

}  // namespace tarno
