// Finding textures, and bringing their bindings to GLES, which happens only when something needs them there.
// Nothing here flushes, records or touches the error state.
#pragma once

#include <optional>

#include "context_state.h"

namespace tarno {

// The GL_GENERATE_MIPMAP last given to a default texture. New textures start with it.
inline constinit bool default_generate_mipmap = false;

constexpr bool is_cube_face(GLenum target) {
  return target >= GL_TEXTURE_CUBE_MAP_POSITIVE_X && target <= GL_TEXTURE_CUBE_MAP_NEGATIVE_Z;
}

constexpr bool is_proxy_target(GLenum target) {
  return target == GL_PROXY_TEXTURE_1D || target == GL_PROXY_TEXTURE_2D || target == GL_PROXY_TEXTURE_3D ||
         target == GL_PROXY_TEXTURE_RECTANGLE_ARB;
}

// Whether GLES holds the target's textures as 2D ones.
constexpr bool is_flat_target(GLenum target) {
  return target == GL_TEXTURE_1D || target == GL_TEXTURE_2D || target == GL_TEXTURE_3D ||
         target == GL_TEXTURE_RECTANGLE_ARB;
}

// Whether the target names the images of a texture.
constexpr bool is_image_target(GLenum target) { return is_flat_target(target) || is_cube_face(target); }

constexpr GLenum gles_target_of(GLenum target) {
  if (is_flat_target(target)) return GL_TEXTURE_2D;
  return is_proxy_target(target) ? GL_PROXY_TEXTURE_2D : target;
}

// The 2D slot also stands for proxies and unknown targets.
texture_slot slot_of_target(GLenum target);

// The texture of this name, created on first use. Name 0 is the target's default texture.
texture_object& texture_get(GLenum target, GLuint name);

// The active unit's texture of this target. A default texture comes into use by this.
texture_object& bound_texture_of(GLenum target);

// The same, but null for a default texture that nothing has used yet.
texture_object* find_bound_texture(GLenum target);

// A GLES texture that never gets an image: what a program samples for an incomplete texture, and what a framebuffer
// attaches where desktop GL can't draw, so that GLES agrees.
GLuint empty_gles_texture();

// Whether GLES has an image of the level, of the first face.
inline bool holds_in_gles(const texture_object& texture, int level) {
  return (texture.levels[level].filled_faces & 1U) != 0;
}

// Whether the texture has an image at this level, given or made by GL_GENERATE_MIPMAP.
bool has_level(const texture_object& texture, int level);

// From the base level to the smallest one, or to the maximum level, each has the size that the base leads to.
bool is_mipmap_complete(const texture_object& texture);

// Whether desktop GL would sample the texture: it has an image, and under a mipmap filter every level down to 1x1 or to
// the maximum level, as the application gave them or had them made.
bool is_texture_complete(const texture_object& texture, texture_slot slot);

// The slot that texturing of the unit uses: of the enabled ones, the highest ranking whose texture is complete.
std::optional<texture_slot> fpe_texture_target(int unit);

// The unit must be bound again, and its bits of the key found again, before the next draw.
inline void mark_texture_unit(int unit) {
  context_state& state = *current_state;
  state.texture_units_dirty = std::max(state.texture_units_dirty, unit + 1);
  state.fpe_texture_units_changed = std::max(state.fpe_texture_units_changed, unit + 1);
}

// Marks every unit that the texture is bound to: for a change of its size or format.
void mark_units_of(const texture_object& texture);

// Binds the unit's texture of this target in GLES, where the unit is the active one.
void realize_bound_texture(int unit, GLenum target);

void realize_dirty_texture_units();

inline void realize_textures_for_draw() {
  if (current_state->texture_units_dirty != 0) realize_dirty_texture_units();
}

// Makes a unit the active one, in the context and in GLES, until the end of the scope.
class [[nodiscard]] scoped_texture_unit {
 public:
  explicit scoped_texture_unit(int unit);
  scoped_texture_unit(const scoped_texture_unit&) = delete;
  scoped_texture_unit& operator=(const scoped_texture_unit&) = delete;
  ~scoped_texture_unit();

 private:
  int saved_ = current_state->active_texture;
};

// A GLES texture that no name of the application's leads to. 0 when GLES has none to give.
GLuint generate_gles_texture();

// Binds it on GL_TEXTURE_2D of the active unit. The next draw brings the application's texture back.
void bind_gles_texture(GLuint gles_name);

void delete_gles_texture(GLuint gles_name);

}  // namespace tarno
