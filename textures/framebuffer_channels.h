// Colour attachments of fewer channels than RGBA: luminance, alpha, luminance-alpha and intensity images. GLES 2.0
// renders only into RGB and RGBA, so GLES holds them so, and the layer makes them read and sample as their own.
#pragma once

#include "context_state.h"
#include "textures/blit.h"
#include "textures/image.h"

namespace tarno {

bool has_reduced_channels(GLenum base_format);

// Whether GLES can draw into a texture that it holds in this format.
constexpr bool is_renderable_in_gles(GLenum format) {
  return format != GL_LUMINANCE && format != GL_ALPHA && format != GL_LUMINANCE_ALPHA;
}

// A texture that has been attached is held as RGBA from then on, so that GLES can draw into it; its images of fewer
// channels are uploaded as such a texture samples them. Cube maps can't be attached.
bool is_held_for_rendering(const texture_object& texture);

// The class of an upload into the texture.
GLenum class_for_rendering(const texture_object& texture, GLenum format_class);

// Of what colour attachment 0 of an application framebuffer holds: GL_RGBA where it has four channels or isn't known.
// GLES must have the framebuffer bound.
GLenum attached_color_base(GLuint framebuffer);

// A framebuffer of this base format reads its image as red and alpha, with 0 for the colours and 1 for the alpha that
// it lacks. Blits and sampling take the luminance or intensity for every colour, as a texture of the format is sampled.
// Each maps the RGBA that GLES holds to that; nothing for images of three or four channels.
const color_mapping* read_mapping(GLenum base_format);
const color_mapping* sampled_mapping(GLenum base_format);

// In place, for RGBA or BGRA bytes.
void map_pixels(const image_span& pixels, const color_mapping* mapping);

// Drawing leaves any colour in the channels of an attached texture. Once the framebuffer is no longer drawn to, they
// get what sampling the texture takes: the luminance in red, green and blue, and so on.
void settle_drawn_channels(GLuint framebuffer);

// Draws the whole of one GLES texture into another of this size, mapped where asked. Of the application's state only
// the bound framebuffer is touched, and it is bound again.
void copy_gles_texture(GLuint from, GLuint to, int width, int height, const color_mapping* mapping = nullptr);

// The same for a level of a texture of this allocated size, which must have all its levels in GLES: the level is drawn
// into level 0 of `to`, which has its size.
void copy_gles_texture_level(GLuint from, int width, int height, int level, GLuint to);

// Level `level` of the GLES texture that is bound on unit 0 becomes an RGBA copy of `from`, of this size.
void copy_into_bound_level(GLuint from, int level, int width, int height);

}  // namespace tarno
