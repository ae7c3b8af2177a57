// glDrawPixels bakes its image into a texture and blits that.
#include "geometry/recording.h"
#include "textures/blit.h"
#include "textures/client_pixels.h"
#include "textures/image_texture.h"
#include "textures/pixel_convert.h"

namespace tarno {
namespace {

// The storage belongs to the context and is used again by the next call that converts, so a view
// into it has to be used up before then.
std::optional<image_span> draw_pixels_image_reserve(int width, int height) {
  return reserve_rgba_image(current_state->draw_pixels_image, width, height);
}

// Works in place on RGBA bytes. Each channel gets a table of its 256 possible results, so
// transfer_byte runs 1024 times however large the image is.
void transfer_pixels(const image_span& pixels, const pixel_transfer_state& transfer) {
  std::array<std::array<GLubyte, 256>, 4> results;
  for (std::size_t channel = 0; channel < results.size(); ++channel) {
    for (unsigned value = 0; value < results[channel].size(); ++value) {
      results[channel][value] = transfer_byte(static_cast<GLubyte>(value), channel, transfer);
    }
  }
  const std::size_t size = pixels.row_stride * static_cast<std::size_t>(pixels.height);
  // The index modulo 4 is the channel, which needs a stride that is a multiple of 4. Byte 6, for
  // example, is the blue of the second pixel.
  for (std::size_t i = 0; i < size; ++i) pixels.pixels[i] = results[i % 4][pixels.pixels[i]];
}

// As RGBA bytes, after pixel transfer. Nothing when memory runs out.
std::optional<image_view> prepare_pixels(const image_view& source) {
  const pixel_transfer_state& transfer = *current_state;
  const bool transfers = pixel_transfer_active(transfer);
  // The application's own memory can serve only if nothing has to be written: pixel transfer works
  // in place and so needs the staged copy.
  if (source.encoding == rgba8 && !transfers && row_alignment_of(source)) return source;

  const std::optional<image_span> staged = draw_pixels_image_reserve(source.width, source.height);
  if (!staged || !pixel_convert(source, *staged, transfer)) return std::nullopt;
  if (transfers) transfer_pixels(*staged, transfer);
  return *staged;
}

// The zoom is taken into the node here, while raster_draw_node reads the raster position at the
// time of drawing.
void draw_pixels_bake_texture(raster_node& node, const image_view& pixels) {
  fill_image_texture(node, pixels);
  node.zoom_x = current_state->pixel_zoom[0];
  node.zoom_y = current_state->pixel_zoom[1];
}

void record_pixels(const image_view& pixels) {
  // A recorded image needs a node of its own. The one in the context is filled anew by the next
  // immediate glDrawPixels.
  auto node = std::make_shared<raster_node>();
  draw_pixels_bake_texture(*node, pixels);
  recorded_state& block = draw_list_enter_stage(stage_raster);
  block.raster_op = raster_operation::draw_pixels;
  block.draw_pixels = std::move(node);
}

}  // namespace

void raster_draw_node(const raster_node& node) {
  const context_state& state = *current_state;
  // In selection mode a pixel rectangle draws nothing, and GL defines no hit for it.
  if (state.render_mode == GL_SELECT) return;
  raster_flush();
  blit_texture(whole_image_of(node), blit_mode::image, {state.raster_x, state.raster_y, node.zoom_x, node.zoom_y});
}

}  // namespace tarno

using namespace tarno;

extern "C" void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) {
  // Both the origin and the move are zero, so the raster position stays where it is.
  if (type == GL_BITMAP) return glBitmap(width, height, 0, 0, 0, 0, static_cast<const GLubyte*>(pixels));
  flush_drawing();
  if (format == GL_STENCIL_INDEX || format == GL_DEPTH_COMPONENT) return set_error(GL_INVALID_ENUM);
  const std::optional<image_view> source = pixels_to_unpack(pixels, width, height, {format, type});
  if (!source) return;
  // Unknown or mismatched encodings have been reported by pixels_to_unpack; this catches valid
  // ones that have no conversion to RGBA.
  if (!pixel_convertible(source->encoding, rgba8)) return set_error(GL_INVALID_ENUM);
  set_error(GL_NO_ERROR);
  // Not an error: the arguments were valid, and the error state has been cleared just above.
  if (source->pixels == nullptr || width == 0 || height == 0) return;

  const std::optional<image_view> prepared = prepare_pixels(*source);
  if (!prepared) return set_error(GL_OUT_OF_MEMORY);
  if (current_state->compiling) return record_pixels(*prepared);
  draw_pixels_bake_texture(current_state->draw_pixels_node, *prepared);
  raster_draw_node(current_state->draw_pixels_node);
}
