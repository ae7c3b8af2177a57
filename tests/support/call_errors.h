// Scenes of calls that may be refused, in each recording mode. A display list raises the error of a call that it holds
// only when it is called, so each call gets a list of its own, and GL errors are read around it.
//
//   void draw_planes(recording mode) { report_number(error_in(mode, [] { glEnable(GL_CLIP_PLANE0 + 6); })); }
//   const bool planes = add_scenes_in_each_mode("clip_planes_past_the_limit", draw_planes);
#pragma once

#include <functional>
#include <string>

#include "tests/support/scene.h"

namespace tarno {

enum class recording { direct, batch, list };

// The error of the call, made directly, in batch mode or from a display list. The layer carries out at once some calls
// that desktop GL compiles, so that a list's error is the first of those at its compilation and at its call.
inline GLenum error_in(recording mode, const std::function<void()>& call) {
  if (mode != recording::list) {
    call();
    return glGetError();
  }
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  call();
  const GLenum compiled = glGetError();
  glEndList();
  glCallList(list);
  const GLenum called = glGetError();
  glDeleteLists(list, 1);
  return compiled != GL_NO_ERROR ? compiled : called;
}

// Adds NAME, NAME_in_batch_mode and NAME_from_a_list. Desktop GL refuses the hint of batch mode, and that error is
// dropped.
inline bool add_scenes_in_each_mode(const std::string& name, void (*draw)(recording),
                                    const char* file = __builtin_FILE()) {
  const auto batched = [draw] {
    glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
    glGetError();
    draw(recording::batch);
    glHint(GL_BATCH_HINT_TARNO, GL_FALSE);
    glGetError();
  };
  return add_scenes({{name, [draw] { draw(recording::direct); }},
                     {name + "_in_batch_mode", batched},
                     {name + "_from_a_list", [draw] { draw(recording::list); }}},
                    file);
}

}  // namespace tarno
