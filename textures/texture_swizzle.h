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

struct upload_encodings {
  pixel_encoding first;   // has the channels and the precision of the internal format
  pixel_encoding stored;  // goes to GLES
  bool converts = true;   // pixel transfer applies to no other uploads
  bool intensity = false;
};

// GLES has no intensity textures: red goes into all four channels.
inline constexpr upload_encodings intensity_encodings{rgba8, rgba8, true, true};

upload_encodings upload_encodings_of(const image_view& pixels, gles_internal_format internal);

// Whether convert_upload can do it. If not, `report` is told the step that can't be done.
bool upload_convertible(pixel_encoding given, const upload_encodings& encodings,
                        void (*report)(pixel_encoding from, pixel_encoding to));

// Copies nothing when the pixels are in the stored encoding already. False: out of memory.
bool convert_upload(working_image& pixels, const upload_encodings& encodings);

// The conversion of a whole image, with pixel transfer. A failure records its error.
bool swizzle_texture(working_image& pixels, const upload_encodings& encodings);

}  // namespace tarno
