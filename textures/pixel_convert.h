// Conversion between pixel formats and types, and pixel transfer. Failures print their reason and record no GL error.
#pragma once

#include "pixel_state.h"
#include "textures/image.h"

namespace tarno {

// How colour becomes luminance. Textures take the red channel; glReadPixels adds the three, and that saturates.
enum class luminance_rule : std::uint8_t { red, sum };

// Whether pixel_convert can do it; if not, it prints why. Ask before changing anything: after a yes, converting an
// image that isn't empty can fail only for lack of memory. Any encoding of known size and layout converts to itself.
bool pixel_convertible(pixel_encoding from, pixel_encoding to);

// Both images have pixels, are of one size and don't overlap. An empty image is a failure, and a failure writes
// nothing. Of `maps` only what applies to GL_COLOR_INDEX sources is read: scale and bias are a step of their own.
bool pixel_convert(const image_view& source, const image_span& destination, const pixel_transfer_state& maps,
                   luminance_rule luminance = luminance_rule::red);

// The same into a new image, also when the encoding stays.
std::optional<image> pixel_convert(const image_view& source, pixel_encoding to, const pixel_transfer_state& maps,
                                   luminance_rule luminance = luminance_rule::red);

// Scales, biases and clamps every channel in place. An unsupported type leaves the pixels as they were.
bool apply_pixel_transfer(const image_span& pixels, const pixel_transfer_state& transfer);

// Scale and bias for the raster operations, which work on RGBA bytes. `channel` is 0 for red to 3 for alpha.
std::uint8_t transfer_byte(std::uint8_t value, std::size_t channel, const pixel_transfer_state& transfer);

}  // namespace tarno
