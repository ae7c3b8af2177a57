// Converting the pixels of an upload to what GLES is to hold.
#pragma once

#include "textures/image.h"
#include "textures/texture_format.h"

namespace tarno {

// An image on its way through several steps: the caller's pixels, until a step makes new ones.
struct working_image {
  image_view view;
  image storage{};

  // Goes on with the result of a step. False: the step failed.
  bool take(std::optional<image> result) {
    if (!result) return false;
    storage = std::move(*result);
    view = storage.view();
    return true;
  }
};

// What desktop GL makes of a texel that GLES doesn't hold as it is: an intensity takes the red of the pixels, DXT1 with
// alpha keeps one bit of it, and a luminance-alpha or an RGB texture that GLES holds as RGBA has a luminance and no
// alpha there.
enum class texel_rule : std::uint8_t { none, red_is_intensity, one_bit_alpha, red_is_luminance, opaque };

struct upload_encodings {
  pixel_encoding first;   // has the channels and the precision of the internal format
  pixel_encoding stored;  // goes to GLES
  bool converts = true;   // pixel transfer applies to no other uploads
  texel_rule rule = texel_rule::none;
};

// Of the internal format as the application gave it, for a level that GLES holds as `stored`.
texel_rule texel_rule_of(GLenum internal_format, pixel_encoding stored);

// A rule has the pixels go through RGBA bytes, where it is applied.
upload_encodings upload_encodings_of(const image_view& pixels, GLenum internal_format, gles_internal_format internal);

// For a sub-image into a level held as `stored`, whose upload first went to `first`.
upload_encodings sub_image_encodings_of(GLenum internal_format, pixel_encoding first, pixel_encoding stored);

// Whether convert_upload can do it. If not, `report` is told the step that can't be done.
bool upload_convertible(pixel_encoding given, const upload_encodings& encodings,
                        void (*report)(pixel_encoding from, pixel_encoding to));

// Copies nothing when the pixels are in the stored encoding already. False: out of memory.
bool convert_upload(working_image& pixels, const upload_encodings& encodings);

// The conversion of a whole image, with pixel transfer. A failure records its error.
bool swizzle_texture(working_image& pixels, const upload_encodings& encodings);

}  // namespace tarno
