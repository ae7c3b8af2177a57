// A random sequence of glBegin/glEnd blocks of glArrayElement, for the tests that compare it with desktop GL and with
// itself recorded.
#pragma once

#include <tarno/gl.h>

#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <numbers>
#include <random>
#include <vector>

namespace tarno {

// Two textures that vary smoothly, on units 0 and 1, the first modulated and the second added.
inline void use_two_ramps() {
  const std::array<std::array<GLubyte, 16>, 2> ramps{
      {{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255},
       {0, 0, 0, 255, 64, 0, 64, 255, 0, 64, 64, 255, 64, 64, 0, 255}}};
  for (int unit = 0; unit < 2; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, 1 + unit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, ramps[unit].data());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, unit == 0 ? GL_MODULATE : GL_ADD);
  }
  glActiveTexture(GL_TEXTURE0);
}

// Blocks of glArrayElement at random, on arrays of the layouts that are read quickly and of others, tightly packed or
// in wider elements, with pointers, enables and the state that reads them changed between blocks and colours and
// texture coordinates now and then given in a block. The elements lie on a circle, so that each block of rising
// indices is convex.
//
// The driver's desktop GL is the judge, and its own glArrayElement has faults that these sequences keep clear of: it
// reads GL_BGRA colours as RGBA, keeps the components that a shorter array than the last leaves out (the alpha of a
// colour, r and q of texture coordinates), and fogs the sum of the two colours before it clamps it. Its lists of such
// blocks lose some of them: the layer's lists are compared with the layer drawing directly instead.
class random_elements {
 public:
  explicit random_elements(unsigned seed) : random_(seed) {}

  void run() {
    use_two_ramps();
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glFogf(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, -1);
    glFogf(GL_FOG_END, 2);
    for (int name = 0; name < array_names; ++name) point(name);
    switch_array(positions, true);
    switch_array(colors, true);
    place();  // a list called again starts from the matrix that it left
    for (int block = 0; block < 48; ++block) {
      for (int left = below(3); left > 0; --left) change();
      draw_block();
    }
  }

 private:
  static constexpr int elements = 12;
  enum array_name { positions, colors, normals, texcoords0, texcoords1, secondary, array_names };
  // A layout of an array: its type and size, and the bytes before and after each element's components.
  struct layout {
    GLenum type;
    GLint size;
    int before = 0;
    int after = 0;
  };

  int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
  bool chance(int one_in) { return below(one_in) == 0; }
  float fraction() { return static_cast<float>(below(65)) / 64; }

  static std::vector<layout> layouts_of(int name) {
    switch (name) {
      case positions:
        return {{GL_FLOAT, 2},  {GL_FLOAT, 3}, {GL_FLOAT, 4}, {GL_FLOAT, 3, 4, 4},
                {GL_DOUBLE, 2}, {GL_SHORT, 3}, {GL_INT, 2}};
      case colors:
        return {{GL_UNSIGNED_BYTE, 4},  {GL_UNSIGNED_BYTE, 3}, {GL_UNSIGNED_BYTE, 4, 12}, {GL_FLOAT, 4}, {GL_FLOAT, 3},
                {GL_UNSIGNED_SHORT, 4}, {GL_DOUBLE, 3}};
      case normals: return {{GL_FLOAT, 3}, {GL_FLOAT, 3, 0, 4}, {GL_SHORT, 3}, {GL_DOUBLE, 3}};
      case secondary: return {{GL_UNSIGNED_BYTE, 3}, {GL_FLOAT, 3}, {GL_SHORT, 3}};
      default:
        return {{GL_FLOAT, 1},       {GL_FLOAT, 2}, {GL_FLOAT, 3}, {GL_FLOAT, 4},
                {GL_FLOAT, 2, 8, 4}, {GL_SHORT, 2}, {GL_DOUBLE, 2}};
    }
  }

  static int bytes_of(GLenum type) {
    switch (type) {
      case GL_UNSIGNED_BYTE: return 1;
      case GL_SHORT:
      case GL_UNSIGNED_SHORT: return 2;
      case GL_DOUBLE: return 8;
      default: return 4;
    }
  }

  // Component c of element k, as a fraction or a coordinate; integer positions are a scale of the float ones.
  double value(int name, int k, int c) {
    if (name == positions) {
      const double angle = 2 * std::numbers::pi * k / elements;
      const double xy[4] = {0.2 * std::cos(angle), 0.2 * std::sin(angle), 0, 1};
      return xy[c];
    }
    if (name == normals) {
      const double n[3] = {fraction() - 0.5, fraction() - 0.5, 1};
      return n[c];
    }
    // The components that a shorter array leaves out are those of every array.
    if (name == colors && c == 3) return 1;
    if ((name == texcoords0 || name == texcoords1) && c >= 2) return c == 3 ? 1 : 0;
    return fraction();
  }

  // Gives the array a new layout and new data, and points it there.
  void point(int name) {
    const std::vector<layout> choices = layouts_of(name);
    const layout chosen = choices[below(static_cast<int>(choices.size()))];
    const int components = chosen.size == GL_BGRA ? 4 : chosen.size;
    const int width = bytes_of(chosen.type);
    const int step = chosen.before + components * width + chosen.after;
    std::vector<std::byte>& data = stores_.emplace_back(static_cast<std::size_t>(step * elements));
    for (int k = 0; k < elements; ++k) {
      std::byte* element = data.data() + k * step + chosen.before;
      for (int c = 0; c < components; ++c) {
        const double x = value(name, k, c);
        std::byte* to = element + c * width;
        const auto put = [&]<class T>(T converted) { std::memcpy(to, &converted, sizeof converted); };
        switch (chosen.type) {
          case GL_UNSIGNED_BYTE: put(static_cast<GLubyte>(std::lround(x * 255))); break;
          case GL_UNSIGNED_SHORT: put(static_cast<GLushort>(std::lround(x * 65535))); break;
          case GL_SHORT:
            put(static_cast<GLshort>(name == normals ? std::lround(x * 32767) : std::lround(x * 1000)));
            break;
          case GL_INT: put(static_cast<GLint>(std::lround(x * 1000))); break;
          case GL_DOUBLE: put(x); break;
          default: put(static_cast<GLfloat>(x));
        }
      }
    }
    const GLsizei stride = chance(2) && chosen.before + chosen.after == 0 ? 0 : step;
    const void* pointer = data.data() + chosen.before;
    if (name == positions) integer_positions_ = chosen.type == GL_SHORT || chosen.type == GL_INT;
    switch (name) {
      case positions: return glVertexPointer(chosen.size, chosen.type, stride, pointer);
      case colors: return glColorPointer(chosen.size, chosen.type, stride, pointer);
      case normals: return glNormalPointer(chosen.type, stride, pointer);
      case secondary: return glSecondaryColorPointer(chosen.size, chosen.type, stride, pointer);
      default:
        glClientActiveTexture(name == texcoords0 ? GL_TEXTURE0 : GL_TEXTURE1);
        glTexCoordPointer(chosen.size, chosen.type, stride, pointer);
        glClientActiveTexture(GL_TEXTURE0);
    }
  }

  void switch_array(int name, bool on) {
    const std::array<GLenum, array_names> arrays{GL_VERTEX_ARRAY,        GL_COLOR_ARRAY,
                                                 GL_NORMAL_ARRAY,        GL_TEXTURE_COORD_ARRAY,
                                                 GL_TEXTURE_COORD_ARRAY, GL_SECONDARY_COLOR_ARRAY};
    glClientActiveTexture(name == texcoords1 ? GL_TEXTURE1 : GL_TEXTURE0);
    on ? glEnableClientState(arrays[name]) : glDisableClientState(arrays[name]);
    glClientActiveTexture(GL_TEXTURE0);
  }

  void change() {
    const bool on = chance(2);
    switch (below(6)) {
      case 0:
      case 1: return point(below(array_names));
      case 2: return switch_array(1 + below(array_names - 1), on);
      case 3: {
        glActiveTexture(GL_TEXTURE0 + below(2));
        (on ? glEnable : glDisable)(GL_TEXTURE_2D);
        return glActiveTexture(GL_TEXTURE0);
      }
      case 4: {
        const std::array<GLenum, 3> caps{GL_LIGHTING, GL_COLOR_SUM, GL_FOG};
        const GLenum cap = caps[below(3)];
        // Never fog and the sum of colours at once.
        if (on && cap != GL_LIGHTING) glDisable(cap == GL_FOG ? GL_COLOR_SUM : GL_FOG);
        return (on ? glEnable : glDisable)(cap);
      }
      default: return glColor4f(fraction(), fraction(), fraction(), 1);
    }
  }

  void place() {
    glLoadIdentity();
    glTranslatef(fraction() * 1.6F - 0.8F, fraction() * 1.6F - 0.8F, 0);
    if (integer_positions_) glScalef(0.001F, 0.001F, 0.001F);
  }

  // Mostly where the last block was placed, so that blocks go on in one draw.
  void draw_block() {
    if (chance(3) || integer_positions_ != placed_for_integers_) place();
    placed_for_integers_ = integer_positions_;
    const std::array<GLenum, 5> modes{GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_QUADS, GL_POLYGON};
    const GLenum mode = modes[below(static_cast<int>(modes.size()))];
    const int count = mode == GL_QUADS ? 4 * (1 + below(2)) : 3 + below(elements - 3);
    const int start = below(elements);
    glBegin(mode);
    for (int k = 0; k < count; ++k) {
      // Rising indices around the circle, or any for triangles and strips.
      const int element = mode == GL_TRIANGLES || mode == GL_TRIANGLE_STRIP ? below(elements) : start + k;
      if (chance(6)) glColor3f(fraction(), fraction(), fraction());
      if (chance(8)) glMultiTexCoord2f(GL_TEXTURE0 + below(2), fraction(), fraction());
      glArrayElement(element % elements);
    }
    glEnd();
  }

  std::mt19937 random_;
  std::list<std::vector<std::byte>> stores_;  // each array's data stays where it was given
  bool integer_positions_ = false;
  bool placed_for_integers_ = true;
};

}  // namespace tarno
