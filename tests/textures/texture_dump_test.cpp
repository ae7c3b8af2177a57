/*
 * Dumps tiny images to a PPM file and checks both the answer of the dump and what is then on disk:
 * the exact bytes, no file, or someone else's file still as it was. The fixture gives each test a
 * path of its own and removes it afterwards, with the companion file, even when an assertion ends
 * the test early.
 */
#include "textures/texture_dump.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/textures/image_bytes.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;

class texture_dump : public testing::Test {
 protected:
  ~texture_dump() override {
    fs::remove(path);
    fs::remove(other_file);
  }

  bool dump() const { return dump_texture_ppm(tight_view(pixels, 2, 1, bgra8), name, {}); }

  static std::string contents(const std::string& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  // path and other_file are built from name, so it has to be declared before them.
  const GLuint name = 1'000'000'000 + static_cast<GLuint>(getpid());  // tests may run side by side
  const std::string path = "/tmp/tex." + std::to_string(name) + ".ppm";
  const std::string other_file = path + ".other";
  const byte_vector pixels{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
};

TEST_F(texture_dump, writes_rgb_rows_without_padding_over_the_last_dump) {
  // Each row has 3 bytes of colour and the next starts 4 bytes on, so d and h are padding.
  ASSERT_TRUE(dump_texture_ppm({pixels.data(), 1, 2, rgb8, 4}, name, {}));
  EXPECT_EQ(contents(path), "P6 1 2 255\nabcefg");
  // A shorter dump over the longer one: bytes left from the first would show in the contents. The
  // alpha, d, is dropped.
  ASSERT_TRUE(dump_texture_ppm(tight_view(pixels, 1, 1, bgra8), name, {}));
  EXPECT_EQ(contents(path), "P6 1 1 255\ncba");
}

TEST_F(texture_dump, no_pixels_or_no_conversion_means_no_file) {
  EXPECT_FALSE(dump_texture_ppm({nullptr, 1, 1}, name, {}));
  EXPECT_FALSE(dump_texture_ppm({pixels.data(), 1, 1, {GL_R, GL_UNSIGNED_BYTE}}, name, {}));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(texture_dump, leaves_alone_what_someone_put_under_its_name) {
  std::ofstream(other_file) << "precious";
  fs::create_symlink(other_file, path);
  EXPECT_FALSE(dump());
  fs::remove(path);

  // This is a regular file, not a link to follow, yet writing to it would change other_file.
  fs::create_hard_link(other_file, path);
  EXPECT_FALSE(dump());
  fs::remove(path);

  // Nobody reads this FIFO, so a plain blocking open for writing would hang here.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(dump());
  EXPECT_EQ(contents(other_file), "precious");

  fs::rename(other_file, path);
  if (chown(path.c_str(), geteuid() + 1, getegid()) != 0) return;  // only root can give a file away
  EXPECT_FALSE(dump());
  EXPECT_EQ(contents(path), "precious");
}

TEST_F(texture_dump, a_failed_write_is_reported) {
  rlimit usual{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
  const rlimit tiny{4, usual.rlim_max};
  // Going past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write fail with an error. The header alone exceeds 4 bytes.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool written = dump();
  // Put back before the expectation, since a failure message may itself go to a file.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(written);
}

}  // namespace
}  // namespace tarno
