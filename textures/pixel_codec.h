// Single pixels to and from float channels: the general path of conversion, pixel transfer and averaging.
#pragma once

#include <optional>

#include "basic_types.h"
#include "textures/pixel_format.h"

namespace tarno {

// An application's pixels may lie at any address.
template <class T>
T load_unaligned(const std::uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <class T>
void store_unaligned(std::uint8_t* bytes, T value) {
  std::memcpy(bytes, &value, sizeof value);
}

// Limits a channel to 0..1; NaN gives 0.
constexpr float saturate_channel(float value) { return value > 0 ? std::min(value, 1.0F) : 0; }

// Reads and writes the pixels of one encoding as red, green, blue and alpha.
class pixel_codec {
 public:
  using decoder = vec4 (*)(const std::uint8_t* pixel, std::size_t components);
  using encoder = void (*)(std::uint8_t* pixel, std::size_t components, const vec4& values);

  // Nothing, after a message, for a format that has no channels: an unknown one, or GL_COLOR_INDEX.
  static std::optional<pixel_codec> of(pixel_encoding encoding);

  // These print why not, after `prefix`. Editing, which writes pixels back in their own type, reads fewer types.
  bool check_readable() const;
  bool check_readable_for_editing(const char* prefix) const;
  bool check_writable(const char* prefix = "") const;

  bool is_luminance() const { return index_[0] >= 0 && index_[0] == index_[1]; }

  // A missing colour reads as 0 and a missing alpha as 1.
  vec4 read(const std::uint8_t* pixel) const {
    const vec4 values = decode_(pixel, components_);
    vec4 channels{0, 0, 0, 1};
    for (std::size_t channel = 0; channel < 4; ++channel) {
      if (index_[channel] >= 0) channels[channel] = values[static_cast<std::size_t>(index_[channel])];
    }
    return channels;
  }

  // Backwards, so that a luminance takes red. The integer types clamp.
  void write(std::uint8_t* pixel, const vec4& channels) const {
    vec4 values{};
    for (std::size_t channel = 4; channel-- > 0;) {
      if (index_[channel] >= 0) values[static_cast<std::size_t>(index_[channel])] = channels[channel];
    }
    encode_(pixel, components_, values);
  }

 private:
  std::array<int, 4> index_{};  // of the component that holds each channel
  std::size_t components_ = 0;
  GLenum type_ = 0;
  decoder decode_ = nullptr;
  encoder encode_ = nullptr;
  bool editable_ = false;
};

}  // namespace tarno
