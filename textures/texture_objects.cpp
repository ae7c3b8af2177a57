#include "textures/texture_objects.h"

#include <bit>

#include "backend/gles_slot.h"
#include "fixedfunc/fpe/hooks.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"
#include "textures/framebuffers.h"
#include "textures/image_texture.h"
#include "textures/texture_levels.h"
#include "textures/texture_parameters.h"

namespace tarno {
namespace {

constinit gles_slot<decltype(glGenTextures)> gles_gen_textures{"glGenTextures"};
constinit gles_slot<decltype(glBindTexture)> gles_bind_texture{"glBindTexture"};

void initialise(texture_object& texture, GLuint name, GLuint gles_name, GLenum target) {
  const bool forced = configuration.mipmap == mipmap_forced;
  texture.name = name;
  texture.gles_name = gles_name;
  texture.target = target;
  texture.mipmap_auto = default_generate_mipmap || forced;
  texture.mipmap_need = forced;
  if (forced) texture.min_filter = texture.mag_filter = GL_LINEAR_MIPMAP_LINEAR;
}

bool is_unused_default(const texture_object& texture) { return texture.name == 0 && texture.target == 0; }

// GLES has default textures for 2D and cube maps. The other slots need textures of their own.
texture_object& default_texture(GLenum target) {
  const texture_slot slot = slot_of_target(target);
  texture_object& texture = current_state->default_textures[slot];
  if (is_unused_default(texture)) {
    initialise(texture, 0, slot == slot_2d || slot == slot_cube_map ? 0 : generate_gles_texture(), target);
  }
  return texture;
}

texture_object& bound_texture_on(int unit, GLenum target) {
  texture_object& texture = *current_state->bound_texture[unit][slot_of_target(target)];
  return is_unused_default(texture) ? default_texture(target) : texture;
}

// The application gets the name that GLES chose, unless it has taken that one for itself by binding it.
GLuint adopt_gles_texture(GLuint gles_name) {
  int_map<texture_object>& textures = current_state->texture_map;
  GLuint name = gles_name;
  while (name == 0 || textures.contains(name)) ++name;
  initialise(textures[name], name, gles_name, 0);
  return name;
}

void unbind_everywhere(const texture_object& texture) {
  context_state& state = *current_state;
  mark_units_of(texture);
  for (auto& bindings : state.bound_texture) {
    for (int slot = 0; slot < texture_slot_count; ++slot) {
      if (bindings[slot] == &texture) bindings[slot] = &state.default_textures[slot];
    }
  }
}

void select_unit(int unit) {
  static constinit gles_slot<decltype(glActiveTexture)> gles{"glActiveTexture"};
  if (std::exchange(current_state->active_texture, unit) != unit) gles(GL_TEXTURE0 + unit);
}

bool is_texture_unit(GLenum texture) { return texture - GL_TEXTURE0 < texture_unit_capacity; }

// A name takes the target of its first bind for good.
bool keeps_its_target(GLuint name, GLenum target) {
  if (name == 0) return true;
  const auto entry = current_state->texture_map.find(name);
  return entry == current_state->texture_map.end() || entry->second.target == 0 || entry->second.target == target;
}

// Proxies and cube faces are targets of uploads and queries, never of a binding.
bool is_bind_target(GLenum target) { return std::ranges::find(slot_targets, target) != slot_targets.end(); }

}  // namespace

GLuint empty_gles_texture() {
  GLuint& name = current_state->empty_gles_texture;
  if (name == 0) {
    name = generate_gles_texture();
    const scoped_gles_texture made(name);  // a name becomes a texture when it is first bound
  }
  return name;
}

texture_slot slot_of_target(GLenum target) {
  switch (target) {
    case GL_TEXTURE_1D: return slot_1d;
    case GL_TEXTURE_3D: return slot_3d;
    case GL_TEXTURE_RECTANGLE_ARB: return slot_rectangle;
    case GL_TEXTURE_CUBE_MAP: return slot_cube_map;
    default: return is_cube_face(target) ? slot_cube_map : slot_2d;
  }
}

texture_object& texture_get(GLenum target, GLuint name) {
  if (name == 0) return default_texture(target);
  const auto [entry, created] = current_state->texture_map.try_emplace(name);
  texture_object& texture = entry->second;
  if (created) initialise(texture, name, generate_gles_texture(), target);
  if (texture.target == 0) texture.target = target;
  return texture;
}

texture_object& bound_texture_of(GLenum target) { return bound_texture_on(current_state->active_texture, target); }

texture_object* find_bound_texture(GLenum target) {
  texture_object* texture = current_state->bound_texture[current_state->active_texture][slot_of_target(target)];
  return is_unused_default(*texture) ? nullptr : texture;
}

bool has_level(const texture_object& texture, int level) {
  if (level < 0 || level >= texture_level_capacity) return false;
  const texture_level& record = texture.levels[level];
  const bool generated =
      texture.mipmap_auto && level > std::max(texture.base_level, 0) && holds_in_gles(texture, level);
  return (record.given_faces & 1U) != 0 || generated;
}

// From the base level to the smallest one, or to the maximum level, each has the size that the base leads to.
bool is_mipmap_complete(const texture_object& texture) {
  const int base = std::max(texture.base_level, 0);
  if (!has_level(texture, base) || (texture.max_level >= 0 && texture.max_level < base)) return false;
  const level_size size{texture.levels[base].width, texture.levels[base].height};
  const int smallest = base + std::bit_width(static_cast<unsigned>(std::max(size.width, size.height))) - 1;
  const int last = texture.max_level >= 0 ? std::min(smallest, texture.max_level) : smallest;
  for (int level = base + 1; level <= last; ++level) {
    const texture_level& record = texture.levels[level];
    if (!has_level(texture, level) || level_size{record.width, record.height} != size.halved(level - base)) {
      return false;
    }
  }
  return true;
}

// The layer fills in levels that the application leaves out, for a maximum level that it may set afterwards, and under
// the ZURUZ_MIPMAP modes makes or drops levels of its own. GLES alone can't tell what desktop GL would sample.
bool is_texture_complete(const texture_object& texture, texture_slot slot) {
  if (!texture.valid) return false;
  const GLenum min_filter = texture.min_filter_given ? texture.min_filter : GL_NEAREST_MIPMAP_LINEAR;
  if (slot == slot_cube_map || slot == slot_rectangle || !is_mipmap_filter(min_filter)) return true;
  if (texture.mipmap_auto || texture.mipmaps_generated || texture.base_level > 0 || has_limited_size(texture) ||
      configuration.mipmap != mipmap_default) {
    return true;
  }
  return is_mipmap_complete(texture);
}

std::optional<texture_slot> fpe_texture_target(int unit) {
  const context_state& state = *current_state;
  const unsigned enabled = state.texture_enabled[unit];
  if (enabled == 0) return std::nullopt;
  for (const texture_slot slot : {slot_cube_map, slot_3d, slot_rectangle, slot_2d, slot_1d}) {
    if ((enabled & slot_bit(slot)) != 0 && is_texture_complete(*state.bound_texture[unit][slot], slot)) return slot;
  }
  return std::nullopt;
}

void mark_units_of(const texture_object& texture) {
  for (int unit = 0; unit < texture_unit_capacity; ++unit) {
    if (std::ranges::count(current_state->bound_texture[unit], &texture) != 0) mark_texture_unit(unit);
  }
}

void realize_bound_texture(int unit, GLenum target) {
  if (is_flat_target(target)) bind_gles_texture(bound_texture_on(unit, target).gles_name);
  mark_texture_unit(unit);
}

void realize_dirty_texture_units() {
  context_state& state = *current_state;
  const scoped_texture_unit restore{state.active_texture};
  for (int unit = 0; unit < state.texture_units_dirty; ++unit) {
    // An application's program samples without enabling anything, and reads (0, 0, 0, 1) of an incomplete texture.
    const std::optional<texture_slot> enabled = fpe_texture_target(unit);
    const texture_slot slot = enabled.value_or(slot_2d);
    const texture_object& texture = *state.bound_texture[unit][slot];
    const bool sampled = enabled || !texture.valid || is_texture_complete(texture, slot);
    const GLuint gles_name = sampled ? texture.gles_name : empty_gles_texture();
    if (slot == slot_cube_map || gles_name == state.gles_bound_texture[unit]) continue;
    select_unit(unit);
    bind_gles_texture(gles_name);
  }
  state.texture_units_dirty = 0;
}

scoped_texture_unit::scoped_texture_unit(int unit) { select_unit(unit); }

scoped_texture_unit::~scoped_texture_unit() { select_unit(saved_); }

GLuint generate_gles_texture() {
  GLuint gles_name = 0;
  gles_gen_textures(1, &gles_name);
  return gles_name;
}

void bind_gles_texture(GLuint gles_name) {
  context_state& state = *current_state;
  if (std::exchange(state.gles_bound_texture[state.active_texture], gles_name) == gles_name) return;
  gles_bind_texture(GL_TEXTURE_2D, gles_name);
  state.texture_units_dirty = std::max(state.texture_units_dirty, state.active_texture + 1);
}

void delete_gles_texture(GLuint gles_name) {
  static constinit gles_slot<decltype(glDeleteTextures)> gles{"glDeleteTextures"};
  if (gles_name == 0) return;
  gles(1, &gles_name);

  // GLES has put its default texture in that place, and may hand out the name again.
  std::ranges::replace(current_state->gles_bound_texture, gles_name, GLuint{0});
}

}  // namespace tarno

using namespace tarno;

extern "C" void glGenTextures(GLsizei n, GLuint* textures) {
  if (n < 0) return set_error(GL_INVALID_VALUE);
  set_error(GL_NO_ERROR);
  if (n == 0) return;
  flush_pending();  // a recorded bind may take a name
  std::fill_n(textures, n, 0);
  forward_to(gles_gen_textures, n, textures);
  for (GLuint& name : std::span{textures, static_cast<std::size_t>(n)}) name = adopt_gles_texture(name);
}

extern "C" void glBindTexture(GLenum target, GLuint texture) {
  if (!is_bind_target(target)) return set_error(GL_INVALID_ENUM);
  set_error(GL_NO_ERROR);
  if (batch_drops_bind_texture(target, texture)) return;
  if (recorded_state* block = list_or_flush(stage_bind_texture)) {
    return draw_list_set_bind_texture(*block, target, texture);
  }

  context_state& state = *current_state;
  if (!keeps_its_target(texture, target)) return set_error(GL_INVALID_OPERATION);
  const texture_slot slot = slot_of_target(target);
  texture_object& object = texture_get(target, texture);
  state.bound_texture[state.active_texture][slot] = &object;
  mark_texture_unit(state.active_texture);
  if (slot == slot_cube_map) gles_bind_texture(GL_TEXTURE_CUBE_MAP, object.gles_name);
}

extern "C" void glDeleteTextures(GLsizei n, const GLuint* textures) {
  if (n < 0) return set_error(GL_INVALID_VALUE);
  flush_drawing();  // bitmaps may be on their way into one of them
  set_error(GL_NO_ERROR);
  int_map<texture_object>& map = current_state->texture_map;
  for (const GLuint name : values_at(textures, n)) {
    const auto entry = map.find(name);
    if (entry == map.end()) continue;
    unbind_everywhere(entry->second);
    fbo_forget_texture(name);
    hand_error_to_gles();
    delete_gles_texture(entry->second.gles_name);
    map.erase(entry);
  }
}

// A generated name names no texture until it is bound.
extern "C" GLboolean glIsTexture(GLuint texture) {
  flush_pending();  // a recorded bind may make a texture
  set_error(GL_NO_ERROR);
  const auto entry = current_state->texture_map.find(texture);
  return entry != current_state->texture_map.end() && entry->second.target != 0;
}

// Every texture is resident, and then the residences are left as they are. A generated name is in use, bound or not.
extern "C" GLboolean glAreTexturesResident(GLsizei n, const GLuint* textures, GLboolean* /*residences*/) {
  if (n < 0) return fail(GL_INVALID_VALUE, GL_FALSE);
  flush_pending();  // a recorded bind may make a texture
  const auto is_texture = [](GLuint name) { return current_state->texture_map.contains(name); };
  if (!std::ranges::all_of(values_at(textures, n), is_texture)) return fail(GL_INVALID_VALUE, GL_FALSE);
  set_error(GL_NO_ERROR);
  return GL_TRUE;
}

extern "C" void glActiveTexture(GLenum texture) {
  if (batch_drops_active_texture(texture)) return;
  if (is_recording()) return draw_list_set_active_texture(draw_list_enter_stage(stage_active_texture), texture);
  flush_pending();
  if (!is_texture_unit(texture)) return set_error(GL_INVALID_ENUM);
  hand_error_to_gles();
  select_unit(static_cast<int>(texture - GL_TEXTURE0));
}

extern "C" void glClientActiveTexture(GLenum texture) {
  static constinit gles_slot<decltype(glClientActiveTexture)> gles{"glClientActiveTexture"};
  if (!is_texture_unit(texture)) return set_error(GL_INVALID_ENUM);
  const int unit = static_cast<int>(texture - GL_TEXTURE0);
  if (std::exchange(current_state->client_active_texture, unit) == unit) return;
  gles.or_hook(fpe_client_active_texture, texture);
  hand_error_to_gles();
}
