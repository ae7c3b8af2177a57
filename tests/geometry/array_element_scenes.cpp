// glArrayElement on arrays of the formats that are read quickly and of those that are converted, and with the arrays
// changing between calls.
#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tests/geometry/random_elements.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

// Four vertices of a strip in a unit square, as each type holds them; colours and the rest as fractions.
struct element_data {
  // The elements run bottom left, bottom right, top left, top right. z and w are stored too, so a
  // stride of 16 bytes lets sizes 2, 3 and 4 read the same corners.
  std::array<GLfloat, 16> positions{0.1F, 0.1F, 0, 1, 0.9F, 0.1F, 0, 1, 0.1F, 0.9F, 0, 1, 0.9F, 0.9F, 0, 1};
  std::array<GLdouble, 16> double_positions{0.1, 0.1, 0, 1, 0.9, 0.1, 0, 1, 0.1, 0.9, 0, 1, 0.9, 0.9, 0, 1};
  // These fill the cell from 0 to 1, whereas the float positions stay 0.1 inside it, so a switch
  // between the two shows.
  std::array<GLshort, 8> short_positions{0, 0, 1, 0, 0, 1, 1, 1};
  std::array<GLubyte, 16> bytes{255, 0, 0, 255, 0, 255, 64, 128, 32, 64, 255, 255, 200, 200, 0, 64};
  std::array<GLfloat, 16> floats{1, 0, 0, 1, 0, 1, 0.25F, 0.5F, 0.125F, 0.25F, 1, 1, 0.75F, 0.75F, 0, 0.25F};
  // The same fractions as in `floats`, times 32767: 0.25 becomes 8192 and 0.75 becomes 24575.
  std::array<GLshort, 16> shorts{32767, 0,    0,     32767, 0,     32767, 8192, 16384,
                                 4096,  8192, 32767, 32767, 24575, 24575, 0,    8192};
  std::array<GLdouble, 16> doubles{1, 0, 0, 1, 0, 1, 0.25, 0.5, 0.125, 0.25, 1, 1, 0.75, 0.75, 0, 0.25};
  // Three floats and four colour bytes in each element, and the same the other way round.
  std::array<GLubyte, 64> padded{};
  // Four colour bytes and then three floats is the layout of GL_C4UB_V3F, 16 bytes an element.
  std::array<GLubyte, 64> color_first{};
  // Unit vectors, as 0.6 and 0.8 squared add up to 1. The shorts below are the same times 32767:
  // 19660 for 0.6 and 26214 for 0.8.
  std::array<GLfloat, 12> normals{0, 0, 1, 0.6F, 0, 0.8F, 0, 0.6F, 0.8F, -0.6F, 0, 0.8F};
  std::array<GLshort, 12> short_normals{0, 0, 32767, 19660, 0, 26214, 0, 19660, 26214, -19660, 0, 26214};

  // The body copies from `positions` and `bytes`, whose initialisers have run by then. Element 1
  // of `padded` has its position in bytes 16 to 27 and its colour in bytes 28 to 31.
  element_data() {
    for (int i = 0; i < 4; ++i) {
      std::memcpy(&padded[16 * i], &positions[4 * i], 3 * sizeof(GLfloat));
      std::memcpy(&padded[16 * i + 12], &bytes[4 * i], 4);
      // The colours go in backwards: element 0 gets 200, 200, 0, 64, which is element 3's in
      // `padded`. The positions keep their order, so the two arrays draw the same shape in
      // different colours.
      std::memcpy(&color_first[16 * i], &bytes[4 * (3 - i)], 4);
      std::memcpy(&color_first[16 * i + 4], &positions[4 * i], 3 * sizeof(GLfloat));
    }
  }
};

// Two textures that vary smoothly, so that coordinates show without an edge of a texel.
void use_ramp_textures() {
  // The second ramp goes no higher than 64, since unit 1 adds it to the result of unit 0 and
  // brighter texels would soon saturate.
  const std::array<std::array<GLubyte, 16>, 2> ramps{
      {{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255},
       {0, 0, 0, 255, 64, 0, 64, 255, 0, 64, 64, 255, 64, 64, 0, 255}}};
  for (int unit = 0; unit < 2; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only level 0 is given, and GL's default minifying filter wants mipmaps, without which the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, ramps[unit].data());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, unit == 0 ? GL_MODULATE : GL_ADD);
  }
  glActiveTexture(GL_TEXTURE0);
}

// Selects the client unit for the two calls that depend on it and then goes back to unit 0. With a
// buffer bound to GL_ARRAY_BUFFER, `pointer` would be an offset into it.
void texcoord_pointer(GLenum unit, GLint size, GLenum type, GLsizei stride, const void* pointer) {
  glClientActiveTexture(unit);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(size, type, stride, pointer);
  glClientActiveTexture(GL_TEXTURE0);
}

// A strip of the four elements in a cell of a grid of 8 x 8, then the current values it leaves.
void draw_elements_in_cell(int cell) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glOrtho(0, 8, 0, 8, -1, 1);
  // The division drops the remainder to give the row: cell 9 lands in column 1 of row 1.
  glTranslatef(static_cast<float>(cell % 8), static_cast<float>(cell / 8), 0);  // NOLINT(*-integer-division)
  glBegin(GL_TRIANGLE_STRIP);
  for (GLint i = 0; i < 4; ++i) glArrayElement(i);
  glEnd();
  // One array serves the three queries. GL_CURRENT_NORMAL writes three numbers only, so the fourth
  // one reported with it is still the q of the texture coordinates.
  std::array<GLfloat, 4> value{};
  for (const GLenum pname : {GL_CURRENT_COLOR, GL_CURRENT_TEXTURE_COORDS, GL_CURRENT_NORMAL}) {
    glGetFloatv(pname, value.data());
    report_numbers(value, 0.002);
  }
}

// A case sets only what it changes. Whatever it leaves alone carries over from the cases before
// it, so their order is part of the test.
struct format_case {
  const char* name;
  std::function<void(const element_data&)> describe;  // sets the arrays, from the defaults of the scene
};

// Each case changes the formats of the one before it, so that a reader kept from an earlier format draws wrongly.
const std::vector<format_case> format_cases{
    {"float positions of 2, 3 and 4",
     [](const element_data& d) {
       // The stride of four floats steps over the z and w that a size of 2 does not read.
       glVertexPointer(2, GL_FLOAT, 4 * sizeof(GLfloat), d.positions.data());
       glColorPointer(4, GL_UNSIGNED_BYTE, 0, d.bytes.data());
     }},
    {"3 floats", [](const element_data& d) { glVertexPointer(3, GL_FLOAT, 4 * sizeof(GLfloat), d.positions.data()); }},
    {"4 floats", [](const element_data& d) { glVertexPointer(4, GL_FLOAT, 0, d.positions.data()); }},
    {"doubles", [](const element_data& d) { glVertexPointer(4, GL_DOUBLE, 0, d.double_positions.data()); }},
    {"shorts", [](const element_data& d) { glVertexPointer(2, GL_SHORT, 0, d.short_positions.data()); }},
    {"colours of 3 bytes", [](const element_data& d) { glColorPointer(3, GL_UNSIGNED_BYTE, 4, d.bytes.data()); }},
    {"colours of 3 floats", [](const element_data& d) { glColorPointer(3, GL_FLOAT, 16, d.floats.data()); }},
    {"colours of 4 floats", [](const element_data& d) { glColorPointer(4, GL_FLOAT, 0, d.floats.data()); }},
    {"normalised shorts", [](const element_data& d) { glColorPointer(4, GL_SHORT, 0, d.shorts.data()); }},
    {"double colours", [](const element_data& d) { glColorPointer(4, GL_DOUBLE, 0, d.doubles.data()); }},
    {"interleaved with a stride",
     [](const element_data& d) {
       glVertexPointer(3, GL_FLOAT, 16, d.padded.data());
       glColorPointer(4, GL_UNSIGNED_BYTE, 16, d.padded.data() + 12);
     }},
    {"in a buffer object",
     [](const element_data& d) {
       GLuint buffer = 0;
       glGenBuffers(1, &buffer);
       glBindBuffer(GL_ARRAY_BUFFER, buffer);
       glBufferData(GL_ARRAY_BUFFER, sizeof d.padded, d.padded.data(), GL_STATIC_DRAW);
       // With the buffer bound, the pointers are offsets: positions from byte 0 and colours from
       // byte 12 of each 16.
       glVertexPointer(3, GL_FLOAT, 16, nullptr);
       glColorPointer(4, GL_UNSIGNED_BYTE, 16, reinterpret_cast<const void*>(12));  // NOLINT(performance-no-int-to-ptr)
       // The two arrays keep the buffer they were set with. The binding has to go, or the client
       // addresses of the next cases would be taken for offsets.
       glBindBuffer(GL_ARRAY_BUFFER, 0);
     }},
    {"texture coordinates on two units",
     [](const element_data& d) {
       glVertexPointer(4, GL_FLOAT, 0, d.positions.data());
       glColorPointer(4, GL_UNSIGNED_BYTE, 0, d.bytes.data());
       glEnable(GL_TEXTURE_2D);
       glActiveTexture(GL_TEXTURE1);
       glEnable(GL_TEXTURE_2D);
       glActiveTexture(GL_TEXTURE0);
       texcoord_pointer(GL_TEXTURE0, 2, GL_FLOAT, 4 * sizeof(GLfloat), d.floats.data());
       // Starts one float in and packs the pairs tightly, so element i reads floats 2i + 1 and 2i
       // + 2. Element 3 gets numbers 7 and 8, and unit 1 differs from unit 0.
       texcoord_pointer(GL_TEXTURE1, 2, GL_FLOAT, 2 * sizeof(GLfloat), d.floats.data() + 1);
     }},
    {"of 4 floats and of doubles",
     [](const element_data& d) {
       texcoord_pointer(GL_TEXTURE0, 4, GL_FLOAT, 0, d.positions.data());  // q of 1, as mediump divides roughly
       texcoord_pointer(GL_TEXTURE1, 2, GL_DOUBLE, 0, d.doubles.data());
     }},
    {"of 3 floats and shorts",
     [](const element_data& d) {
       // Stride 0 with a size of 3 packs the elements across the groups of four: element 1 starts
       // at float 3 and reads 1, 0, 1. The last one ends at float 11 of 16.
       texcoord_pointer(GL_TEXTURE0, 3, GL_FLOAT, 0, d.floats.data());
       // Integer texture coordinates are not normalised. The four elements read 0, 0, 1 and 0 as
       // s.
       texcoord_pointer(GL_TEXTURE1, 1, GL_SHORT, 0, d.short_positions.data());
     }},
    {"float normals, lit",
     [](const element_data& d) {
       // Unit 0 comes last so that it stays active, as the query of GL_CURRENT_TEXTURE_COORDS
       // reads the active unit.
       for (const GLenum unit : {GL_TEXTURE1, GL_TEXTURE0}) {
         glActiveTexture(unit);
         glDisable(GL_TEXTURE_2D);
       }
       glEnable(GL_LIGHTING);
       glEnable(GL_LIGHT0);
       // Lighting otherwise takes its colours from the material and ignores the colour array.
       glEnable(GL_COLOR_MATERIAL);
       glEnableClientState(GL_NORMAL_ARRAY);
       glNormalPointer(GL_FLOAT, 0, d.normals.data());
     }},
    {"normalised short normals", [](const element_data& d) { glNormalPointer(GL_SHORT, 0, d.short_normals.data()); }},
};

void draw_each_format() {
  // The arrays hold addresses inside `data`, which therefore has to live until the last cell is
  // drawn.
  const element_data data;
  use_ramp_textures();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  int cell = 0;
  for (const format_case& format : format_cases) {
    format.describe(data);
    draw_elements_in_cell(cell++);
  }
}

// Enables, the client attribute stack and vertex array objects change the arrays, each between two calls.
void draw_after_each_change() {
  const element_data data;
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(4, GL_FLOAT, 0, data.positions.data());
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, data.bytes.data());
  int cell = 0;
  draw_elements_in_cell(cell++);

  // Without the array the elements leave the current colour alone, so the whole strip takes the
  // one from glColor3f. Enabling the array again brings back its old pointer, and cell 2 should
  // look like cell 0.
  glDisableClientState(GL_COLOR_ARRAY);
  glColor3f(0.2F, 0.4F, 0.6F);
  draw_elements_in_cell(cell++);
  glEnableClientState(GL_COLOR_ARRAY);
  draw_elements_in_cell(cell++);

  // The push saves both pointers and enables. Cell 3 fills its whole square from the shorts, and
  // after the pop cell 4 has the float positions and byte colours again.
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glColorPointer(4, GL_FLOAT, 0, data.floats.data());
  glVertexPointer(2, GL_SHORT, 0, data.short_positions.data());
  draw_elements_in_cell(cell++);
  glPopClientAttrib();
  draw_elements_in_cell(cell++);

  // Desktop GL takes the arrays of a vertex array object from buffers alone.
  std::array<GLuint, 3> buffers{};
  glGenBuffers(3, buffers.data());
  // Leaves the buffer bound, since the pointer call that follows takes its offset from that
  // binding.
  const auto fill = [&](int buffer, std::span<const GLubyte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffers[buffer]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
  };
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  // A new vertex array object starts with its arrays disabled, whatever was enabled outside it.
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  fill(0, data.padded);
  glVertexPointer(3, GL_FLOAT, 16, nullptr);
  fill(1, {reinterpret_cast<const GLubyte*>(data.floats.data()), sizeof data.floats});
  glColorPointer(3, GL_FLOAT, 16, nullptr);
  draw_elements_in_cell(cell++);
  // Object 0 still has the client arrays from before. That buffer 1 stays bound does not matter,
  // as an array keeps the buffer that was bound when its pointer was set.
  glBindVertexArray(0);
  draw_elements_in_cell(cell++);
  glBindVertexArray(vao);
  fill(2, data.color_first);
  // Sets and enables both arrays in one call, with colours at byte 0 and positions at byte 4. The
  // reversed colours of `color_first` show whether the object's earlier pointers were really
  // replaced.
  glInterleavedArrays(GL_C4UB_V3F, 0, nullptr);
  draw_elements_in_cell(cell++);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The variable exists for its initialiser, which registers the scenes before main runs.
const bool formats_added = add_scenes_in_every_recording_mode({
    {"array_elements_of_each_format", draw_each_format},
    {"array_elements_after_each_change_of_the_arrays", draw_after_each_change},
});

// Outside glBegin/glEnd the element sets the current values alone.
SCENE(array_element_outside_a_block) {
  const element_data data;
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 4 * sizeof(GLfloat), data.positions.data());
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, data.bytes.data());
  glEnableClientState(GL_NORMAL_ARRAY);
  glNormalPointer(GL_FLOAT, 0, data.normals.data());
  // Should leave the colour at about 0, 1, 0.25, 0.5 and the normal at 0.6, 0, 0.8, both from
  // element 1.
  glArrayElement(1);
  report_number(glGetError());
  std::array<GLfloat, 4> value{};
  for (const GLenum pname : {GL_CURRENT_COLOR, GL_CURRENT_NORMAL}) {
    glGetFloatv(pname, value.data());
    report_numbers(value, 0.002);
  }
  // The strip now has one colour, the one that the call outside the block left behind.
  glDisableClientState(GL_COLOR_ARRAY);
  glBegin(GL_TRIANGLE_STRIP);
  for (GLint i = 0; i < 4; ++i) glArrayElement(i);
  glEnd();
  report_number(glGetError());
}

// Directly and in batch mode; array_element_lists_driver_test.cpp holds the same in lists.
std::vector<scene> random_element_scenes() {
  std::vector<scene> scenes;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    const std::string name = "random_array_elements_" + std::to_string(seed);
    // The seed is captured by value, because the scene runs after this loop has ended.
    scenes.push_back({name, [seed] { random_elements{seed}.run(); }});
    scenes.push_back({name + "_in_batch_mode", [seed] {
                        glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
                        glGetError();  // desktop GL has no such hint
                        random_elements{seed}.run();
                        glHint(GL_BATCH_HINT_TARNO, GL_FALSE);
                        glGetError();
                      }});
  }
  return scenes;
}

const bool random_elements_added = add_scenes(random_element_scenes());

}  // namespace
}  // namespace tarno
