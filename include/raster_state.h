// The raster position, what glBitmap and glDrawPixels keep, and the viewport that they work in.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "basic_types.h"

namespace tarno {

// A GLES texture of the layer's own with an RGBA image in its corner. It grows as needed, and goes with its holder.
struct image_texture {
  image_texture() = default;
  image_texture(const image_texture&) = delete;
  image_texture& operator=(const image_texture&) = delete;
  ~image_texture();

  GLuint texture = 0;
  int width = 0;  // of the image
  int height = 0;
  int tex_width = 0;  // as allocated
  int tex_height = 0;
};

// A glDrawPixels image, baked into a texture.
struct raster_node : image_texture {
  float zoom_x = 1;  // as it was at the call
  float zoom_y = 1;
};

// Where a bitmap lies from the raster position, and how it moves that on.
struct glyph_metrics {
  float xorig = 0;
  float yorig = 0;
  float xmove = 0;
  float ymove = 0;
};

// A copy of the application's bytes, with the layout that the pixel-store state gave them.
struct recorded_bitmap : glyph_metrics {
  GLsizei width = 0;
  GLsizei height = 0;
  std::size_t row_stride = 0;
  unsigned first_bit = 0;
  bool lsb_first = false;
  std::shared_ptr<const GLubyte[]> bits{};  // null: the bitmap only moves the raster position
};

using bitmap_list = std::vector<recorded_bitmap>;

// The GLES objects of the blit. The alpha program discards transparent texels, and can write the others with alpha 0.
struct blit_record {
  GLuint vertex_shader = 0;
  GLuint fragment_shader = 0;
  GLuint vertex_shader_alpha = 0;
  GLuint fragment_shader_alpha = 0;
  GLuint program = 0;
  GLuint program_alpha = 0;
  GLuint fragment_shader_mapped = 0;  // with the plain vertex shader
  GLuint program_mapped = 0;
  GLint mapping_location = -1;  // of the mapped program
  GLint mapping_offset_location = -1;
  GLint drop_alpha_location = -1;    // of the alpha program, whose uniforms start as 0
  bool alpha_dropped = false;        // as that uniform has it
  std::array<float, 8> positions{};  // GLES goes on pointing at these after a blit
  std::array<float, 8> texcoords{};
};

// Bytes that are kept from call to call.
struct pixel_storage {
  std::unique_ptr<GLubyte[]> bytes{};
  std::size_t size = 0;
};

struct raster_state {
  // In pixels from the viewport's corner.
  float raster_x = 0;
  float raster_y = 0;
  float raster_z = 0;

  // The raster buffer gathers bitmaps, so that a line of text is one draw. It is all zero outside the dirty rectangle.
  bool raster_dirty = false;       // bitmaps wait to be drawn
  bool raster_alpha_zero = false;  // those that wait have an alpha of 0: they are kept opaque, and lose it when drawn
  int raster_min_x = 0;
  int raster_min_y = 0;
  int raster_max_x = 0;  // exclusive
  int raster_max_y = 0;
  int raster_width = 0;
  int raster_height = 0;
  pixel_storage raster_pixels{};
  image_texture raster_texture{};

  pixel_storage draw_pixels_image{};
  raster_node draw_pixels_node{};  // of the calls that are not compiled

  std::optional<blit_record> blit{};
};

struct viewport_state {
  GLint viewport_x = 0;
  GLint viewport_y = 0;
  GLsizei viewport_width = 0;
  GLsizei viewport_height = 0;
  bool viewport_given = false;  // by glViewport

  bool operator==(const viewport_state&) const = default;
};

}  // namespace tarno
