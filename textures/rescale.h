// The rescalers. Each returns a new image in the source's encoding, and nothing when the encoding is unsupported (which
// prints a message) or memory runs out. A source without pixels gives the new size without pixels.
//
// Averaging takes unsigned bytes, floats, the 8-8-8-8 types and the three 16-bit types of GLES: for any other type,
// rescale first and convert afterwards.
#pragma once

#include "textures/image.h"

namespace tarno {

// Repeats every pixel twice in both directions.
std::optional<image> upscale_2x(const image_view& source);

// Average blocks of 2x2 and 4x4. Rows and columns beyond the last whole block are dropped; no side falls below 1.
std::optional<image> downscale_2x(const image_view& source);
std::optional<image> downscale_4x(const image_view& source);

// Halves `levels` times, at least once, taking two levels in one step while it can.
std::optional<image> downscale_by_levels(const image_view& source, int levels);

// Halves RGBA bytes into 4-4-4-4. Nothing, silently, for another encoding or a side that is odd or 0.
std::optional<image> downscale_2x_rgba4444(const image_view& source);

// Picks the nearest pixels and prints both sizes. The new sides are truncated, possibly to 0.
std::optional<image> resize_nearest(const image_view& source, float ratio);

}  // namespace tarno
