// Scenes, in tests/**/*_scenes.cpp, use the public GL API alone. Each becomes a test, named FILE.SCENE, that draws it
// through the layer on strict GLES 2.0 and through the driver's desktop GL, and compares pictures and reported numbers.
//
//   SCENE(red_square) { glColor3f(1, 0, 0); glRectf(-0.5F, -0.5F, 0.5F, 0.5F); }
//   SCENE(picking) { ...; report_numbers(names); }
//   const bool fog_modes = add_scenes({{"linear", [] { draw_fog(GL_LINEAR); }}, {"exp", [] { draw_fog(GL_EXP); }}});
//   const bool text = add_scenes_in_every_recording_mode({{"text", draw_text}});  // text, text_in_batch_mode, ...
//
// A scene starts on a cleared surface of scene_size x scene_size (RGBA8, depth, stencil), the viewport set and all else
// at its default. It fails if it leaves a GL error, or if it reports nothing and desktop GL's picture is one colour.
// Both pictures go to pictures/ in the build directory on failure, and always with TARNO_KEEP_PICTURES=1.
// Keep helpers in an anonymous namespace: all scene files are linked together.
#pragma once

#include <tarno/gl.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tarno {

inline constexpr int scene_size = 128;

struct scene {
  std::string name;
  std::function<void()> draw;
};

struct reported_number {
  double value;
  double tolerance;
};

// Always true, so that it can initialise a constant.
bool add_scenes(const std::vector<scene>& scenes, const char* file = __builtin_FILE());

// The same, and each again in the layer's batch mode and compiled into a display list that is then called. Desktop GL
// refuses the hint of batch mode, and that error is dropped.
bool add_scenes_in_every_recording_mode(const std::vector<scene>& scenes, const char* file = __builtin_FILE());

void report_number(double value, double tolerance = 0);

template <class Range = std::initializer_list<double>>
void report_numbers(const Range& values, double tolerance = 0) {
  for (const auto& value : values) report_number(static_cast<double>(value), tolerance);
}

// For the programs that run scenes: all of them, each with the name of its file.
std::vector<std::pair<std::string, scene>>& all_scenes();

// Draws the scene on the current context, and gives what it reported.
std::vector<reported_number> run_scene(const scene& drawn);

}  // namespace tarno

#define SCENE(name)                                                                                  \
  static void name##_scene();                                                                        \
  [[maybe_unused]] static const bool name##_is_added = ::tarno::add_scenes({{#name, name##_scene}}); \
  static void name##_scene()
