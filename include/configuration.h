#pragma once

#include <array>

namespace tarno {

// The ZURUZ_* options: read once before main, and afterwards changed only by the private hints.
struct configuration_record {
  int no_banner = 0;
  int batch = 0;
  int merge_lists = 1;
  int xrefresh = 0;
  int stacktrace = 0;
  int recycle_fbo = 0;
  int mipmap = 0;  // a mipmap_mode
  int tex_copy = 0;
  int shrink = 0;
  int tex_dump = 0;
  int alpha_hack = 0;
  int copy_tex_hack_off = 0;
  int no_lum_alpha = 0;
  int blend_hack = 0;
  int no_error = 0;
  int npot = 0;  // an npot_support: what is advertised, which may be more than the device has
  int no_downsampling = 0;
  int va_bgra = 0;
  int pot_framebuffer = 0;
  int no_tex_matrix = 0;
  int no_vao_cache = 0;
  int begin_end = 1;
  int avoid_16bits = 0;
  int avoid_24bits = 0;
  int es_version = 2;
  int gl_version = 20;  // times ten
  std::array<char, 49> version_string{};
};

enum mipmap_mode : int { mipmap_default, mipmap_forced, mipmap_guessed, mipmap_ignored, mipmap_square_only };

inline constinit configuration_record configuration;

}  // namespace tarno
