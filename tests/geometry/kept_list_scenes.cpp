// Lists that have been called again, and then left behind by many others that went: they draw as they did.
#include <functional>

#include "tests/support/scene.h"

namespace tarno {
namespace {

constexpr int cells = 16;            // a row and a column of the picture
constexpr int lists_in_a_cell = 12;  // made, of which one stays
constexpr GLuint list_count = cells * cells * lists_in_a_cell;

// One square in its cell, or three bars, which have indices; in a colour of its own.
void make_list(GLuint list) {
  const auto cell = static_cast<int>((list - 1) / lists_in_a_cell);
  const auto x = static_cast<float>(cell % cells);
  const int row = cell / cells;
  const auto y = static_cast<float>(row);
  const int bars = list % 2 == 0 ? 1 : 3;
  glNewList(list, GL_COMPILE);
  glBegin(GL_QUADS);
  for (int bar = 0; bar < bars; ++bar) {
    glColor3ub(static_cast<GLubyte>(list * 37), static_cast<GLubyte>(list * 91), static_cast<GLubyte>(list * 53));
    const float bottom = y + static_cast<float>(1 + 2 * bar) / 8;
    const float top = bars == 1 ? y + 7.0F / 8 : bottom + 1.0F / 8;
    glVertex2f(x + 1.0F / 8, bottom);
    glVertex2f(x + 7.0F / 8, bottom);
    glVertex2f(x + 7.0F / 8, top);
    glVertex2f(x + 1.0F / 8, top);
  }
  glEnd();
  glEndList();
}

// Squares in even cells, bars in odd ones.
bool stays(GLuint list) {
  const auto cell = static_cast<int>((list - 1) / lists_in_a_cell);
  return (list - 1) % lists_in_a_cell == (cell % 2 == 0 ? 5 : 4);
}

// Every list is called twice, so that GLES keeps it, and then most go. `halfway` runs when half of them are made.
void leave_few_lists(const std::function<void()>& halfway = [] {}) {
  glMatrixMode(GL_PROJECTION);
  glOrtho(0, cells, 0, cells, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  for (GLuint list = 1; list <= list_count; ++list) {
    make_list(list);
    glCallList(list);
    glCallList(list);
    if (list == list_count / 2) halfway();
  }
  for (GLuint list = 1; list <= list_count; ++list) {
    if (!stays(list)) glDeleteLists(list, 1);
  }
  glClear(GL_COLOR_BUFFER_BIT);
}

void call_those_that_stay(GLuint first = 1, GLuint last = list_count) {
  for (GLuint list = first; list <= last; ++list) {
    if (stays(list)) glCallList(list);
  }
}

const bool kept_lists_added = add_scenes({
    {"lists_left_behind",
     [] {
       leave_few_lists();
       call_those_that_stay();
     }},
    {"lists_left_behind_in_batch_mode",
     [] {
       leave_few_lists();
       glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
       glGetError();
       call_those_that_stay();
       glHint(GL_BATCH_HINT_TARNO, GL_FALSE);
       glGetError();
     }},
    {"lists_left_behind_called_from_a_list",
     [] {
       // It copies those of the first half, and is kept among the lists that go.
       constexpr GLuint outer = list_count + 1;
       leave_few_lists([] {
         glNewList(outer, GL_COMPILE);
         call_those_that_stay(1, list_count / 2);
         glEndList();
         glCallList(outer);
         glCallList(outer);
       });
       glCallList(outer);
       call_those_that_stay(list_count / 2 + 1);
     }},
});

}  // namespace
}  // namespace tarno
