// Lists of many small blocks, each placed by a matrix of its own: called again, called from another list, and made
// anew in the memory of the lists that went before.
#include "tests/support/scene.h"

namespace tarno {
namespace {

constexpr int columns = 16;
constexpr int rows = 8;  // a list fills the lower half of the picture

void use_cells(int width, int height) {
  glMatrixMode(GL_PROJECTION);
  glOrtho(0, width, 0, height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
}

// A square in each cell, in a colour of its own that `shade` varies.
void draw_placed_squares(int shade = 0, int across = columns, int up = rows, float margin = 0.125F) {
  for (int cell = 0; cell < across * up; ++cell) {
    const int row = cell / across;
    glPushMatrix();
    glTranslatef(static_cast<float>(cell % across), static_cast<float>(row), 0);
    glBegin(GL_QUADS);
    glColor3ub(static_cast<GLubyte>(cell * 37 + shade), static_cast<GLubyte>(cell * 91), static_cast<GLubyte>(shade));
    glVertex2f(margin, margin);
    glVertex2f(1 - margin, margin);
    glVertex2f(1 - margin, 1 - margin);
    glVertex2f(margin, 1 - margin);
    glEnd();
    glPopMatrix();
  }
}

void compile_placed_squares(GLuint list, int shade = 0) {
  glNewList(list, GL_COMPILE);
  draw_placed_squares(shade);
  glEndList();
}

// The second call draws what GLES keeps, in the upper half.
void call_twice(GLuint list) {
  glCallList(list);
  glTranslatef(0, rows, 0);
  glCallList(list);
}

void set_batch_mode(bool on) {
  glHint(GL_BATCH_HINT_TARNO, on ? GL_TRUE : GL_FALSE);
  glGetError();  // which desktop GL refuses
}

const bool placed_blocks_added = add_scenes_in_every_recording_mode({
    {"placed_squares",
     [] {
       use_cells(columns, 2 * rows);
       draw_placed_squares();
     }},
});

const bool placed_lists_added = add_scenes({
    {"placed_list_called_twice",
     [] {
       use_cells(columns, 2 * rows);
       compile_placed_squares(1);
       call_twice(1);
     }},
    {"placed_list_called_twice_in_batch_mode",
     [] {
       use_cells(columns, 2 * rows);
       compile_placed_squares(1);
       set_batch_mode(true);
       call_twice(1);
       set_batch_mode(false);
     }},
    {"placed_list_called_from_a_list",
     [] {
       use_cells(columns, 2 * rows);
       compile_placed_squares(1);
       glNewList(2, GL_COMPILE);
       call_twice(1);
       glEndList();
       glPushMatrix();
       glCallList(2);
       glPopMatrix();
       glCallList(2);  // again, over the first, as GLES keeps it now
     }},
    {"placed_list_made_again_where_lists_went",
     [] {
       // Each round draws in the memory that the round before gave back; the last round's squares cover the others'.
       use_cells(columns, 2 * rows);
       for (int round = 0; round < 3; ++round) {
         compile_placed_squares(1, 60 * round);
         call_twice(1);
         glTranslatef(0, -rows, 0);
         glDeleteLists(1, 1);
       }
     }},
    {"long_placed_list_called_again_and_from_a_list",
     [] {
       // A pixel a block, and more blocks than a walk finds in the caches, in each quarter: called, called again as
       // GLES keeps it, and copied into another list that is called twice in batch mode.
       constexpr int side = 64;
       use_cells(2 * side, 2 * side);
       glNewList(1, GL_COMPILE);
       draw_placed_squares(0, side, side, 0);
       glEndList();
       glNewList(2, GL_COMPILE);
       glCallList(1);
       glEndList();
       glCallList(1);
       glTranslatef(side, 0, 0);
       glCallList(1);
       set_batch_mode(true);
       glTranslatef(-side, side, 0);
       glCallList(2);
       glTranslatef(side, 0, 0);
       glCallList(2);
       set_batch_mode(false);
     }},
    {"long_placed_list_made_again",
     [] {
       // A pixel a block, more blocks than the layer keeps spare when a short chain goes.
       constexpr int side = 128;
       use_cells(side, side);
       for (int round = 0; round < 2; ++round) {
         glNewList(1, GL_COMPILE);
         draw_placed_squares(90 * round, side, side, 0);
         glEndList();
         glCallList(1);
         glDeleteLists(1, 1);
       }
     }},
});

}  // namespace
}  // namespace tarno
