// glBlitFramebuffer, for colour only: the source is drawn as a texture.
#include "geometry/recording.h"
#include "textures/blit.h"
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

  int start;
  int length;
};

struct surface {
  int width = 0;
  int height = 0;
  blit_source image{};  // no texture if the colours are in none
};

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
  const surface from = surface_of(GL_READ_FRAMEBUFFER, std::max(x.source0, x.source1), std::max(y.source0, y.source1));
  const surface to = surface_of(GL_DRAW_FRAMEBUFFER, std::max(x.destination0, x.destination1),
                                std::max(y.destination0, y.destination1));
  const source_span columns(x, from.width);
  const source_span rows(y, from.height);
  if (std::min({columns.length, rows.length, to.width, to.height}) <= 0) return;

  const auto as_float = [](auto value) { return static_cast<float>(value); };
  blit_source source = from.image;
  source.part = {as_float(columns.start), as_float(rows.start), as_float(columns.length), as_float(rows.length)};

  // A texture cannot be sampled while it is drawn to.
  image_texture copy;
  if (source.texture == 0 || source.texture == to.image.texture) {
    const std::optional<image> pixels = read_framebuffer_image(columns.start, rows.start, columns.length, rows.length);
    if (!pixels) return set_error(GL_OUT_OF_MEMORY);
    fill_image_texture(copy, pixels->view());
    source = whole_image_of(copy);
  }
  source.filter = filter == GL_LINEAR ? GL_LINEAR : GL_NEAREST;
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
