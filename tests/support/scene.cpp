/*
 * Holds the list of scenes that the scene files fill while their constants are initialised, and
 * runs one scene at a time, handing over the numbers it reported.
 */
#include "tests/support/scene.h"

#include <filesystem>

namespace tarno {
namespace {

std::vector<reported_number> reported;

}  // namespace

std::vector<std::pair<std::string, scene>>& all_scenes() {
  // Made on first use, because the initialisers of other source files add to it in no fixed order.
  static std::vector<std::pair<std::string, scene>> scenes;
  return scenes;
}

bool add_scenes(const std::vector<scene>& scenes, const char* file) {
  // Only the stem of the path is kept: "tests/fog_scenes.cpp" gives "fog_scenes".
  for (const scene& added : scenes) all_scenes().emplace_back(std::filesystem::path(file).stem(), added);
  return true;
}

bool add_scenes_in_every_recording_mode(const std::vector<scene>& scenes, const char* file) {
  for (const scene& direct : scenes) {
    // The function is copied, since the lambda outlives `scenes`.
    const auto batched = [draw = direct.draw] {
      glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
      glGetError();
      draw();
      glHint(GL_BATCH_HINT_TARNO, GL_FALSE);
      glGetError();
    };
    const auto listed = [draw = direct.draw] {
      glNewList(1, GL_COMPILE);
      draw();
      glEndList();
      glCallList(1);
    };
    add_scenes({direct, {direct.name + "_in_batch_mode", batched}, {direct.name + "_from_a_list", listed}}, file);
  }
  return true;
}

void report_number(double value, double tolerance) { reported.push_back({value, tolerance}); }

std::vector<reported_number> run_scene(const scene& drawn) {
  glViewport(0, 0, scene_size, scene_size);
  drawn.draw();
  // Empties the list too, so the next scene in this process starts with no numbers.
  return std::exchange(reported, {});
}

}  // namespace tarno
