/*
 * Compares frames channel by channel with a small tolerance and saves them as PNG files.
 * same_picture walks two pictures of one size together: a pixel that isn't close passes only if
 * its colour in each picture occurs around the same point of the other. Such pixels are counted,
 * and their number may not exceed a share of the area.
 */
#include "tests/support/picture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/png.h"

namespace tarno {
namespace {

constexpr int channel_tolerance = 3;
// A frame of 128 x 128 may have 16384 / 400 = 40 moved pixels, rounded down; a picture under 400
// pixels may have none.
constexpr int pixels_per_moved_edge_pixel = 400;

bool is_close(const rgba& a, const rgba& b) {
  return std::equal(a.begin(), a.end(), b.begin(), [](int x, int y) { return std::abs(x - y) <= channel_tolerance; });
}

// Whether each channel of `color` lies within what `image` has around (x, y). A missing point or line doesn't.
bool occurs_around(const rgba& color, const picture& image, int x, int y) {
  rgba low = image.at(x, y);
  rgba high = low;
  for (int i = 0; i < 9; ++i) {
    // i counts through the 3 x 3 block, so i = 5 is the point at x + 1, y. Clamping repeats border
    // pixels instead of reading outside the picture.
    const rgba neighbour =
        image.at(std::clamp(x + i % 3 - 1, 0, image.width - 1), std::clamp(y + i / 3 - 1, 0, image.height - 1));
    for (int c = 0; c < 4; ++c) {
      low[c] = std::min(low[c], neighbour[c]);
      high[c] = std::max(high[c], neighbour[c]);
    }
  }
  rgba nearest{};
  // The tolerance also applies at the ends of the range: if a channel runs from 10 to 200, then
  // 203 passes and 204 doesn't.
  for (int c = 0; c < 4; ++c) nearest[c] = std::clamp(color[c], low[c], high[c]);
  return is_close(color, nearest);
}

}  // namespace

rgba picture::at(int x, int y) const {
  // The caller keeps x below width, since a larger x would land in the next row.
  const std::uint8_t* pixel = &bytes.at((static_cast<std::size_t>(y) * width + x) * 4);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Compares the bytes with themselves one pixel further on, so equality means that each pixel
// repeats the one before. Needs at least one pixel.
bool picture::is_one_color() const { return std::equal(bytes.begin() + 4, bytes.end(), bytes.begin()); }

std::string picture::save(const std::string& name) const {
  std::filesystem::create_directories(TARNO_PICTURE_DIRECTORY);
  const std::string path = TARNO_PICTURE_DIRECTORY "/" + name + ".png";
  return save_png(path.c_str(), width, height, bytes) ? path : "(not written) " + path;
}

testing::AssertionResult same_color(const rgba& actual, const rgba& expected) {
  if (is_close(actual, expected)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                     << testing::PrintToString(expected);
}

testing::AssertionResult same_picture(const picture& actual, const picture& expected) {
  if (actual.width != expected.width || actual.height != expected.height) {
    return testing::AssertionFailure() << "the sizes differ";
  }
  int moved = 0;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      if (is_close(actual.at(x, y), expected.at(x, y))) continue;
      // Both directions are needed. Where a thin line is missing from `actual`, the background
      // there still occurs in `expected`, but the line's colour doesn't occur in `actual`.
      if (!occurs_around(actual.at(x, y), expected, x, y) || !occurs_around(expected.at(x, y), actual, x, y)) {
        return same_color(actual.at(x, y), expected.at(x, y)) << " at " << x << ", " << y;
      }
      ++moved;
    }
  }
  if (moved <= actual.width * actual.height / pixels_per_moved_edge_pixel) return testing::AssertionSuccess();
  return testing::AssertionFailure() << moved << " pixels differ along edges";
}

}  // namespace tarno
