// The clip planes at the limit and one past it, which each call refuses and which changes nothing.
#include <array>

#include "tests/support/call_errors.h"

namespace tarno {
namespace {

GLenum plane_at(int index) { return static_cast<GLenum>(GL_CLIP_PLANE0 + index); }

// Desktop GL may have more planes than the layer: each is asked for its own limit.
int plane_limit() {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_CLIP_PLANES, &limit);
  return limit;
}

// The last plane keeps x >= 0 and is on; the refused one would keep x <= -0.5, and the quad then shows nothing.
void planes_at_the_limit(recording mode) {
  static GLenum last = 0;
  static GLenum past = 0;
  last = plane_at(plane_limit() - 1);
  past = plane_at(plane_limit());
  report_number(error_in(mode, [] { glClipPlane(last, std::array<GLdouble, 4>{1, 0, 0, 0}.data()); }));
  report_number(error_in(mode, [] { glClipPlane(past, std::array<GLdouble, 4>{-1, 0, 0, -0.5}.data()); }));
  report_number(error_in(mode, [] { glEnable(last); }));
  report_number(error_in(mode, [] { glEnable(past); }));
  report_number(error_in(mode, [] { glDisable(past); }));
  report_number(error_in(recording::direct, [] { glEnableClientState(past); }));

  for (const GLenum plane : {last, past}) {
    report_number(glIsEnabled(plane));
    report_number(glGetError());
  }
  for (const GLenum plane : {last, past}) {
    std::array<GLdouble, 4> equation{7, 7, 7, 7};
    glGetClipPlane(plane, equation.data());
    report_numbers(equation);
    report_number(glGetError());
  }
  glColor3f(1, 0.5F, 0);
  glRectf(-1, -1, 1, 1);
  glDisable(last);
  glColor3f(0, 0.5F, 1);
  glRectf(-1, -1, 0.5F, -0.5F);
}

const bool added = add_scenes_in_each_mode("clip_planes_at_the_limit_and_one_past", planes_at_the_limit);

}  // namespace
}  // namespace tarno
