// The demo as its user meets it.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "tests/support/picture.h"
#include "tests/support/process.h"
#include "tests/support/x_server.h"

namespace tarno {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The frame count is a piece of a regular expression: "600" asks for that number, "[1-9][0-9]*"
// for any count above zero.
void expect_clean_end(const process_result& demo, const std::string& frames) {
  EXPECT_EQ(demo.exit_status, 0) << demo.err;
  // The newline before the count keeps 600 from matching the end of 1600. The rates may read
  // "inf", as a division by a time of zero gives.
  EXPECT_THAT(demo.out, ContainsRegex("\n" + frames +
                                      " frames drawn, for a total of [0-9.]+ milliseconds\n"
                                      "Took approximately [0-9.]+ milliseconds per frame\n"
                                      "Avarage FPS: [0-9.inf]+\n"
                                      "Took approximately [0-9.]+ milliseconds per frame \\(with swap\\)\n"
                                      "Avarage FPS \\(with swap\\): [0-9.inf]+\n"));
  EXPECT_THAT(demo.out, Not(HasSubstr("is NULL")));
  EXPECT_THAT(demo.out, EndsWith("ZURUZ: OGLES2 Library and Interface closed\n"));
}

picture load_png(const std::string& path) {
  picture image{0, 0};
  // The flip puts the bottom row first, as OpenGL counts rows, so a larger y is higher in the
  // picture.
  stbi_set_flip_vertically_on_load(1);
  stbi_uc* pixels = stbi_load(path.c_str(), &image.width, &image.height, nullptr, 4);
  // A file that can't be read leaves the bytes empty. The size is computed as size_t, so the
  // product can't overflow an int.
  if (pixels != nullptr) image.bytes.assign(pixels, pixels + std::size_t{4} * image.width * image.height);
  stbi_image_free(pixels);
  return image;
}

// Runs the demo for some frames, and gives its screenshot.
picture last_frame(environment changes, const std::string& frames, const std::string& name) {
  const std::string path = picture{}.save(name);
  // With the file that save made removed, a picture found here later can only be the demo's.
  std::filesystem::remove(path);
  changes.insert(changes.end(), {"TARNO_HOST_FRAMES=" + frames, "TARNO_HOST_SCREENSHOT=" + path});
  const process_result demo = run_program({TARNO_DEMO}, changes);
  expect_clean_end(demo, frames);
  EXPECT_THAT(demo.out, HasSubstr(path));
  return load_png(path);
}

TEST(demo, shows_its_window_and_ends_on_the_close_button) {
  // The server is declared before the process and so outlives it, also when a failed ASSERT leaves
  // the test early.
  const x_server server;
  process demo({TARNO_DEMO}, server.client_environment());
  const std::optional<x_window> window = server.wait_for_window();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->title, "Hello OpenGLES2");
  EXPECT_THAT(window->size, ElementsAre(640, 480));
  EXPECT_THAT(window->min_size, ElementsAre(100, 100));
  EXPECT_THAT(window->max_size, ElementsAre(2048, 2048));
  EXPECT_TRUE(window->takes_close_requests);
  EXPECT_TRUE(server.wait_for_pixel(*window, 490, 240, 0xFF0000));  // the cube's red face

  server.press_close_button(*window);
  // How many frames are drawn before the close depends on timing, so any count above zero will do.
  expect_clean_end(demo.wait(), "[1-9][0-9]*");
}

TEST(demo, ends_in_good_order_on_ctrl_c) {
  const x_server server;
  process demo({TARNO_DEMO}, server.client_environment());
  // The signal is sent once the window exists, so it meets a demo that is already running. It must
  // then end with status 0 instead of being killed.
  ASSERT_TRUE(server.wait_for_window());
  demo.send_signal(SIGINT);
  expect_clean_end(demo.wait(), "[1-9][0-9]*");
}

TEST(demo, stops_by_itself_off_screen) { expect_clean_end(run_program({TARNO_DEMO}, {"DISPLAY"}), "600"); }

TEST(demo, the_screenshot_is_the_last_frame_on_screen_and_off) {
  const picture first = last_frame({"DISPLAY"}, "1", "demo.first");
  // The size is asserted first because the points below are only inside a picture of 640 by 480.
  ASSERT_EQ(first.width, 640);
  ASSERT_EQ(first.height, 480);
  EXPECT_TRUE(same_color(first.at(490, 240), {255, 0, 0, 255}));
  EXPECT_TRUE(same_color(first.at(320, 240), {0, 0, 0, 255}));
  EXPECT_GT(first.at(175, 330)[0], 230);  // the pyramid's red apex is at the top

  // By now the cube has turned far enough to show its orange underside.
  const picture later = last_frame({"DISPLAY"}, "200", "demo.off_screen");
  EXPECT_TRUE(same_color(later.at(480, 140), {255, 128, 0, 255}));
  const x_server server;
  // Both runs stop at frame 200, and their pictures can agree only if the angles follow the frame
  // count and not the clock.
  EXPECT_TRUE(same_picture(last_frame(server.client_environment(), "200", "demo.on_screen"), later));
}

TEST(demo, says_so_and_fails_without_a_driver) {
  // With /dev/null as its vendor file, the EGL loader finds no driver.
  const process_result demo = run_program({TARNO_DEMO}, {"DISPLAY", "__EGL_VENDOR_LIBRARY_FILENAMES=/dev/null"});
  EXPECT_EQ(demo.exit_status, 1);
  EXPECT_THAT(demo.err, HasSubstr("cannot create an OpenGL ES 2.0 context"));
  EXPECT_THAT(demo.out, Not(HasSubstr("frames drawn")));
}

}  // namespace
}  // namespace tarno
