// GLES samples black from a texture whose filter or wrap its image can't support. These keep that from happening.
#pragma once

#include <optional>

#include "texture_state.h"

namespace tarno {

// Whether the device can neither mipmap nor repeat the texture, because its size is no power of two.
bool has_limited_size(const texture_object& texture);

bool is_clamping_wrap(GLenum wrap);
bool is_mipmap_filter(GLenum filter);

// What glGetTexParameter answers from the texture: the values that the application set, where GLES may hold others.
std::optional<float> query_texture_parameter(const texture_object& texture, GLenum pname);

// Desktop parameters that the layer takes and drops, and GLES 2.0 would refuse to answer.
bool is_texture_parameter_dropped(GLenum pname);

// For a new level 0 of the texture that is bound in GLES. `was_limited` is has_limited_size of the old one.
void fit_parameters_to_image(texture_object& texture, GLenum target, bool was_limited);

}  // namespace tarno
