// glLockArraysEXT and glUnlockArraysEXT: their state, their errors, and that the arrays draw as they would unlocked.
#include <array>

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
  glOrtho(0, 8, 0, 2, -1, 1);
  for (const bool locked : {true, false}) {
    glPushMatrix();
    if (locked) glLockArraysEXT(1, 4);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
    glTranslatef(1, 0, 0);
    glDrawElements(GL_TRIANGLE_STRIP, 6, GL_UNSIGNED_SHORT, strip.data());
    glTranslatef(1, 0, 0);
    glDrawElements(GL_TRIANGLE_STRIP, 6, GL_UNSIGNED_INT, wide_strip.data());
    glTranslatef(1, 0, 0);
    glBegin(GL_TRIANGLE_STRIP);
    for (const GLushort index : strip) glArrayElement(index);
    glEnd();
    if (locked) glUnlockArraysEXT();
    glPopMatrix();
    glTranslatef(4, 0, 0);
  }
}

const bool drawing_added =
    add_scenes_in_every_recording_mode({{"locked_arrays_draw_as_unlocked", draw_locked_and_unlocked}});

}  // namespace
}  // namespace tarno
