// The scenes reach across the whole API. Here they run as one program that GLES gives little or nothing.
#include <cstdio>

#include "backend/ogles2.h"
#include "tests/support/child_process.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* end_line = "all scenes ran\n";

void run_all_scenes() {
  ASSERT_FALSE(all_scenes().empty());
  for (const auto& entry : all_scenes()) {
    // One scene's row lengths and array pointers don't fit the next one's memory.
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    run_scene(entry.second);
    glPopClientAttrib();
  }
  glFinish();
  std::fputs(end_line, stdout);
}

// The state in which a start-up without the library leaves the backend.
void run_all_scenes_without_backend() {
  ogles2_close();
  backend_handle = nullptr;
  run_all_scenes();
}

std::string warning_of(const std::string& function) { return "ZURUZ: warning, gles_" + function + " is NULL\n"; }

TEST(whole_api, runs_on_the_gles1_paths_and_warns_of_their_functions) {
  const process_result child = run_in_child({"ZURUZ_ES=1"}, [] { run_all_scenes(); });
  EXPECT_THAT(child.out, HasSubstr(end_line));
  for (const char* function : {"glMatrixMode", "glLoadMatrixf", "glLightfv", "glMaterialfv", "glFogfv", "glAlphaFunc",
                               "glPointSize", "glVertexPointer", "glEnableClientState"}) {
    EXPECT_THAT(child.out, HasSubstr(warning_of(function)));
  }
  for (const char* silent_or_found : {"glShadeModel", "glLogicOp", "glClipPlanef", "glClear", "glDrawArrays"}) {
    EXPECT_THAT(child.out, Not(HasSubstr(warning_of(silent_or_found))));
  }
}

TEST(whole_api, runs_without_a_backend_and_warns_once_for_each_call_site) {
  for (const char* version : {"ZURUZ_ES=1", "ZURUZ_ES=2"}) {
    SCOPED_TRACE(version);
    const process_result child = run_in_child({version}, [] { run_all_scenes_without_backend(); });
    EXPECT_THAT(child.out, HasSubstr(end_line));
    for (const char* function : {"glClear", "glDepthFunc", "glFinish"}) {
      EXPECT_EQ(count_occurrences(child.out, warning_of(function)), 1) << function;
    }
  }
}

}  // namespace
}  // namespace tarno
