// Blocks, array draws and nested display lists hand the current attributes on to one another. Comparing the recording
// modes can't find a fault that all of them share, and the driver's own lists have faults of this kind. So a random mix
// is held against the same figures spelled out: no lists, no arrays, and every attribute given for every vertex.
#include <random>

#include "context_state.h"
#include "tests/support/driver.h"
#include "tests/support/test_main.h"

namespace tarno {
namespace {

class random_geometry {
 public:
  random_geometry(unsigned seed, bool spelled_out) : seed_(seed), spelled_out_(spelled_out), random_(seed) {}

  picture draw() {
    set_up();
    for (GLuint name = 1; name < list_limit && !spelled_out_; ++name) {
      glNewList(name, GL_COMPILE);
      list_body(name);
      glEndList();
    }
    for (int cell = 0; cell < 16; ++cell) {
      glViewport(cell % 4 * frame_size / 4, cell / 4 * frame_size / 4, frame_size / 4, frame_size / 4);
      for (int left = 1 + below(6); left > 0; --left) call(list_limit);
    }
    return read_frame();
  }

 private:
  // Holds vertices without a glBegin. The names above it are ordinary lists.
  static constexpr GLuint vertex_list = 1;
  static constexpr GLuint list_limit = 6;

  int below(int limit) { return static_cast<int>(random_() % limit); }
  float fraction() { return static_cast<float>(below(17)) / 16; }
  vec3 fractions() { return {fraction(), fraction(), fraction()}; }
  vec3 position() { return {fraction() * 1.75F - 0.875F, fraction() * 1.75F - 0.875F, 0}; }
  GLenum primitive() { return below(2) == 0 ? GL_TRIANGLES : below(GL_POLYGON + 1); }

  // Colour, normal and fog coordinate all show.
  static void set_up() {
    restart_layer();
    for (const GLenum cap : {GL_LIGHT0, GL_COLOR_MATERIAL, GL_FOG}) glEnable(cap);
    glFogi(GL_FOG_COORD_SRC, GL_FOG_COORD);
    glEnableClientState(GL_VERTEX_ARRAY);
  }

  void attribute() {
    const vec3 value = fractions();
    switch (below(4)) {
      case 0: return spelled_out_ ? void(normal_ = value) : glNormal3fv(value.data());
      case 1: return spelled_out_ ? void(fog_coord_ = value[0]) : glFogCoordf(value[0]);
      default: return spelled_out_ ? void(color_ = value) : glColor3fv(value.data());
    }
  }

  void vertex(const vec3& at, const vec3& color) const {
    if (spelled_out_) {
      glColor3fv(color.data());
      glNormal3fv(normal_.data());
      glFogCoordf(fog_coord_);
    }
    glVertex3fv(at.data());
  }

  void vertices(int count) {
    for (; count > 0; --count) {
      if (below(4) == 0) attribute();
      vertex(position(), color_);
    }
    if (below(4) == 0) attribute();
  }

  void end() const {
    glEnd();
    if (spelled_out_) glFlush();
  }

  void block() {
    glBegin(primitive());
    vertices(below(7));
    if (below(6) == 0) call_list(vertex_list);
    end();
  }

  void array_draw() {
    std::array<vec3, 6> positions{};
    std::array<vec3, 6> colors{};
    std::array<GLubyte, 5> indices{1, 2, 3, 4, 5};
    std::ranges::generate(positions, [&] { return position(); });
    std::ranges::generate(colors, [&] { return fractions(); });
    const bool indexed = below(2) == 0;
    if (indexed) std::ranges::generate(indices, [&] { return 1 + below(5); });
    const bool colored = below(2) == 0;
    const GLenum mode = primitive();

    if (spelled_out_) {
      glBegin(mode);
      for (const GLubyte index : indices) vertex(positions[index], colored ? colors[index] : color_);
      return end();
    }
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    glColorPointer(3, GL_FLOAT, 0, colors.data());
    (colored ? glEnableClientState : glDisableClientState)(GL_COLOR_ARRAY);
    if (indexed) return glDrawElements(mode, indices.size(), GL_UNSIGNED_BYTE, indices.data());
    glDrawArrays(mode, 1, indices.size());
  }

  // Calls only lists below `limit`, which are all defined.
  void call(GLuint limit) {
    switch (below(10)) {
      case 0: return attribute();
      case 1: return (below(2) == 0 ? glEnable : glDisable)(GL_LIGHTING);
      case 2:
      case 3: return array_draw();
      case 4:
      case 5:
        if (limit > 2) call_list(2 + below(static_cast<int>(limit) - 2));
        return;
      default: return block();
    }
  }

  // The same calls each time.
  void list_body(GLuint name) {
    const std::mt19937 callers = std::exchange(random_, std::mt19937{seed_ * 10 + name});
    if (name == vertex_list) {
      vertices(3);
    } else {
      for (int left = 1 + below(5); left > 0; --left) call(name);
    }
    random_ = callers;
  }

  void call_list(GLuint name) { spelled_out_ ? list_body(name) : glCallList(name); }

  unsigned seed_;
  bool spelled_out_;
  std::mt19937 random_;
  vec3 color_{1, 1, 1};
  vec3 normal_{0, 0, 1};
  float fog_coord_ = 0;
};

TEST(inherited_attributes, reach_the_same_vertices_through_blocks_arrays_and_nested_lists) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const picture expected = random_geometry{seed, true}.draw();
    const picture frame = random_geometry{seed, false}.draw();
    ASSERT_FALSE(expected.is_one_color());
    EXPECT_TRUE(same_picture(frame, expected)) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tarno
