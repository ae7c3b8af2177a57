// glBlitFramebuffer, for colour only: the source is drawn as a texture.
#include "geometry/recording.h"
#include "textures/blit.h"
#include "textures/framebuffer_channels.h"
#include "textures/framebuffers.h"
#include "textures/image_texture.h"
#include "textures/read_pixels.h"
#include "textures/renderbuffers.h"

namespace tarno {
namespace {

// One direction of a blit: from source0..source1 to destination0..destination1.
struct blit_axis {
  double source0;
  double source1;
  double destination0;
  double destination1;

  bool is_empty() const { return source0 == source1 || destination0 == destination1; }
  bool is_in_place() const { return source0 == destination0 && source1 == destination1; }
  double zoom() const { return (destination1 - destination0) / (source1 - source0); }
  double destination_of(double source) const { return destination0 + (source - source0) * zoom(); }
};

// The source pixels of an axis that lie inside the read framebuffer.
struct source_span {
  source_span(const blit_axis& axis, int side)
      : start(truncate_to(std::clamp<double>(std::min(axis.source0, axis.source1), 0, side))),
        length(truncate_to(std::clamp<double>(std::max(axis.source0, axis.source1), 0, side)) - start) {}

  source_span(int span_start, int span_length) : start(span_start), length(span_length) {}

  // With the texel on either side that a linear filter reaches as well, as far as the image goes.
  source_span widened(int side) const {
    const int first = std::max(start - 1, 0);
    return {first, std::min(start + length + 1, side) - first};
  }

  int start;
  int length;
};

struct surface {
  int width = 0;
  int height = 0;
  blit_source image{};  // no texture if the colours are in none
  GLenum base_format = GL_RGBA;

  // Beyond the image GLES would sample the padding of its allocation, where desktop GL clamps at the image's edge.
  bool is_padded() const { return image.tex_width > width || image.tex_height > height; }
};

// The last column and row once more, so that filtering towards the padding of the texture takes the edge.
std::optional<image> with_edges_repeated(const image_view& pixels) {
  std::optional<image> repeated = image::allocate(pixels.width + 1, pixels.height + 1, pixels.encoding);
  if (!repeated) return std::nullopt;
  const image_span all = repeated->span();
  copy_pixels(pixels, all.part(0, 0, pixels.width, pixels.height));
  copy_pixels(all.part(pixels.width - 1, 0, 1, pixels.height), all.part(pixels.width, 0, 1, pixels.height));
  copy_pixels(all.part(0, pixels.height - 1, all.width, 1), all.part(0, pixels.height, all.width, 1));
  return repeated;
}

// The rectangle of the read framebuffer, in a texture of the layer's own. The filter may need the texels around it.
std::optional<blit_source> copy_of(const source_span& columns, const source_span& rows, const surface& from,
                                   bool linear, image_texture& copy) {
  const source_span copied_columns = linear ? columns.widened(from.width) : columns;
  const source_span copied_rows = linear ? rows.widened(from.height) : rows;
  std::optional<image> pixels =
      read_framebuffer_image(copied_columns.start, copied_rows.start, copied_columns.length, copied_rows.length);
  if (pixels && linear) pixels = with_edges_repeated(pixels->view());
  if (!pixels) return std::nullopt;
  fill_image_texture(copy, pixels->view());
  blit_source source = whole_image_of(copy);
  source.part.x = static_cast<float>(columns.start - copied_columns.start);
  source.part.y = static_cast<float>(rows.start - copied_rows.start);
  return source;
}

surface renderbuffer_surface(GLenum target) {
  const auto attachment_parameter = [&](GLenum pname) {
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(target, GL_COLOR_ATTACHMENT0, pname, &value);
    return static_cast<GLuint>(value);
  };
  if (attachment_parameter(GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) != GL_RENDERBUFFER) return {};
  const GLuint renderbuffer = attachment_parameter(GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME);
  return {gles_renderbuffer_parameter(renderbuffer, GL_RENDERBUFFER_WIDTH),
          gles_renderbuffer_parameter(renderbuffer, GL_RENDERBUFFER_HEIGHT)};
}

// The sizes are looked up anew each time, as an attached image may have been resized. That of the window is not
// known at all: it is taken to reach as far as the blit does.
surface surface_of(GLenum target, double reach_x, double reach_y) {
  const context_state& state = *current_state;
  const GLuint framebuffer = framebuffer_of_target(target);
  const std::optional<fbo_attachment> attachment = fbo_find_attachment(framebuffer);
  if (!attachment) {
    if (framebuffer != 0) return renderbuffer_surface(target);
    const auto side = [](double reach) { return truncate_to(std::clamp<double>(reach, 0, max_surface_side)); };
    return {std::max(state.main_fb_width, side(reach_x)), std::max(state.main_fb_height, side(reach_y))};
  }
  if (framebuffer == 0) {
    return {attachment->width,
            attachment->height,
            {state.main_fbo_texture, state.main_fb_pot_width, state.main_fb_pot_height}};
  }
  const auto found = state.texture_map.find(attachment->texture);
  if (found == state.texture_map.end()) return {attachment->width, attachment->height};
  const texture_object& texture = found->second;
  return {texture.width, texture.height, {texture.gles_name, texture.nwidth, texture.nheight}};
}

void blit_colors(const blit_axis& x, const blit_axis& y, GLenum filter) {
  surface from = surface_of(GL_READ_FRAMEBUFFER, std::max(x.source0, x.source1), std::max(y.source0, y.source1));
  fbo_read_bind();
  from.base_format = attached_color_base(current_state->read_framebuffer);
  fbo_read_restore();
  const surface to = surface_of(GL_DRAW_FRAMEBUFFER, std::max(x.destination0, x.destination1),
                                std::max(y.destination0, y.destination1));
  const source_span columns(x, from.width);
  const source_span rows(y, from.height);
  if (std::min({columns.length, rows.length, to.width, to.height}) <= 0) return;

  const auto as_float = [](auto value) { return static_cast<float>(value); };
  const bool linear = filter == GL_LINEAR;
  blit_source source = from.image;

  // A texture cannot be sampled while it is drawn to.
  image_texture copy;
  if (source.texture == 0 || source.texture == to.image.texture || (linear && from.is_padded())) {
    const std::optional<blit_source> copied = copy_of(columns, rows, from, linear, copy);
    if (!copied) return set_error(GL_OUT_OF_MEMORY);
    source = *copied;
  } else {
    source.mapping = sampled_mapping(from.base_format);
    source.part.x = as_float(columns.start);
    source.part.y = as_float(rows.start);
  }
  source.part.width = as_float(columns.length);
  source.part.height = as_float(rows.length);
  source.filter = linear ? GL_LINEAR : GL_NEAREST;
  blit_texture(source, blit_mode::opaque,
               {as_float(x.destination_of(columns.start)), as_float(y.destination_of(rows.start)), as_float(x.zoom()),
                as_float(y.zoom()), to.width, to.height});
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glBlitFramebuffer(GLint src_x0, GLint src_y0, GLint src_x1, GLint src_y1, GLint dst_x0, GLint dst_y0,
                                  GLint dst_x1, GLint dst_y1, GLbitfield mask, GLenum filter) {
  flush_drawing();
  const auto axis = [](double a, double b, double c, double d) { return blit_axis{a, b, c, d}; };
  const blit_axis x = axis(src_x0, src_x1, dst_x0, dst_x1);
  const blit_axis y = axis(src_y0, src_y1, dst_y0, dst_y1);
  if ((mask & GL_COLOR_BUFFER_BIT) == 0 || x.is_empty() || y.is_empty()) return;
  if (current_state->read_framebuffer == current_state->draw_framebuffer && x.is_in_place() && y.is_in_place()) return;
  hand_error_to_gles();
  blit_colors(x, y, filter);
}
