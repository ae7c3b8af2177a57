/*
 * Turns the picture over and drops alpha, then has stb_image_write save it, which wants the top
 * row first.
 */
#include "platform/png.h"

#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace tarno {

bool save_png(const char* path, int width, int height, std::span<const std::uint8_t> rgba) {
  std::vector<std::uint8_t> rgb;
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      // At width 2, the pixel at x 1, y 1 starts at byte (1 * 2 + 1) * 4 = 12.
      const auto pixel = rgba.subspan((static_cast<std::size_t>(y) * width + x) * 4, 3);
      rgb.insert(rgb.end(), pixel.begin(), pixel.end());
    }
  }
  return stbi_write_png(path, width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace tarno
