// Makes a test of every scene.
#include <cstdlib>
#include <string_view>

#include "tests/support/driver.h"
#include "tests/support/process.h"
#include "tests/support/scene.h"
#include "tests/support/test_main.h"

namespace tarno {
namespace {

// The reference program writes scene_size squared pixels and `expected` has room for frame_size
// squared; if they differed, the numbers after the pixels would be read from the wrong place.
static_assert(scene_size == frame_size);

void expect_same_numbers(const std::vector<reported_number>& actual, std::string_view reference_bytes) {
  std::vector<double> expected(reference_bytes.size() / sizeof(double));
  // Copied rather than cast in place, as the bytes in the string needn't be aligned for double. 24
  // bytes give 3 numbers.
  reference_bytes.copy(reinterpret_cast<char*>(expected.data()), reference_bytes.size());
  ASSERT_EQ(actual.size(), expected.size()) << "counts of reported numbers";
  for (std::size_t i = 0; i < actual.size(); ++i) {
    ASSERT_NEAR(actual[i].value, expected[i], actual[i].tolerance) << "reported number " << i;
  }
}

class scene_test : public testing::Test {
 public:
  scene_test(std::string id, const scene& drawn) : id_(std::move(id)), scene_(drawn) {}

  void TestBody() override {
    // Started first, so that the reference is drawn while this process draws the scene itself.
    process desktop({TARNO_REFERENCE, id_}, {"ASAN_OPTIONS=detect_leaks=0"});
    const std::vector<reported_number> numbers = run_scene(scene_);
    // Fetched before the frame is read, so that the error is the scene's own.
    const GLenum layer_error = glGetError();
    const picture actual = read_frame();
    EXPECT_EQ(layer_error, GLenum{GL_NO_ERROR});
    EXPECT_EQ(driver::glGetError(), GLenum{GL_NO_ERROR}) << "the layer made a call that GLES 2.0 refuses";

    const process_result reference = desktop.wait();
    ASSERT_EQ(reference.exit_status, 0) << reference.err;
    picture expected;
    // Copies at most 4 x 128 x 128 = 65536 bytes; `size` is then where the reported numbers begin.
    const std::size_t size = reference.out.copy(reinterpret_cast<char*>(expected.bytes.data()), expected.bytes.size());
    EXPECT_FALSE(numbers.empty() && expected.is_one_color()) << "the scene shows nothing on desktop GL";
    EXPECT_TRUE(same_picture(actual, expected));
    expect_same_numbers(numbers, std::string_view(reference.out).substr(size));

    // A failed assertion in expect_same_numbers() leaves only that function, so the pictures are
    // still saved. A reference that failed to run ends the test earlier, with no pictures.
    if (HasFailure() || std::getenv("TARNO_KEEP_PICTURES") != nullptr) {
      std::printf("%s\n%s\n", actual.save(id_ + ".layer").c_str(), expected.save(id_ + ".desktop").c_str());
    }
  }

 private:
  std::string id_;
  const scene& scene_;
};

}  // namespace

// Each test refers to its entry in all_scenes() and is created only when it runs, so no scene may
// be added after this: a growing vector would move the entries.
void register_scene_tests() {
  for (const auto& entry : all_scenes()) {
    testing::RegisterTest(
        entry.first.c_str(), entry.second.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
        [&entry]() -> testing::Test* { return new scene_test(entry.first + '.' + entry.second.name, entry.second); });
  }
}

}  // namespace tarno
