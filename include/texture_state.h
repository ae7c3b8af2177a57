// Texture objects and their bindings.
#pragma once

#include <vector>

#include "basic_types.h"
#include "fpe_codes.h"

namespace tarno {

// Each unit binds one texture a slot. GLES holds all but the cube map as 2D textures.
enum texture_slot : int { slot_1d, slot_2d, slot_3d, slot_rectangle, slot_cube_map, texture_slot_count };

inline constexpr std::array<GLenum, texture_slot_count> slot_targets{GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D,
                                                                     GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_CUBE_MAP};

// The slot's bit in texture_enabled.
constexpr unsigned slot_bit(texture_slot slot) { return 1U << slot; }

inline constexpr int texture_level_capacity = 16;

// What is known of a mipmap level. The masks have a bit for each face of a cube map; other textures use bit 0.
struct texture_level {
  int width = 0;  // as the application counts, before shrinking
  int height = 0;
  int nwidth = 0;  // as allocated in GLES
  int nheight = 0;
  GLenum format = 0;  // of the data that GLES holds
  GLenum type = 0;
  std::uint8_t filled_faces = 0;  // allocated in GLES
  std::uint8_t given_faces = 0;   // by the application rather than generated
};

struct texture_object {
  GLuint name = 0;
  GLuint gles_name = 0;
  GLenum target = 0;  // of the first bind; 0 before it
  int width = 0;      // of level 0, after shrinking
  int height = 0;
  int nwidth = 0;  // as allocated in GLES
  int nheight = 0;
  GLenum format = GL_RGBA;  // of the data that GLES holds
  GLenum type = GL_UNSIGNED_BYTE;
  GLenum internal_format = 0;  // of level 0, as the layer holds it
  GLenum upload_format = 0;
  GLenum given_format = 0;  // of level 0, as the application gave it
  GLenum inform = GL_RGBA;  // of an upload's first conversion
  GLenum intype = GL_UNSIGNED_BYTE;
  int shrink = 0;  // halvings of level 0
  bool mipmap_auto = false;
  bool mipmap_need = false;
  GLenum min_filter = GL_LINEAR;
  GLenum mag_filter = GL_LINEAR;
  GLenum wrap_s = 0;  // 0: never set
  GLenum wrap_t = 0;
  bool has_alpha = true;
  bool compressed = false;
  bool valid = false;   // level 0 was given
  int base_level = -1;  // -1: never set
  int max_level = -1;
  texture_format_code fpe_format{};
  bool npot_adjust = false;  // the image fills only a corner of the GLES texture
  std::array<float, 2> adjust{1, 1};
  std::vector<GLubyte> copy{};  // level 0 as RGBA bytes, under ZURUZ_TEXCOPY
  bool was_attached = false;    // drawing may change it at any time, so it keeps no copy
  std::array<texture_level, texture_level_capacity> levels{};
  bool min_filter_given = false;
  GLenum gles_min_filter = GL_NEAREST_MIPMAP_LINEAR;  // as GLES has it
  bool mipmaps_generated = false;                     // by glGenerateMipmap, which leaves no records of levels
};

struct texture_state {
  int_map<texture_object> texture_map{};
  std::array<texture_object, texture_slot_count> default_textures{};  // name 0
  // Never null: where nothing is bound, the slot's default texture is.
  std::array<std::array<texture_object*, texture_slot_count>, texture_unit_capacity> bound_texture =
      filled<texture_unit_capacity>(std::array{&default_textures[slot_1d], &default_textures[slot_2d],
                                               &default_textures[slot_3d], &default_textures[slot_rectangle],
                                               &default_textures[slot_cube_map]});
  int active_texture = 0;
  int client_active_texture = 0;
  std::array<GLuint, texture_unit_capacity> gles_bound_texture{};  // on GL_TEXTURE_2D
  int texture_units_dirty = 0;                                     // the units below this are bound at the next draw
  bool mipmap_filter_requested = false;
  GLuint empty_gles_texture = 0;  // that never gets an image
};

}  // namespace tarno
