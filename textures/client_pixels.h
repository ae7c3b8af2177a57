// From an entry point's pointer to the memory that it means, under the pixel-store state and the pixel buffers.
//
// Each function answers nothing after recording the error: GL_INVALID_VALUE for a negative or overflowing size,
// GL_INVALID_ENUM (after a message) for an unknown format or type, GL_INVALID_OPERATION for a packed type that doesn't
// fit the format, for a mapped buffer or for a range beyond it. Success leaves the error state alone. A null pointer
// with no buffer bound gives a view without pixels. Whether the encoding can be converted is for the caller to ask.
#pragma once

#include <span>

#include "textures/client_geometry.h"

namespace tarno {

std::optional<image_view> pixels_to_unpack(const void* pixels, int width, int height, pixel_encoding encoding);
std::optional<image_span> pixels_to_pack(void* pixels, int width, int height, pixel_encoding encoding);

std::optional<bitmap_view> bitmap_to_unpack(const void* bits, int width, int height);

// Compressed images, to which the pixel-store state doesn't apply. A null pointer gives an empty span.
std::optional<std::span<const std::uint8_t>> bytes_to_unpack(const void* data, std::size_t size);
std::optional<std::span<std::uint8_t>> bytes_to_pack(void* data, std::size_t size);

}  // namespace tarno
