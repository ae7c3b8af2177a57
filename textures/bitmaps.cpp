// glBitmap paints into the raster buffer, which is drawn when something else could tell the difference.
#include <cmath>
#include <new>

#include "geometry/recording.h"
#include "textures/blit.h"
#include "textures/client_pixels.h"
#include "textures/image_texture.h"
#include "textures/pixel_codec.h"
#include "textures/pixel_convert.h"
#include "textures/viewport.h"

namespace tarno {
namespace {

using rgba_bytes = std::array<GLubyte, 4>;

// A bitmap starts on the pixel that holds its corner. A whole-pixel position can come out of the matrices a hair too
// small, and must not fall on the pixel before.
constexpr double position_slack = 1.0 / 1024;

// Where the columns, or the rows, of a zoomed bitmap fall in the raster buffer.
struct bitmap_axis {
  bitmap_axis(float position, int bitmap_side, float axis_zoom, int buffer_side)
      : origin(std::floor(position + position_slack)), zoom(axis_zoom), last_index(bitmap_side - 1) {
    const double far_edge = origin + std::trunc(static_cast<float>(bitmap_side) * axis_zoom);
    if (!std::isfinite(far_edge)) return;
    begin = std::max(truncate_to(std::min(origin, far_edge)), 0);
    end = std::min(truncate_to(std::max(origin, far_edge)), buffer_side);
  }

  // Of the bitmap's column or row that covers a pixel. Under a negative zoom the first lies just before the origin.
  int index_at(int pixel) const {
    const double offset = pixel - origin + (zoom < 0 ? 1 : 0);
    return std::clamp(truncate_to(zoom == 1 ? offset : offset / zoom), 0, last_index);
  }

  double origin;
  double zoom;
  int last_index;
  int begin = 0;
  int end = 0;
};

rgba_bytes bitmap_color(const context_state& state) {
  const bool transfers = pixel_transfer_active(state);
  rgba_bytes color;
  for (std::size_t channel = 0; channel < color.size(); ++channel) {
    const auto byte = static_cast<GLubyte>(saturate_channel(state.current_color[channel]) * 255);
    color[channel] = transfers ? transfer_byte(byte, channel, state) : byte;
  }
  return color;
}

void size_raster_buffer(raster_state& raster) {
  const viewport_state& viewport = current_viewport();
  raster.raster_min_x = raster.raster_width = std::min(viewport.viewport_width, max_surface_side);
  raster.raster_min_y = raster.raster_height = std::min(viewport.viewport_height, max_surface_side);
  raster.raster_max_x = raster.raster_max_y = 0;
}

std::optional<image_span> raster_buffer(raster_state& raster) {
  return reserve_rgba_image(raster.raster_pixels, raster.raster_width, raster.raster_height);
}

bool overlaps_dirty(const raster_state& raster, const bitmap_axis& columns, const bitmap_axis& rows) {
  return columns.begin < raster.raster_max_x && raster.raster_min_x < columns.end && rows.begin < raster.raster_max_y &&
         raster.raster_min_y < rows.end;
}

void mark_dirty(raster_state& raster, const bitmap_axis& columns, const bitmap_axis& rows) {
  raster.raster_dirty = true;
  raster.raster_min_x = std::min(raster.raster_min_x, columns.begin);
  raster.raster_min_y = std::min(raster.raster_min_y, rows.begin);
  raster.raster_max_x = std::max(raster.raster_max_x, columns.end);
  raster.raster_max_y = std::max(raster.raster_max_y, rows.end);
}

void paint_bitmap(const bitmap_view& bitmap, float x, float y) {
  context_state& state = *current_state;
  rgba_bytes color = bitmap_color(state);
  // The blit leaves out the texels of alpha 0, so such glyphs wait apart, opaque, and are drawn with alpha 0.
  const bool alpha_zero = color[3] == 0;
  if (alpha_zero) color[3] = 255;

  if (!state.raster_dirty) size_raster_buffer(state);
  const bitmap_axis columns(x, bitmap.width, state.pixel_zoom[0], state.raster_width);
  const bitmap_axis rows(y, bitmap.height, state.pixel_zoom[1], state.raster_height);
  if (columns.begin >= columns.end || rows.begin >= rows.end) return;
  // What waits goes first when it has the other kind of alpha, or lies below while the stencil counts each glyph.
  const bool apart = state.raster_dirty && state.raster_alpha_zero != alpha_zero;
  if (apart || (overlaps_dirty(state, columns, rows) && gles_is_enabled(GL_STENCIL_TEST))) {
    raster_flush();
    size_raster_buffer(state);
  }
  const std::optional<image_span> buffer = raster_buffer(state);
  if (!buffer) return;

  state.raster_alpha_zero = alpha_zero;
  mark_dirty(state, columns, rows);
  for (int row = rows.begin; row < rows.end; ++row) {
    const int bitmap_row = rows.index_at(row);
    GLubyte* pixel = buffer->row(row) + sizeof color * static_cast<std::size_t>(columns.begin);
    for (int column = columns.begin; column < columns.end; ++column, pixel += sizeof color) {
      if (bitmap.is_set(columns.index_at(column), bitmap_row)) store_unaligned(pixel, color);
    }
  }
}

void draw_bitmap(const bitmap_view& bitmap, const glyph_metrics& metrics) {
  context_state& state = *current_state;
  if (bitmap.bits != nullptr && state.render_mode != GL_SELECT) {
    paint_bitmap(bitmap, state.raster_x - metrics.xorig, state.raster_y - metrics.yorig);
  }
  state.raster_x += metrics.xmove;
  state.raster_y += metrics.ymove;
}

void record_bitmap(const bitmap_view& bitmap, const glyph_metrics& metrics) {
  std::shared_ptr<GLubyte[]> bits;
  if (bitmap.bits != nullptr && bitmap.size_in_bytes() != 0) {
    bits.reset(new (std::nothrow) GLubyte[bitmap.size_in_bytes()]);
    if (!bits) return set_error(GL_OUT_OF_MEMORY);
    std::copy_n(bitmap.bits, bitmap.size_in_bytes(), bits.get());
  }
  draw_list_enter_stage(stage_bitmaps)
      .bitmaps.push_back(
          {metrics, bitmap.width, bitmap.height, bitmap.row_stride, bitmap.first_bit, bitmap.lsb_first, bits});
}

}  // namespace

void raster_draw_bitmap(const recorded_bitmap& bitmap) {
  draw_bitmap({bitmap.bits.get(), bitmap.width, bitmap.height, bitmap.row_stride, bitmap.first_bit, bitmap.lsb_first},
              bitmap);
}

void raster_flush() {
  raster_state& raster = *current_state;
  if (!std::exchange(raster.raster_dirty, false)) return;

  const int x = raster.raster_min_x;
  const int y = raster.raster_min_y;
  const image_span dirty = raster_buffer(raster)->part(x, y, raster.raster_max_x - x, raster.raster_max_y - y);

  // GLES takes rows only without gaps.
  image_span packed = dirty;
  packed.row_stride = dirty.row_bytes();
  packed.pixels = reinterpret_cast<GLubyte*>(scratch_reserve(packed.row_stride * static_cast<unsigned>(dirty.height)));
  copy_pixels(dirty, packed);
  for (int row = 0; row < dirty.height; ++row) std::fill_n(dirty.row(row), packed.row_stride, 0);

  fill_image_texture(raster.raster_texture, packed);
  blit_texture(whole_image_of(raster.raster_texture),
               raster.raster_alpha_zero ? blit_mode::bitmap_alpha_zero : blit_mode::bitmap,
               {static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace tarno

using namespace tarno;

extern "C" void glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove,
                         const GLubyte* bitmap) {
  if (!is_recording()) flush_pending();
  const std::optional<bitmap_view> bits = bitmap_to_unpack(bitmap, width, height);
  if (!bits) return;
  set_error(GL_NO_ERROR);
  (is_recording() ? record_bitmap : draw_bitmap)(*bits, {xorig, yorig, xmove, ymove});
}
