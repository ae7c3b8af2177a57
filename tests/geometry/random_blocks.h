// Random sequences of glBegin/glEnd blocks of all ten primitives, with attributes given inside them and between them,
// state changes, blocks longer than one draw call can share, and display lists called more than once.
#pragma once

#include <tarno/gl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

namespace tarno {
namespace {

using point = std::array<GLfloat, 2>;

class random_blocks {
 public:
  // `for_desktop`: only what the driver's desktop GL draws as GL has it, and the layer as desktop GL does. That GL
  // loses the primitive after an empty block, joins the vertices that a block leaves over to the next block of its mode
  // in a list, closes a long loop at a vertex in its middle, sometimes drops the first line of a loop in a list, and
  // after a list leaves a colour current that came before the list's last colours. A long polygon goes round many
  // times, which GL leaves undefined. The layer textures points only as sprites, draws an edge that two triangles of an
  // outline share once, which shows under blending, and now and then puts a point a pixel away from where desktop GL
  // does, so there are lines in place of points. Without a matrix, both place each vertex in the same spot to the last
  // bit, so that rounding never moves a line's end across a pixel's border.
  random_blocks(unsigned seed, bool for_desktop) : random_(seed), for_desktop_(for_desktop) {}

  // `listed`: each stretch of the sequence is compiled into a list of its own, which is then called twice.
  void draw(bool listed) {
    set_up();
    for (GLuint stretch = 0; stretch < 20; ++stretch) {
      if (!listed) {
        run_stretch();
        continue;
      }
      const GLuint list = first_stretch_list + stretch;
      glNewList(list, GL_COMPILE);
      compiling_ = true;
      run_stretch();
      compiling_ = false;
      glEndList();
      call_list(list);
      glPushMatrix();
      if (!for_desktop_) glTranslatef(0.03F, -0.02F, 0);
      call_list(list);
      glPopMatrix();
    }
  }

 private:
  static constexpr GLuint called_lists = 2;
  static constexpr GLuint first_stretch_list = 10;

  int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
  bool chance(int one_in) { return below(one_in) == 0; }
  float fraction() { return static_cast<float>(below(1000003)) / 1000003; }
  float coordinate() { return fraction() * 2 - 1; }

  // Mostly of the family of the last one, so that blocks join, reopen and fold.
  GLenum primitive() {
    static constexpr std::array<GLenum, 10> by_family{GL_TRIANGLES,  GL_QUADS,   GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN,
                                                      GL_QUAD_STRIP, GL_POLYGON, GL_LINES,          GL_LINE_STRIP,
                                                      GL_LINE_LOOP,  GL_POINTS};
    if (chance(5)) return mode_ = by_family[below(10)];
    if (chance(3)) return mode_;
    if (mode_ == GL_POINTS) return mode_;
    const bool lines = mode_ == GL_LINES || mode_ == GL_LINE_STRIP || mode_ == GL_LINE_LOOP;
    return mode_ = lines ? by_family[6 + below(3)] : by_family[below(6)];
  }

  void set_up() {
    for (GLuint name = 1; name <= 2; ++name) {
      std::array<GLubyte, 16> texels{};
      for (GLubyte& texel : texels) texel = static_cast<GLubyte>(64 + below(192));
      glBindTexture(GL_TEXTURE_2D, name);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
    glEnable(GL_LIGHT0);
    const std::array<GLfloat, 4> dim{0.3F, 0.3F, 0.3F, 1};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, dim.data());
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, dim.data());
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    compiling_ = true;
    for (GLuint list = 1; list <= called_lists; ++list) {
      glNewList(list, GL_COMPILE);
      for (int left = 1 + below(4); left > 0; --left) block();
      glEndList();
    }
    compiling_ = false;
  }

  void call_list(GLuint list) {
    glCallList(list);
    if (for_desktop_) glColor4f(0.6F, 0.5F, 0.4F, 0.9F);
  }

  void run_stretch() {
    for (int left = 2 + below(10); left > 0; --left) step();
  }

  // Linear in the position, so that it doesn't matter along which diagonal a quad or polygon is cut.
  std::array<GLfloat, 4> color_at(point p) const { return {0.5F + 0.4F * p[0], 0.5F - 0.4F * p[1], tint_, 0.8F}; }

  // Around a centre for fans, loops and polygons, so that they are convex; from side to side for the rest.
  point vertex_at(GLenum mode, point centre, int k) const {
    const int corner = mode == GL_QUADS ? k % 4 : k % 6;
    if (mode == GL_TRIANGLE_FAN || mode == GL_POLYGON || mode == GL_LINE_LOOP) {
      constexpr std::array<point, 6> around{{{-1, -1}, {1, -1}, {1.4F, 0.2F}, {1, 1}, {-1, 1}, {-1.3F, 0}}};
      return {centre[0] + around[corner][0] * size_, centre[1] + around[corner][1] * size_};
    }
    const bool top = mode == GL_QUADS ? corner >= 2 : corner % 2 == 1;
    const float across = mode == GL_QUADS ? (corner == 1 || corner == 2 ? 1.0F : -1.0F)
                                          : static_cast<float>(k / 2 % 3 - 1);  // NOLINT(*-integer-division)
    const int round = k / 6;                                                    // NOLINT(*-integer-division)
    return {centre[0] + across * size_, centre[1] + (top ? size_ : -size_) + static_cast<float>(round) * 0.01F};
  }

  // The count rounded down to whole primitives, and at least one.
  static int whole(GLenum mode, int count) {
    const bool lines = mode == GL_LINES || mode == GL_LINE_STRIP || mode == GL_LINE_LOOP;
    const int size = mode == GL_QUADS                            ? 4
                     : mode == GL_TRIANGLES                      ? 3
                     : mode == GL_LINES || mode == GL_QUAD_STRIP ? 2
                                                                 : 1;
    const int least = mode == GL_POINTS ? 1 : lines ? 2 : mode == GL_QUADS || mode == GL_QUAD_STRIP ? 4 : 3;
    return std::max(count - count % size, least);
  }

  void block() {
    GLenum mode = primitive();
    const bool in_list_for_desktop = for_desktop_ && compiling_;  // each block brings its colour
    if (in_list_for_desktop && mode == GL_LINE_LOOP) mode = GL_LINE_STRIP;
    if (for_desktop_ && mode == GL_POINTS) mode = GL_LINES;
    const point centre{coordinate() * 0.9F, coordinate() * 0.9F};
    size_ = 0.04F + fraction() * 0.1F;
    tint_ = fraction();
    // Where GL leaves the cut of a quad or polygon open, colours and normals change only linearly across it.
    const bool cut_freely = mode != GL_QUADS && mode != GL_QUAD_STRIP && mode != GL_POLYGON;
    int colors = below(cut_freely ? 4 : 3);  // none, before the first vertex, at each, at some
    if (in_list_for_desktop && colors == 0) colors = 1;
    const bool normal = chance(3);
    const bool texcoords = chance(3);
    const bool long_block = chance(40) && !(for_desktop_ && (mode == GL_LINE_LOOP || mode == GL_POLYGON));
    int count = long_block ? 30000 + below(12) : below(13);
    if (for_desktop_) count = whole(mode, count);
    if (long_block) glDisable(GL_BLEND);  // its primitives lie over one another, too often to blend alike

    glBegin(mode);
    if (normal) glNormal3f(fraction() - 0.5F, fraction() - 0.5F, 1);
    for (int k = 0; k < count; ++k) {
      const point p = vertex_at(mode, centre, k);
      const std::array<GLfloat, 4> color = color_at(p);
      const bool first = k == 0 && (colors == 1 || (colors == 3 && in_list_for_desktop));
      if (first || colors == 2 || (colors == 3 && chance(3))) glColor4fv(color.data());
      if (normal && cut_freely && chance(4)) glNormal3f(fraction() - 0.5F, fraction() - 0.5F, 1);
      if (texcoords) glTexCoord2f(0.5F + p[0], 0.5F + p[1]);
      glVertex2fv(p.data());
    }
    if (chance(6)) glColor4fv(color_at(centre).data());
    glEnd();
  }

  void toggle(GLenum cap) { (chance(2) ? glEnable : glDisable)(cap); }

  void step() {
    if (below(4) != 0) return block();
    const std::array<GLfloat, 4> color{fraction(), fraction(), fraction(), 0.5F + fraction() / 2};
    const std::vector<std::function<void()>> calls{
        [&] { glColor4fv(color.data()); },
        [&] { glColor4fv(color.data()); },
        [&] { glNormal3f(color[0] - 0.5F, color[1] - 0.5F, 1); },
        [&] { glTexCoord2f(color[0], color[1]); },
        [&] { toggle(GL_BLEND); },
        [&] { toggle(GL_TEXTURE_2D); },
        [&] { toggle(GL_LIGHTING); },
        [&] { glBindTexture(GL_TEXTURE_2D, 1 + below(2)); },
        [&] { glPolygonMode(GL_FRONT_AND_BACK, chance(3) ? GL_LINE : GL_FILL); },
        [&] { glPointSize(static_cast<GLfloat>(1 + below(3))); },
        [&] { glTranslatef(coordinate() / 20, coordinate() / 20, 0); },
        [&] { glRotatef(coordinate() * 10, 0, 0, 1); },
        [&] { call_list(1 + below(called_lists)); },
        [&] { call_list(1 + below(called_lists)); },
    };
    const std::size_t which = below(static_cast<int>(calls.size()));
    // Not textures, polygon modes, point sizes or matrices
    const bool for_desktop = which != 5 && which != 8 && which != 9 && which != 10 && which != 11;
    if (!for_desktop_ || for_desktop) calls[which]();
  }

  std::mt19937 random_;
  GLenum mode_ = GL_TRIANGLES;
  float size_ = 0.1F;
  float tint_ = 0;
  bool for_desktop_;
  bool compiling_ = false;
};

}  // namespace
}  // namespace tarno
