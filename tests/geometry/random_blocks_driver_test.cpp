// Whatever the layer joins, reopens, merges or batches, random blocks draw the picture that it draws with all of that
// switched off.
#include "context_state.h"
#include "tests/geometry/random_blocks.h"
#include "tests/support/driver.h"
#include "tests/support/test_main.h"

namespace tarno {
namespace {

// The three numbers are what reaches `configuration`; `name` is only printed when a check fails.
// The two need not agree digit for digit: the row named ZURUZ_BATCH=2 sets `batch` to 0.
struct recording_options {
  const char* name;
  int begin_end;
  int batch;
  int merge_lists;
};

// The settings are written before restart_layer(), so that the layer starts again under them. The
// generator is built anew from `seed` on each call, so two calls with the same seed ask for the
// same blocks and only the settings differ.
picture draw_under(const recording_options& options, unsigned seed, bool listed) {
  configuration.begin_end = options.begin_end;
  configuration.batch = options.batch;
  configuration.merge_lists = options.merge_lists;
  restart_layer();
  random_blocks(seed, false).draw(listed);
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << options.name;
  return read_frame();
}

using random_blocks_test = testing::TestWithParam<unsigned>;

TEST_P(random_blocks_test, draw_as_they_do_with_every_block_drawn_alone) {
  for (const bool listed : {false, true}) {
    const char* road = listed ? ", each stretch from a list called twice" : "";
    const picture expected = draw_under({"ZURUZ_BEGINEND=0 ZURUZ_BATCH=2", 0, 0, 0}, GetParam(), listed);
    // Two blank frames would be equal too, so a reference of one colour ends the test here.
    ASSERT_FALSE(expected.is_one_color());
    for (const recording_options& options : {recording_options{"ZURUZ_BEGINEND=0", 0, 0, 1},
                                             {"ZURUZ_BEGINEND=1", 1, 0, 1},
                                             {"ZURUZ_BEGINEND=2", 2, 0, 1},
                                             {"ZURUZ_BATCH=1", 1, 1, 1},
                                             {"ZURUZ_BATCH=2", 1, 0, 0}}) {
      const picture frame = draw_under(options, GetParam(), listed);
      // The bytes must match exactly, without tolerance; same_picture() only words the message.
      EXPECT_TRUE(frame.bytes == expected.bytes)
          << options.name << road << ": " << same_picture(frame, expected).message() << ", see "
          << frame.save("random_blocks") << " and " << expected.save("random_blocks_expected");
    }
  }
}

// The end of the range is excluded, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(seeds, random_blocks_test, testing::Range(1U, 13U));

}  // namespace
}  // namespace tarno
