#pragma once

#include <tarno/gl.h>

namespace tarno {

enum npot_support : int { npot_none, npot_limited, npot_full };

// The limits and abilities of the GLES device. They follow from the GLES version, but for the fragment stage's
// precision and the count of varyings, which GLES is asked for once it has a context, at each shader text.
struct hardware_caps_record {
  int npot = npot_none;
  int max_texture_units = 2;
  int max_lights = 8;
  int max_texture_size = 2048;
  int max_clip_planes = 6;
  bool blend_subtract = false;
  bool blend_func_separate = false;
  bool blend_equation_separate = false;
  bool blend_minmax = false;
  bool blend_color = false;
  bool point_sprite = false;
  bool element_uint = false;
  bool fbo = false;
  bool packed_depth_stencil = false;
  bool depth24 = false;
  bool rgba8 = false;
  bool bgra = false;
  bool depth_texture = false;
  bool cube_map = false;
  bool draw_texture = false;
  bool srgb = false;
  int es_version = 2;
  int max_vertex_attribs = 0;
  int max_texture_image_units = 0;
  int max_varying = 0;  // vectors; the device's own count once GLES has been asked, at the first shader text
  bool highp = false;   // in fragment shaders
  bool frag_depth = false;
  bool derivatives = false;
};

inline constinit hardware_caps_record hardware_caps;

// Whether GLES has a fixed-function pipeline of its own, so that nothing is emulated with shaders.
inline bool on_gles1() { return hardware_caps.es_version == 1; }

void hardware_caps_init();

// Whether a plane is one of the clip planes that the layer has.
inline bool is_clip_plane(GLenum plane) {
  return plane - GL_CLIP_PLANE0 < static_cast<GLenum>(hardware_caps.max_clip_planes);
}

// A name past the layer's clip planes, which GLES may know as one of its own clip distances that draw nothing here.
inline bool is_clip_plane_past_limit(GLenum cap) {
  constexpr GLenum clip_distance_count = 8;
  return cap - GL_CLIP_PLANE0 < clip_distance_count && !is_clip_plane(cap);
}

}  // namespace tarno
