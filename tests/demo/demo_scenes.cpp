/*
 * Adds the demo's scene at four angles to the picture tests, while static objects are initialised,
 * drawing each twice so that leftovers of the first frame would show.
 */
#include "demo/scene.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

const bool demo_frames = [] {
  for (const int degrees : {0, 50, 160, 260}) {
    const auto draw = [angle = static_cast<float>(degrees)] {
      demo_init_gl();
      demo_resize(scene_size, scene_size * 3 / 4);
      demo_draw_scene(angle - 20, 20 - angle);  // nothing of it may be left
      demo_draw_scene(angle, -angle);
    };
    add_scenes({{"turned_by_" + std::to_string(degrees), draw}});
  }
  return true;
}();

}  // namespace
}  // namespace tarno
