#pragma once

#include <cstdint>
#include <span>

namespace tarno {

// Saves RGBA pixels as glReadPixels gives them, bottom row first. Alpha is left out, as on a screen.
bool save_png(const char* path, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace tarno
