// Arrays of every type and layout, in client memory and in buffers, on every road to GLES.
#include <array>
#include <cstring>
#include <functional>
#include <limits>

#include "tests/shaders/test_programs.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

using bytes = std::vector<GLubyte>;
using values = std::array<std::array<double, 4>, 4>;

// Later tests rely on the numbers of these enums: GL_BYTE to GL_FLOAT follow one another, signed
// before unsigned, and GL_DOUBLE stands apart above them.
constexpr std::array<GLenum, 8> all_types{GL_BYTE, GL_UNSIGNED_BYTE, GL_SHORT, GL_UNSIGNED_SHORT,
                                          GL_INT,  GL_UNSIGNED_INT,  GL_FLOAT, GL_DOUBLE};
// A square from 1 to 7 in a cell of 8 units, in the order of a triangle fan.
constexpr values corners{{{1, 1, 0, 1}, {7, 1, 0, 1}, {7, 7, 0, 1}, {1, 7, 0, 1}}};
constexpr values fractions{{{1, 0, 0, 1}, {0, 1, 0.25, 0.5}, {0.25, 0.5, 1, 1}, {1, 1, 0, 0.75}}};

// Adds the bytes of one component to the end of `out`, whatever their alignment there.
template <class T>
void append_as(bytes& out, double value, bool normalized) {
  // A fraction becomes a share of the type's greatest value: 0.5 as GLubyte is 127.5, cut to 127.
  // Floating types keep the fraction itself.
  if (normalized && std::numeric_limits<T>::is_integer) value *= std::numeric_limits<T>::max();
  // A negative number has no defined conversion to an unsigned type, so it is raised to 0 first.
  const auto converted = static_cast<T>(std::max<double>(value, std::numeric_limits<T>::lowest()));
  out.resize(out.size() + sizeof converted);
  std::memcpy(&out[out.size() - sizeof converted], &converted, sizeof converted);
}

// Four elements encoded as one GL type. The arrays point into `data`, so the object has to outlive
// the draws that read from client memory.
struct test_array {
  GLint size;
  GLenum type;
  GLsizei stride = 0;
  bytes data{};

  test_array(const values& elements, GLint components, GLenum gl_type, bool normalized, int padding)
      : size(components), type(gl_type) {
    constexpr std::array appenders{append_as<GLbyte>, append_as<GLubyte>, append_as<GLshort>, append_as<GLushort>,
                                   append_as<GLint>,  append_as<GLuint>,  append_as<GLfloat>};
    // GL_DOUBLE does not follow GL_FLOAT directly and cannot index the table.
    const auto append = type == GL_DOUBLE ? append_as<GLdouble> : appenders.at(type - GL_BYTE);
    for (const auto& element : elements) {
      // Padding goes between elements and not before the first, so that the data begins at byte 0.
      data.resize(data.size() + (data.empty() ? 0 : padding));
      for (int k = 0; k < (size == GL_BGRA ? 4 : size); ++k) append(data, element[k], normalized);
    }
    // The last element has no padding after it, so it is added here before dividing. Two floats
    // with 8 bytes of padding give 56 + 8 = 64 bytes and a stride of 16; three bytes give an odd
    // stride of 11.
    if (padding != 0) stride = static_cast<GLsizei>(data.size() + padding) / 4;
  }

  // The pointer argument, with the data put behind 8 bytes of a new buffer if so asked.
  const void* place(bool in_buffer) const {
    GLuint buffer = 0;
    if (in_buffer) glGenBuffers(1, &buffer);
    // The binding is left for the caller's pointer call: the new buffer makes the result an
    // offset, and 0 makes it an address.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (!in_buffer) return data.data();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size()) + 8, nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 8, static_cast<GLsizeiptr>(data.size()), data.data());
    return reinterpret_cast<const void*>(8);
  }
};

// The order counts. draw_each_layout takes a number of roads from the front, and compares with
// through_a_list to pick out the last ones.
enum road { arrays_alone, elements_alone, after_a_pending_block, through_a_list, element_by_element, road_count };

// In a cell of 8 x 8 units, of 16 x 16.
void draw_in_cell(int cell, int way) {
  glLoadIdentity();
  glOrtho(0, scene_size, 0, scene_size, -1, 1);
  glTranslatef(static_cast<float>(cell % 16 * 8), static_cast<float>(cell / 16 * 8), 0);  // NOLINT(*-integer-division)

  // The two triangles cover the same square as the fan of glDrawArrays, so the roads should draw
  // alike.
  constexpr std::array<GLushort, 6> indices{0, 1, 2, 0, 2, 3};
  if (way == element_by_element) {
    glBegin(GL_TRIANGLES);
    for (const GLushort index : indices) glArrayElement(index);
    return glEnd();
  }
  // Something drawn outside the scene, to come before the arrays. Even in the last column, 120
  // units to the right, it ends at -79.
  if (way == after_a_pending_block) glRectf(-200, -200, -199, -199);
  if (way == through_a_list) glNewList(1, GL_COMPILE_AND_EXECUTE);
  if (way == arrays_alone) {
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  } else {
    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_SHORT, indices.data());
  }
  if (way == through_a_list) glEndList();
}

// Draws with each type, size and layout in turn; `describe` sets the array up, or says that GL has no such array.
template <class Describe>
void draw_each_layout(const values& elements, bool normalized, std::initializer_list<GLint> sizes, int roads,
                      Describe describe) {
  // For the scenes that test another array. The one that tests positions replaces this pointer in
  // `describe`.
  const test_array positions{corners, 2, GL_FLOAT, false, 0};
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, positions.place(false));
  int cell = 0;
  for (const GLenum type : all_types) {
    for (const GLint size : sizes) {
      if (size == GL_BGRA && type != GL_UNSIGNED_BYTE) continue;
      // The first half of the ways reads client memory and the second half buffers. With 5 roads,
      // way 7 is road 2 from a buffer.
      for (int way = 0; way < 2 * roads; ++way) {
        if (size == GL_BGRA && way % roads >= through_a_list) continue;  // there the driver forgets to swap the bytes
        // Ten ways and a period of three shift the padding from one size to the next: cells 0 to 9
        // pad ways 0, 3, 6 and 9, and cells 10 to 19 pad ways 2, 5 and 8.
        const test_array array{elements, size, type, normalized, cell % 3 == 0 ? 8 : 0};
        // A refused array does not use up a cell, so the grid has no gaps.
        if (describe(array, array.place(way >= roads))) draw_in_cell(cell++, way % roads);
      }
    }
  }
}

SCENE(vertex_arrays_of_each_layout) {
  draw_each_layout(corners, false, {2, 3, 4}, road_count, [](const test_array& array, const void* pointer) {
    // GL takes positions as shorts, ints, floats and doubles only.
    if (array.type != GL_SHORT && array.type != GL_INT && array.type < GL_FLOAT) return false;
    glVertexPointer(array.size, array.type, array.stride, pointer);
    return true;
  });
}

SCENE(colour_arrays_of_each_layout) {
  glEnableClientState(GL_COLOR_ARRAY);
  draw_each_layout(fractions, true, {3, 4}, road_count, [](const test_array& array, const void* pointer) {
    glColorPointer(array.size, array.type, array.stride, pointer);
    return true;
  });
}

SCENE(bgra_and_secondary_colour_arrays) {
  glEnable(GL_COLOR_SUM);
  glColor3f(0.1F, 0, 0.2F);
  glEnableClientState(GL_SECONDARY_COLOR_ARRAY);
  // As GL_BGRA the first component is blue: vertex 0, stored as 1, 0, 0, 1, adds blue, where size
  // 3 adds red.
  draw_each_layout(fractions, true, {3, GL_BGRA}, road_count, [](const test_array& array, const void* pointer) {
    glSecondaryColorPointer(array.size, array.type, array.stride, pointer);
    return true;
  });
}

SCENE(integer_normals_are_fractions) {
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnableClientState(GL_NORMAL_ARRAY);
  // glOrtho turns z round, so these negative ones face light 0, which shines along z by default.
  // The normals are not rescaled, and their z alone gives the diffuse light: 1, 0.5, 0.25 and
  // 0.75.
  constexpr values normals{{{0, 0, -1, 0}, {0.5, 0, -0.5, 0}, {0, 0.75, -0.25, 0}, {0, 0, -0.75, 0}}};
  draw_each_layout(normals, true, {3}, road_count, [](const test_array& array, const void* pointer) {
    // The unsigned types lie at odd distances from GL_BYTE, and GL has no normals of them.
    if (array.type < GL_FLOAT && (array.type - GL_BYTE) % 2 == 1) return false;
    glNormalPointer(array.type, array.stride, pointer);
    return true;
  });
}

SCENE(fog_coordinate_arrays) {
  glEnable(GL_FOG);
  // Takes the fog from the array and not from the depth, which is the same for the whole square.
  glFogi(GL_FOG_COORD_SRC, GL_FOG_COORD);
  glEnableClientState(GL_FOG_COORD_ARRAY);
  draw_each_layout(fractions, false, {1}, road_count, [](const test_array& array, const void* pointer) {
    if (array.type < GL_FLOAT) return false;
    glFogCoordPointer(array.type, array.stride, pointer);
    return true;
  });
}

void use_program(const char* vertex_text) {
  const char* fragment_text = "varying vec4 c; void main() { gl_FragColor = c; }";
  const GLuint program = glCreateProgram();
  for (const auto& [stage, text] : {std::pair{GL_VERTEX_SHADER, vertex_text}, {GL_FRAGMENT_SHADER, fragment_text}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  // A location takes effect at the next link, so this has to come before glLinkProgram. A program
  // without `tint` is not affected.
  glBindAttribLocation(program, 5, "tint");
  glLinkProgram(program);
  glUseProgram(program);
}

void use_tinting_program() {
  use_program("attribute vec4 tint; varying vec4 c; void main() { c = tint; gl_Position = ftransform(); }");
  glEnableVertexAttribArray(5);
}

SCENE(texture_coordinate_arrays_of_each_layout) {
  // Turns coordinates into colours that can be told apart: 7 gives 0.975 and 0 gives 0.1.
  // Components an array leaves out show as well, as q is then 1 and gives 0.225.
  use_program("varying vec4 c; void main() { c = gl_MultiTexCoord2 / 8.0 + 0.1; gl_Position = ftransform(); }");
  // Unit 2 stays selected for the pointer calls in the lambda, and matches gl_MultiTexCoord2.
  glClientActiveTexture(GL_TEXTURE2);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  constexpr values coordinates{{{0, 7, 1, 2}, {7, 0, 2, 7}, {3, 3, 7, 4}, {5, 1, 0, 6}}};
  draw_each_layout(coordinates, false, {1, 2, 3, 4}, road_count, [](const test_array& array, const void* pointer) {
    if (array.type != GL_SHORT && array.type != GL_INT && array.type < GL_FLOAT) return false;
    glTexCoordPointer(array.size, array.type, array.stride, pointer);
    return true;
  });
}

// The layer's glArrayElement reads the fixed-function arrays alone.
SCENE(generic_arrays_of_each_layout) {
  use_tinting_program();
  // element_by_element serves as the number of roads here, which leaves out that road itself.
  draw_each_layout(fractions, true, {1, 3, 4, GL_BGRA}, element_by_element,
                   [](const test_array& array, const void* pointer) {
                     glVertexAttribPointer(5, array.size, array.type, GL_TRUE, array.stride, pointer);
                     return true;
                   });
}

// Two squares: one in vertices 0 to 3 and one from `far` on, coloured by a generic attribute.
void draw_with_large_indices(GLenum vertex_type) {
  // Too large for 16 bits, so an index cut short would fetch another vertex.
  constexpr GLuint far = 200001;
  use_tinting_program();
  test_array positions{corners, 2, vertex_type, false, 0};
  test_array tints{fractions, 4, GL_UNSIGNED_BYTE, true, 0};
  for (bytes* data : {&positions.data, &tints.data}) {
    // A copy, because the vector cannot insert a range of its own elements. Its size over 4 is the
    // bytes of one vertex; zeros fill the gap, and the same four vertices follow again from `far`.
    const bytes near = *data;
    data->resize(near.size() / 4 * far);
    data->insert(data->end(), near.begin(), near.end());
  }
  // Adds blue to the red of vertex `far`, so that it differs from vertex 0.
  tints.data[far * 4 + 2] = 255;
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, vertex_type, 0, positions.place(true));
  glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, tints.place(false));

  // The first triangle uses far vertices only. The second mixes in 3 and 2, which complete the
  // same square, so that six indices span the whole range from 2 to far + 2.
  constexpr std::array<GLuint, 6> indices{far, far + 1, far + 2, 3, far, 2};
  GLuint element_buffer = 0;
  glGenBuffers(1, &element_buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, element_buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices.data(), GL_STATIC_DRAW);

  glOrtho(0, 24, 0, 16, -1, 1);
  for (const bool listed : {false, true}) {
    if (listed) glNewList(1, GL_COMPILE_AND_EXECUTE);
    glDrawArrays(GL_TRIANGLE_FAN, far, 4);
    glTranslatef(8, 0, 0);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    glTranslatef(8, 0, 0);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    // Back to the first column and up one row. The list is also executed while it is compiled, so
    // its translations move the matrix too.
    glTranslatef(-16, 8, 0);
    if (listed) glEndList();
  }
}

const bool large_indices_added = add_scenes({
    {"large_indices", [] { draw_with_large_indices(GL_FLOAT); }},
    {"large_indices_into_converted_arrays", [] { draw_with_large_indices(GL_DOUBLE); }},
});

SCENE(interleaved_arrays) {
  // 8 + 4 + 12 bytes without gaps, as GL_T2F_C4UB_V3F lays them out.
  struct element {
    std::array<GLfloat, 2> texcoord;
    std::array<GLubyte, 4> color;
    std::array<GLfloat, 3> position;
  };
  const std::array<element, 3> triangle{{{{}, {255, 0, 0, 255}, {-0.9F, -0.9F, 0}},
                                         {{}, {0, 255, 0, 255}, {0.9F, -0.9F, 0}},
                                         {{}, {0, 0, 255, 255}, {0, 0.9F, 0}}}};
  glInterleavedArrays(GL_T2F_C4UB_V3F, 0, triangle.data());
  glDrawArrays(GL_TRIANGLES, 0, 3);

  glBindBuffer(GL_ARRAY_BUFFER, 1);
  // The buffer starts at the first colour, leaving out 8 bytes of texture coordinates. At a stride
  // of 24 the last element starts at byte 48 and ends at 64, just the size of the buffer.
  glBufferData(GL_ARRAY_BUFFER, sizeof triangle - 8, triangle[0].color.data(), GL_STATIC_DRAW);
  glInterleavedArrays(GL_C4UB_V3F, sizeof(element), nullptr);
  // Draws the second triangle smaller and upside down, so that it can be told from the first.
  glScalef(-0.4F, -0.4F, 1);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Double positions are converted, and under a vertex array object the result is kept.
SCENE(converted_arrays_follow_every_change_of_their_buffer) {
  const test_array positions{corners, 2, GL_DOUBLE, false, 0};
  const test_array colors{fractions, 4, GL_UNSIGNED_BYTE, true, 0};
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(2, GL_DOUBLE, 0, positions.place(true));
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.place(true));
  GLint color_buffer = 0;
  // The last call of `place` left the colour buffer bound, which gives its name for the changes
  // below.
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &color_buffer);

  int cell = 0;
  const auto draw_after = [&](auto change) {
    // The change is made with the object unbound and through another target, so neither the object
    // nor GL_ARRAY_BUFFER is involved in it.
    glBindVertexArray(0);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, color_buffer);
    change();
    // Left bound, the buffer would receive the pixels of any later glReadPixels.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glBindVertexArray(vao);
    draw_in_cell(cell++, arrays_alone);
    draw_in_cell(cell++, through_a_list);
  };
  draw_after([] {});
  // The colours start at byte 8, so this turns vertices 0 and 1 grey and leaves the others.
  draw_after([] { glBufferSubData(GL_PIXEL_PACK_BUFFER, 8, 8, bytes(8, 90).data()); });
  // New storage of the same 8 + 16 bytes, which changes the four colours at once.
  draw_after([] { glBufferData(GL_PIXEL_PACK_BUFFER, 24, bytes(24, 200).data(), GL_STATIC_DRAW); });
  draw_after([] {
    // Ten bytes reach past the 8 in front to the red and green of vertex 0 only, making it 255,
    // 255, 200, 200.
    std::memset(glMapBuffer(GL_PIXEL_PACK_BUFFER, GL_READ_WRITE), 255, 10);
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
  });
  // Six pixels of 4 bytes fill the buffer from its start. The first two go to the bytes in front,
  // and pixels 2 to 5 become the colours of vertices 0 to 3.
  draw_after([] { glReadPixels(0, 2, 6, 1, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); });
}

enum recording { at_once, after_a_block, in_a_list, in_batch_mode, recording_count };

// The layer knows the hint, desktop GL refuses it and goes on as before.
void set_batch_mode(bool on) {
  glHint(GL_BATCH_HINT_TARNO, on ? 1 : 0);
  glGetError();
}

// Each way of drawing puts its points in a row of its own, and every bad call in the middle.
void draw_in_row(recording way, const std::function<void()>& draw) {
  // Below the view, as the callers move their drawing sideways only. Under the program with `at`,
  // its corners fall on one point and cover nothing.
  if (way == after_a_block) glRectf(-2, -2, -1.9F, -1.9F);
  if (way == in_a_list) glNewList(1, GL_COMPILE);
  if (way == in_batch_mode) set_batch_mode(true);
  draw();
  // The list is only compiled while `draw` runs, and draws here.
  if (way == in_a_list) glEndList(), glCallList(1);
  if (way == in_batch_mode) set_batch_mode(false);
  glFlush();
}

// A program may make its positions from uniforms alone, and then draws as many vertices as it is asked to.
SCENE(draws_without_arrays_under_a_program) {
  const GLuint program =
      make_program("uniform vec2 at; void main() { gl_Position = vec4(at, 0.0, 1.0); gl_PointSize = 8.0; }",
                   "void main() { gl_FragColor = vec4(1.0, 0.5, 0.25, 1.0); }");
  glUseProgram(program);
  // Without this GL ignores gl_PointSize and the points have the fixed size.
  glEnable(GL_VERTEX_PROGRAM_POINT_SIZE);
  const GLint at = glGetUniformLocation(program, "at");
  constexpr GLushort index = 0;
  for (int way = 0; way < recording_count; ++way) {
    // The four ways get rows at -0.75, -0.25, 0.25 and 0.75, with arrays on the left and elements
    // on the right.
    const float y = -0.75F + 0.5F * static_cast<float>(way);
    glUniform2f(at, -0.5F, y);
    draw_in_row(static_cast<recording>(way), [] { glDrawArrays(GL_POINTS, 0, 1); });
    glUniform2f(at, 0.5F, y);
    draw_in_row(static_cast<recording>(way), [&] { glDrawElements(GL_POINTS, 1, GL_UNSIGNED_SHORT, &index); });
  }
}

// A bad count anywhere draws none of them. The good draws show that each way draws at all.
SCENE(multiple_draws_check_every_count_first) {
  glEnableClientState(GL_VERTEX_ARRAY);
  std::array<GLfloat, 16> strips{};
  // Set once, while the loop below writes new corners into the same memory for each way.
  glVertexPointer(2, GL_FLOAT, 0, strips.data());
  constexpr std::array<GLint, 2> firsts{0, 4};
  constexpr std::array<GLushort, 4> left{0, 1, 2, 3}, right{4, 5, 6, 7};
  const std::array<const void*, 2> indices{left.data(), right.data()};
  for (int way = 0; way < recording_count; ++way) {
    const float y = -1 + 0.5F * static_cast<float>(way);
    for (int strip = 0; strip < 2; ++strip) {
      const float x = static_cast<float>(strip) * 0.5F - 1;
      const std::array<GLfloat, 8> strip_corners{x, y, x + 0.2F, y, x, y + 0.2F, x + 0.2F, y + 0.2F};
      std::copy(strip_corners.begin(), strip_corners.end(), strips.begin() + 8 * strip);
    }
    // With -1 the first strip must not appear either, although its own count of 4 is good. Its
    // colour would have no green, unlike that of the good draws.
    for (const GLsizei last : {-1, 4}) {
      const std::array<GLsizei, 2> counts{4, last};
      glColor3f(1, last < 0 ? 0 : 1, 0.5F);
      // A list gives its errors when it runs, where the last call's outcome is no longer to be had.
      const auto report_error = [way] {
        if (way != in_a_list) report_number(glGetError());
      };
      draw_in_row(static_cast<recording>(way), [&] {
        glMultiDrawArrays(GL_TRIANGLE_STRIP, firsts.data(), counts.data(), 2);
        report_error();
      });
      glTranslatef(0.25F, 0, 0);
      draw_in_row(static_cast<recording>(way), [&] {
        glMultiDrawElements(GL_TRIANGLE_STRIP, counts.data(), GL_UNSIGNED_SHORT, indices.data(), 2);
        report_error();
      });
      // The bad draws stand at shifts of 0 and 0.25 and the good ones at 1 and 1.25, so the left
      // half of the scene should stay empty.
      glTranslatef(0.75F, 0, 0);
    }
    glLoadIdentity();
  }
}

}  // namespace
}  // namespace tarno
