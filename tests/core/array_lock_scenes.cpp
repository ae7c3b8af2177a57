// glLockArraysEXT and glUnlockArraysEXT: their state, their errors, and that the arrays draw as they would unlocked.
#include <array>

#include "tests/shaders/test_programs.h"
#include "tests/support/named_call.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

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
  constexpr std::array<GLfloat, 12> positions{0.1F, 0.1F, 0.9F, 0.1F, 0.1F, 0.5F, 0.9F, 0.5F, 0.1F, 0.9F, 0.9F, 0.9F};
  constexpr std::array<GLubyte, 24> colors{255, 0,   0, 255, 0,   255, 0,   255, 0, 0,   255, 255,
                                           255, 255, 0, 255, 255, 0,   255, 255, 0, 255, 255, 255};
  constexpr std::array<GLushort, 6> strip{0, 1, 2, 3, 4, 5};
  constexpr std::array<GLuint, 6> wide_strip{0, 1, 2, 3, 4, 5};
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, positions.data());
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.data());
  glOrtho(0, 10, 0, 2, -1, 1);
  for (const bool locked : {true, false}) {
    glPushMatrix();
    if (locked) glLockArraysEXT(1, 4);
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
  std::array<GLfloat, 20> positions{};
  std::array<GLfloat, 20> texcoords{};
  std::array<GLubyte, 40> colors{};
  std::array<GLubyte, 40> other_colors{};
  for (int k = 0; k < 10; ++k) {
    const auto y = 0.05F + 0.1F * static_cast<float>(k - k % 2) + (k % 2 == 0 ? 0.0F : 0.12F);
    const auto x = k % 2 == 0 ? 0.1F : 0.9F;
    positions[2 * k] = x - (k % 4 == 1 ? 0.3F : 0.0F);
    positions[2 * k + 1] = y;
    texcoords[2 * k] = x;
    texcoords[2 * k + 1] = y;
    for (int c = 0; c < 4; ++c) {
      colors[4 * k + c] = static_cast<GLubyte>(40 + 23 * k + 60 * c);
      other_colors[4 * k + c] = static_cast<GLubyte>(250 - 20 * k - 50 * c);
    }
  }
  constexpr std::array<GLuint, 10> strip{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  constexpr std::array<GLubyte, 16> texels{255, 255, 255, 255, 60, 120, 255, 255, 255, 90, 30, 255, 120, 255, 60, 200};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof positions, positions.data(), GL_STATIC_DRAW);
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
    if (locked) glLockArraysEXT(0, 8);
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
  std::array<GLfloat, 16> positions{};
  for (int k = 0; k < 8; ++k) {
    positions[2 * k] = 0.5F * static_cast<float>(k - k % 2) + (k % 2 == 0 ? 0.1F : 0.9F);
    positions[2 * k + 1] = k % 4 < 2 ? 0.1F : 0.9F;
  }
  constexpr std::array<GLuint, 6> triangles{2, 3, 5, 4, 6, 7};
  glOrtho(0, 4, 0, 1, -1, 1);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, positions.data());
  glLockArraysEXT(2, 6);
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

const bool drawing_added = add_scenes_in_every_recording_mode({
    {"locked_arrays_draw_as_unlocked", draw_locked_and_unlocked},
    {"locked_frame_draws_as_unlocked", draw_locked_frame},
    {"element_draws_between_other_draws", draw_between_other_draws},
});

}  // namespace
}  // namespace tarno
