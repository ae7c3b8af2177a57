// What the tests of raster operations, read-backs and framebuffers draw with. Only the public API is used.
#pragma once

#include <tarno/gl.h>

#include <array>
#include <vector>

namespace tarno::drawing {

// The letter F, which shows every flip, in rows of one byte from the bottom.
inline constexpr std::array<GLubyte, 12> letter_f{0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xFC,
                                                  0xFC, 0xC0, 0xC0, 0xC0, 0xFF, 0xFF};

// As toolkits do it: the pixel-store state is asked for, set and put back around each glyph.
inline void draw_glyph(float advance = 10) {
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBitmap(8, letter_f.size(), 0, 2, advance, 0, letter_f.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

// Bytes that differ from their neighbours in every direction, whatever the row length.
inline std::vector<GLubyte> noise(int size) {
  std::vector<GLubyte> bytes(size);
  unsigned state = 1;
  for (GLubyte& byte : bytes) byte = static_cast<GLubyte>((state = state * 1103515245 + 12345) >> 16);
  return bytes;
}

inline void use_pixel_coordinates(int width = 128, int height = 128) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, 0, height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
}

// With texture coordinates from 0 to 1.
inline void draw_box(float x, float y, float width, float height, float z = 0) {
  glBegin(GL_QUADS);
  for (const auto& [s, t] : {std::array{0.F, 0.F}, {1, 0}, {1, 1}, {0, 1}}) {
    glTexCoord2f(s, t);
    glVertex3f(x + s * width, y + t * height, z);
  }
  glEnd();
}

inline void draw_textured_box(GLuint texture, float x, float y, float width, float height) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glEnable(GL_TEXTURE_2D);
  glColor3f(1, 1, 1);
  draw_box(x, y, width, height);
  glDisable(GL_TEXTURE_2D);
}

// Left bound, with nearest filtering.
inline GLuint make_texture(int width, int height, GLenum format = GL_RGBA, const void* pixels = nullptr) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

// Left bound.
inline GLuint make_framebuffer(GLuint color_texture) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (color_texture != 0) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_texture, 0);
  return framebuffer;
}

// Left bound.
inline GLuint attach_renderbuffer(GLenum attachment, GLenum format, int width, int height) {
  GLuint renderbuffer = 0;
  glGenRenderbuffers(1, &renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
  return renderbuffer;
}

inline void draw_noise(int x, int y, int width, int height) {
  glWindowPos2i(x, y);
  glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, noise(width * height * 4).data());
}

}  // namespace tarno::drawing
