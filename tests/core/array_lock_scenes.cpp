// glLockArraysEXT and glUnlockArraysEXT: their state, their errors, and that the arrays draw as they would unlocked.
#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "tests/geometry/random_elements.h"
#include "tests/shaders/test_programs.h"
#include "tests/support/named_call.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

// Locks of this many elements, at the least, are drawn from the layer's copy of them, and smaller ones from the client
// arrays: the arrays are padded to hold them.
constexpr GLsizei lock_size = 256;

template <class T, std::size_t N>
std::vector<T> padded(const std::array<T, N>& values, std::size_t size) {
  std::vector<T> all(size);
  std::copy(values.begin(), values.end(), all.begin());
  return all;
}

void report_lock() {
  std::array<GLint, 2> range{-1, -1};
  glGetIntegerv(GL_ARRAY_ELEMENT_LOCK_FIRST_EXT, &range[0]);
  glGetIntegerv(GL_ARRAY_ELEMENT_LOCK_COUNT_EXT, &range[1]);
  report_numbers(range);
  GLfloat first = -1;
  GLboolean count = GL_FALSE;
  glGetFloatv(GL_ARRAY_ELEMENT_LOCK_FIRST_EXT, &first);
  glGetBooleanv(GL_ARRAY_ELEMENT_LOCK_COUNT_EXT, &count);
  report_numbers({static_cast<double>(first), static_cast<double>(count)});
}

// Each call's error, and the lock that it leaves.
SCENE(array_lock_state_and_errors) {
  report_lock();
  for (const named_call& call : {
           CALL(glLockArraysEXT(-1, 4)),
           CALL(glLockArraysEXT(0, 0)),
           CALL(glLockArraysEXT(0, -1)),
           CALL(glUnlockArraysEXT()),
           CALL(glLockArraysEXT(2, 5)),
           CALL(glLockArraysEXT(1, 3)),
           CALL(glLockArraysEXT(-1, 0)),
           CALL(glUnlockArraysEXT()),
           CALL(glUnlockArraysEXT()),
       }) {
    call.make();
    report_number(glGetError());
    report_lock();
  }

  // Between glBegin and glEnd neither changes the lock.
  glBegin(GL_POINTS);
  glLockArraysEXT(0, 3);
  glEnd();
  glGetError();
  report_lock();
  glLockArraysEXT(1, 2);
  glBegin(GL_POINTS);
  glUnlockArraysEXT();
  glEnd();
  glGetError();
  report_lock();

  // A list doesn't keep them: they act while it is compiled.
  glUnlockArraysEXT();
  glNewList(1, GL_COMPILE);
  glLockArraysEXT(3, 4);
  report_number(glGetError());
  glEndList();
  report_lock();
  glUnlockArraysEXT();
  glCallList(1);
  report_lock();

  // The lock is client state of the vertex arrays, and belongs to no vertex array object.
  glLockArraysEXT(5, 6);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glUnlockArraysEXT();
  glLockArraysEXT(7, 8);
  glPopClientAttrib();
  report_lock();
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  report_lock();
  glBindVertexArray(0);
  glUnlockArraysEXT();
  report_number(glGetError());
}

// The same strips and fans drawn by each kind of draw, on the left with the arrays locked, on the right without.
void draw_locked_and_unlocked() {
  constexpr std::size_t elements = 1 + lock_size;
  const std::vector<GLfloat> positions = padded(
      std::array<GLfloat, 12>{0.1F, 0.1F, 0.9F, 0.1F, 0.1F, 0.5F, 0.9F, 0.5F, 0.1F, 0.9F, 0.9F, 0.9F}, 2 * elements);
  const std::vector<GLubyte> colors =
      padded(std::array<GLubyte, 24>{255, 0,   0, 255, 0,   255, 0,   255, 0, 0,   255, 255,
                                     255, 255, 0, 255, 255, 0,   255, 255, 0, 255, 255, 255},
             4 * elements);
  constexpr std::array<GLushort, 6> strip{0, 1, 2, 3, 4, 5};
  constexpr std::array<GLuint, 6> wide_strip{0, 1, 2, 3, 4, 5};
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, positions.data());
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.data());
  glOrtho(0, 10, 0, 2, -1, 1);
  for (const bool locked : {true, false}) {
    glPushMatrix();
    if (locked) glLockArraysEXT(1, lock_size);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
    glTranslatef(1, 0, 0);
    glDrawElements(GL_TRIANGLE_STRIP, 6, GL_UNSIGNED_SHORT, strip.data());
    glTranslatef(1, 0, 0);
    glDrawElements(GL_TRIANGLE_STRIP, 6, GL_UNSIGNED_INT, wide_strip.data());
    glTranslatef(1, 0, 0);
    glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_INT, &wide_strip[1]);  // within the lock
    glTranslatef(1, 0, 0);
    glBegin(GL_TRIANGLE_STRIP);
    for (const GLushort index : strip) glArrayElement(index);
    glEnd();
    if (locked) glUnlockArraysEXT();
    glPopMatrix();
    glTranslatef(5, 0, 0);
  }
}

// A frame of several draws under one lock, textured and coloured, on the bottom row locked and on the top row not: the
// draws from the locked elements, after a new pointer, past the lock, of arrays, from a buffer object and of a generic
// attribute.
void draw_locked_frame() {
  // Elements 0 to 9, of which 8 and 9 lie past the lock.
  constexpr std::size_t elements = lock_size + 2;
  std::vector<GLfloat> positions(2 * elements);
  std::vector<GLfloat> texcoords(2 * elements);
  std::vector<GLubyte> colors(4 * elements);
  std::vector<GLubyte> other_colors(4 * elements);
  const auto place = [](int k) { return k < 8 ? k : lock_size + k - 8; };
  for (int k = 0; k < 10; ++k) {
    const auto y = 0.05F + 0.1F * static_cast<float>(k - k % 2) + (k % 2 == 0 ? 0.0F : 0.12F);
    const auto x = k % 2 == 0 ? 0.1F : 0.9F;
    const auto at = static_cast<std::size_t>(place(k));
    positions[2 * at] = x - (k % 4 == 1 ? 0.3F : 0.0F);
    positions[2 * at + 1] = y;
    texcoords[2 * at] = x;
    texcoords[2 * at + 1] = y;
    for (std::size_t c = 0; c < 4; ++c) {
      colors[4 * at + c] = static_cast<GLubyte>(40 + 23 * k + 60 * static_cast<int>(c));
      other_colors[4 * at + c] = static_cast<GLubyte>(250 - 20 * k - 50 * static_cast<int>(c));
    }
  }
  constexpr std::array<GLuint, 10> strip{0, 1, 2, 3, 4, 5, 6, 7, lock_size, lock_size + 1};
  constexpr std::array<GLubyte, 16> texels{255, 255, 255, 255, 60, 120, 255, 255, 255, 90, 30, 255, 120, 255, 60, 200};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(GLfloat)), positions.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  const GLuint program =
      make_program("attribute vec4 tint; varying vec4 c; void main() { c = tint.bgra; gl_Position = ftransform(); }",
                   "varying vec4 c; void main() { gl_FragColor = c; }", {{5, "tint"}});

  glOrtho(0, 7, 0, 2, -1, 1);
  for (const bool locked : {true, false}) {
    glPushMatrix();
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, positions.data());
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.data());
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texcoords.data());
    if (locked) glLockArraysEXT(0, lock_size);
    glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_INT, &strip[0]);
    glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_INT, &strip[4]);
    glTranslatef(1, 0, 0);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, other_colors.data());
    glDrawElements(GL_TRIANGLE_STRIP, 6, GL_UNSIGNED_INT, &strip[0]);
    glTranslatef(1, 0, 0);
    glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_INT, &strip[6]);  // past the lock
    glTranslatef(1, 0, 0);
    glDrawArrays(GL_TRIANGLE_STRIP, 2, 6);
    glTranslatef(1, 0, 0);
    glBegin(GL_TRIANGLE_STRIP);
    for (int k = 1; k < 7; ++k) glArrayElement(k);
    glEnd();
    glTranslatef(1, 0, 0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glVertexPointer(2, GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDrawElements(GL_TRIANGLE_STRIP, 6, GL_UNSIGNED_INT, &strip[2]);
    glTranslatef(1, 0, 0);
    glVertexPointer(2, GL_FLOAT, 0, positions.data());
    glDisableClientState(GL_COLOR_ARRAY);
    glUseProgram(program);
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors.data());
    glDrawElements(GL_TRIANGLE_STRIP, 8, GL_UNSIGNED_INT, &strip[0]);
    glDisableVertexAttribArray(5);
    glUseProgram(0);
    if (locked) glUnlockArraysEXT();
    glPopMatrix();
    glTranslatef(0, 1, 0);
  }
}

// Under a lock that doesn't start at 0, element draws between draws of other kinds: each reads the locked elements.
void draw_between_other_draws() {
  std::vector<GLfloat> positions(2 * (2 + lock_size));
  for (int k = 0; k < 8; ++k) {
    positions[2 * k] = 0.5F * static_cast<float>(k - k % 2) + (k % 2 == 0 ? 0.1F : 0.9F);
    positions[2 * k + 1] = k % 4 < 2 ? 0.1F : 0.9F;
  }
  constexpr std::array<GLuint, 6> triangles{2, 3, 5, 4, 6, 7};
  glOrtho(0, 4, 0, 1, -1, 1);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, positions.data());
  glLockArraysEXT(2, lock_size);
  glColor3f(0.9F, 0.3F, 0.2F);
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, &triangles[0]);
  glColor3f(0.2F, 0.8F, 0.3F);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, &triangles[3]);
  glColor3f(0.3F, 0.4F, 0.9F);
  glBegin(GL_TRIANGLES);
  for (const int k : {1, 6, 0}) glArrayElement(k);
  glEnd();
  glTranslatef(0, 0.05F, 0);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, triangles.data());
  glUnlockArraysEXT();
}

// An engine's passes over one surface: the positions alone are locked, and each pass fills the colours and texture
// coordinates in place, at the same addresses, enables them after the lock and draws the same indices; the last passes
// are a program's, with a generic attribute, and the colours' again through the attribute stack. The lock starts past
// element 0, so that the indices are lowered.
void draw_passes_over_a_locked_surface(GLsizei locked) {
  constexpr int first = 2;
  constexpr std::size_t elements = first + lock_size;
  std::vector<GLfloat> positions(2 * elements);
  for (int k = first; k < 8; ++k) {
    positions[2 * k] = k % 2 == 0 ? 0.1F : 0.9F;
    positions[2 * k + 1] = 0.1F + 0.26F * static_cast<float>((k - first) / 2);  // NOLINT(*-integer-division)
  }
  constexpr std::array<GLushort, 12> quads{2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6};
  std::vector<GLubyte> colors(4 * elements);
  std::vector<GLfloat> texcoords(2 * elements);
  constexpr std::array<GLubyte, 16> texels{255, 255, 255, 255, 60, 120, 255, 255, 255, 90, 30, 255, 120, 255, 60, 200};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLuint program =
      make_program("attribute vec4 tint; varying vec4 c; void main() { c = tint; gl_Position = ftransform(); }",
                   "varying vec4 c; void main() { gl_FragColor = c; }", {{5, "tint"}});

  glOrtho(0, 7, 0, 1, -1, 1);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, positions.data());
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.data());
  glTexCoordPointer(2, GL_FLOAT, 0, texcoords.data());
  glLockArraysEXT(first, locked);
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t k = 0; k < 4 * 8; ++k) colors[k] = static_cast<GLubyte>(60 + 70 * pass + 13 * k);
    for (std::size_t k = 0; k < 2 * 8; ++k) texcoords[k] = static_cast<float>(pass + k % 3) / 4;
    glEnableClientState(GL_COLOR_ARRAY);
    if (pass == 1) glEnable(GL_TEXTURE_2D);
    if (pass != 0) glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDrawElements(GL_TRIANGLES, 12, GL_UNSIGNED_SHORT, quads.data());
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glTranslatef(1, 0, 0);
  }
  glUseProgram(program);
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors.data());
  glDrawElements(GL_TRIANGLES, 12, GL_UNSIGNED_SHORT, quads.data());

  // A new pointer for the generic array, and a colour array that the attribute stack brings back, are read as they
  // are now, though nothing else changed since the last draw.
  std::vector<GLubyte> others(colors.size());
  std::transform(colors.begin(), colors.end(), others.begin(), [](GLubyte c) { return static_cast<GLubyte>(255 - c); });
  glTranslatef(1, 0, 0);
  glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, others.data());
  glDrawElements(GL_TRIANGLES, 12, GL_UNSIGNED_SHORT, quads.data());
  glDisableVertexAttribArray(5);
  glUseProgram(0);
  glEnableClientState(GL_COLOR_ARRAY);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, others.data());
  glTranslatef(1, 0, 0);
  glDrawElements(GL_TRIANGLES, 12, GL_UNSIGNED_SHORT, quads.data());
  glPopClientAttrib();
  glTranslatef(1, 0, 0);
  glDrawElements(GL_TRIANGLES, 12, GL_UNSIGNED_SHORT, quads.data());
  glDisableClientState(GL_COLOR_ARRAY);
  glUnlockArraysEXT();
}

// A lock taken while a buffer object holds the positions: the draws read them from the buffer, the colours that the
// lock holds as they were, and after a new pointer, the positions from client memory.
void draw_with_positions_in_a_buffer() {
  constexpr std::size_t elements = lock_size + 1;
  std::vector<GLfloat> positions(2 * elements);
  std::vector<GLubyte> colors(4 * elements);
  for (std::size_t k = 0; k < 6; ++k) {
    positions[2 * k] = 0.1F + 0.8F * static_cast<float>(k % 2);
    positions[2 * k + 1] = 0.1F + 0.4F * static_cast<float>(k / 2);  // NOLINT(*-integer-division)
    for (std::size_t c = 0; c < 4; ++c) colors[4 * k + c] = static_cast<GLubyte>(50 + 30 * k + 40 * c);
  }
  constexpr std::array<GLushort, 6> quads{1, 2, 3, 2, 3, 4};
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(GLfloat)), positions.data(),
               GL_STATIC_DRAW);
  glOrtho(0, 3, 0, 1, -1, 1);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.data());
  glLockArraysEXT(1, lock_size);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, quads.data());
  glTranslatef(1, 0, 0);
  glVertexPointer(2, GL_FLOAT, 0, positions.data());
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, quads.data());
  glTranslatef(1, 0, 0);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glVertexPointer(2, GL_FLOAT, 0, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glDrawRangeElements(GL_TRIANGLES, 1, 4, 6, GL_UNSIGNED_SHORT, quads.data());
  glUnlockArraysEXT();
}

const bool drawing_added = add_scenes_in_every_recording_mode({
    {"locked_arrays_draw_as_unlocked", draw_locked_and_unlocked},
    {"locked_frame_draws_as_unlocked", draw_locked_frame},
    {"element_draws_between_other_draws", draw_between_other_draws},
    {"passes_over_a_locked_surface_read_their_own_arrays", [] { draw_passes_over_a_locked_surface(6); }},
    {"a_lock_with_positions_in_a_buffer_draws_as_unlocked", draw_with_positions_in_a_buffer},
    {"passes_over_a_large_locked_surface_read_their_own_arrays", [] { draw_passes_over_a_locked_surface(lock_size); }},
});

// Frames in the shape of a game's renderer, at random. For each surface the positions are set and locked; each pass
// then fills colours and texture coordinates in place, sets pointers and switches arrays on and off after the lock,
// and draws with every kind of draw, mostly within the lock, now and then under a program with a generic attribute.
// Data that the lock holds is never changed while it is locked. Drawn without the locks, the same frame goes the
// general road.
class random_passes {
 public:
  random_passes(unsigned seed, bool locks) : random_(seed), locks_(locks) {}

  void run() {
    set_up();
    for (int surface = 0; surface < 14; ++surface) draw_surface();
    glDisableVertexAttribArray(tint_location);
    glUseProgram(0);
  }

 private:
  static constexpr int elements = lock_size + 8;
  static constexpr GLuint tint_location = 5;
  enum array_name { positions, colors, texcoords0, texcoords1, tint, array_names };

  // Which store each array reads, and whether the lock holds it as far as this program can tell.
  struct tracked_array {
    bool on = false;
    int store = 0;
    bool locked = false;
  };

  int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
  bool chance(int one_in) { return below(one_in) == 0; }
  float fraction() { return static_cast<float>(below(65)) / 64; }

  void set_up() {
    use_two_ramps();
    program_ = make_program(
        "attribute vec4 tint; varying vec4 c;"
        "void main() { c = tint * gl_Color + gl_MultiTexCoord0 * 0.25; gl_Position = ftransform(); }",
        "varying vec4 c; void main() { gl_FragColor = c; }", {{tint_location, "tint"}});
    glOrtho(-1, 1, -1, 1, -1, 1);
    for (int name = 0; name < array_names; ++name) point(static_cast<array_name>(name), 0);  // never a null array
  }

  // A store that no locked array reads may be filled.
  bool may_fill(array_name kind, int store) const {
    for (int name = 0; name < array_names; ++name) {
      const bool same_kind = kind == positions ? name == positions : name != positions;
      if (same_kind && arrays_[name].locked && arrays_[name].store == store) return false;
    }
    return true;
  }

  void fill_positions(int store) {
    const float x = fraction() * 1.6F - 0.8F;
    const float y = fraction() * 1.6F - 0.8F;
    for (int k = 0; k < elements; ++k) {
      position_stores_[store][2 * k] = x + (fraction() - 0.5F) * 0.6F;
      position_stores_[store][2 * k + 1] = y + (fraction() - 0.5F) * 0.6F;
    }
  }
  void fill_colors(int store) {
    for (GLubyte& byte : color_stores_[store]) byte = static_cast<GLubyte>(below(256));
  }
  void fill_texcoords(int store) {
    for (GLfloat& coordinate : texcoord_stores_[store]) coordinate = fraction();
  }

  void point(array_name name, int store) {
    tracked_array& array = arrays_[name];
    array.store = store;
    array.locked = false;
    switch (name) {
      case positions: return glVertexPointer(2, GL_FLOAT, 0, position_stores_[store].data());
      case colors: return glColorPointer(4, GL_UNSIGNED_BYTE, 0, color_stores_[store].data());
      case tint:
        return glVertexAttribPointer(tint_location, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, color_stores_[store].data());
      default:
        glClientActiveTexture(name == texcoords0 ? GL_TEXTURE0 : GL_TEXTURE1);
        glTexCoordPointer(2, GL_FLOAT, 0, texcoord_stores_[store].data());
        glClientActiveTexture(GL_TEXTURE0);
    }
  }

  void switch_array(array_name name, bool on) {
    tracked_array& array = arrays_[name];
    array.on = on;
    array.locked = false;
    if (name == tint) return on ? glEnableVertexAttribArray(tint_location) : glDisableVertexAttribArray(tint_location);
    GLenum client_array = GL_TEXTURE_COORD_ARRAY;
    if (name == positions) client_array = GL_VERTEX_ARRAY;
    if (name == colors) client_array = GL_COLOR_ARRAY;
    glClientActiveTexture(name == texcoords1 ? GL_TEXTURE1 : GL_TEXTURE0);
    on ? glEnableClientState(client_array) : glDisableClientState(client_array);
    glClientActiveTexture(GL_TEXTURE0);
  }

  void draw_surface() {
    const int store = below(2);
    fill_positions(store);
    if (chance(2) || !arrays_[positions].on) {
      point(positions, store);
      if (!arrays_[positions].on) switch_array(positions, true);
    } else {
      fill_positions(arrays_[positions].store);
    }
    if (chance(3)) switch_array(colors, chance(2));
    first_ = below(4);
    count_ = chance(2) ? lock_size + below(elements - lock_size - first_ + 1) : 8 + below(lock_size - 8);
    if (locks_) glLockArraysEXT(first_, count_);
    for (tracked_array& array : arrays_) array.locked = array.on;
    for (int pass = 0; pass < 3; ++pass) draw_pass();
    if (locks_) glUnlockArraysEXT();
    for (tracked_array& array : arrays_) array.locked = false;
  }

  void change() {
    const auto texcoords = static_cast<array_name>(texcoords0 + below(2));
    switch (below(10)) {
      case 0:
      case 1: {  // in place, as the engines do, or into another store
        const int store = chance(3) ? below(3) : arrays_[texcoords].store;
        if (!may_fill(texcoords, store)) return;
        fill_texcoords(store);
        point(texcoords, store);
        if (!arrays_[texcoords].on) switch_array(texcoords, true);
        return;
      }
      case 2:
      case 3: {
        const int store = arrays_[colors].store;
        if (!may_fill(colors, store)) return;
        fill_colors(store);
        if (chance(2)) point(colors, store);
        if (!arrays_[colors].on) switch_array(colors, true);
        return;
      }
      case 4: return switch_array(static_cast<array_name>(colors + below(3)), chance(2));
      case 5: return point(positions, arrays_[positions].store);  // the same address again
      case 6: {
        glActiveTexture(texcoords == texcoords0 ? GL_TEXTURE0 : GL_TEXTURE1);
        (chance(2) ? glEnable : glDisable)(GL_TEXTURE_2D);
        glActiveTexture(GL_TEXTURE0);
        return;
      }
      case 7: {
        const bool on = chance(2);
        program_on_ = on;
        glUseProgram(on ? program_ : 0);
        if (on && !arrays_[tint].on) point(tint, below(2));
        if (arrays_[tint].on != on) switch_array(tint, on);
        return;
      }
      case 8: {
        color_ = {fraction(), fraction(), fraction(), 1};
        return glColor4fv(color_.data());
      }
      default: return glTranslatef((fraction() - 0.5F) / 8, (fraction() - 0.5F) / 8, 0);
    }
  }

  GLuint index() { return static_cast<GLuint>(chance(10) ? below(elements) : first_ + below(count_)); }

  void draw() {
    const GLenum mode = std::array{GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN}[below(3)];
    std::vector<GLuint> indices(3 + below(10));
    for (GLuint& element : indices) element = index();
    const auto count = static_cast<GLsizei>(indices.size());
    switch (below(6)) {
      case 0: {
        const GLint start = chance(8) ? below(4) : first_;
        return glDrawArrays(mode, start, std::min(count, elements - start));
      }
      case 1: {
        const auto [lowest, highest] = std::minmax_element(indices.begin(), indices.end());
        return glDrawRangeElements(mode, *lowest, *highest, count, GL_UNSIGNED_INT, indices.data());
      }
      case 2: {
        if (program_on_) return;  // the layer gives no generic attribute for each vertex
        glBegin(mode);
        for (const GLuint element : indices) glArrayElement(static_cast<GLint>(element));
        return glEnd();
      }
      case 3: {
        const std::vector<GLubyte> bytes(indices.begin(), indices.end());
        return glDrawElements(mode, count, GL_UNSIGNED_BYTE, bytes.data());
      }
      case 4: {
        const std::vector<GLushort> shorts(indices.begin(), indices.end());
        return glDrawElements(mode, count, GL_UNSIGNED_SHORT, shorts.data());
      }
      default: return glDrawElements(mode, count, GL_UNSIGNED_INT, indices.data());
    }
  }

  // GL leaves the current values of the arrays of a draw undefined, and lists of desktop GL change them.
  void draw_pass() {
    for (int left = 1 + below(3); left > 0; --left) change();
    for (int left = 1 + below(2); left > 0; --left) {
      draw();
      glColor4fv(color_.data());
      glMultiTexCoord2f(GL_TEXTURE0, 0.25F, 0.5F);
      glMultiTexCoord2f(GL_TEXTURE1, 0.75F, 0.5F);
    }
  }

  std::mt19937 random_;
  bool locks_;
  GLuint program_ = 0;
  bool program_on_ = false;
  std::array<GLfloat, 4> color_{1, 1, 1, 1};
  GLint first_ = 0;
  GLint count_ = elements;
  std::array<tracked_array, array_names> arrays_{};
  std::array<std::array<GLfloat, 2 * elements>, 2> position_stores_{};
  std::array<std::array<GLubyte, 4 * elements>, 2> color_stores_{};
  std::array<std::array<GLfloat, 2 * elements>, 3> texcoord_stores_{};
};

std::vector<scene> random_pass_scenes() {
  std::vector<scene> scenes;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    for (const bool locks : {true, false}) {
      scenes.push_back({"random_passes_" + std::to_string(seed) + (locks ? "" : "_unlocked"), [seed, locks] {
                          random_passes{seed, locks}.run();
                        }});
    }
  }
  return scenes;
}

const bool random_passes_added = add_scenes_in_every_recording_mode(random_pass_scenes());

}  // namespace
}  // namespace tarno
