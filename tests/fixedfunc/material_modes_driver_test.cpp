// The material scenes compare the layer with desktop GL drawing at once and from a list. Here each is drawn in every
// recording mode of the layer, batches included, and must come out as when each block is drawn at its glEnd.
#include "configuration.h"
#include "tests/support/driver.h"
#include "tests/support/scene.h"
#include "tests/support/test_main.h"

namespace tarno {
namespace {

struct recording_options {
  const char* name;
  int begin_end;
  int batch;
};

std::pair<picture, std::vector<reported_number>> draw_under(const recording_options& options, const scene& drawn) {
  configuration.begin_end = options.begin_end;
  configuration.batch = options.batch;
  restart_layer();
  std::vector<reported_number> numbers = run_scene(drawn);
  return {read_frame(), std::move(numbers)};
}

TEST(material_recording, scenes_draw_alike_in_every_recording_mode) {
  int scenes = 0;
  for (const auto& [file, drawn] : all_scenes()) {
    if (file != "material_scenes") continue;
    ++scenes;
    const auto [expected_frame, expected_numbers] = draw_under({"ZURUZ_BEGINEND=0", 0, 0}, drawn);
    for (const recording_options& options :
         {recording_options{"ZURUZ_BEGINEND=1", 1, 0}, {"ZURUZ_BEGINEND=2", 2, 0}, {"ZURUZ_BATCH=1", 1, 1}}) {
      const auto [frame, numbers] = draw_under(options, drawn);
      EXPECT_TRUE(frame.bytes == expected_frame.bytes)
          << drawn.name << ", " << options.name << ": " << same_picture(frame, expected_frame).message();
      ASSERT_EQ(numbers.size(), expected_numbers.size()) << drawn.name << ", " << options.name;
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(numbers[i].value, expected_numbers[i].value) << drawn.name << ", " << options.name << ", " << i;
      }
    }
  }
  EXPECT_GT(scenes, 0);
}

}  // namespace
}  // namespace tarno
