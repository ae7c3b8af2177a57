// Small images for the tests of the pixel code.
#pragma once

#include <gmock/gmock.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "textures/image.h"

namespace tarno {

using byte_vector = std::vector<std::uint8_t>;

// Values as they lie in this machine's memory.
template <class T>
byte_vector host_bytes(std::initializer_list<T> values) {
  byte_vector bytes(values.size() * sizeof(T));
  std::memcpy(bytes.data(), values.begin(), bytes.size());
  return bytes;
}

inline byte_vector host_word(std::uint16_t word) { return host_bytes({word}); }

inline image_view tight_view(const byte_vector& bytes, int width, int height, pixel_encoding encoding) {
  return {bytes.data(), width, height, encoding, static_cast<std::size_t>(width * pixel_bytes(encoding))};
}

// Empty for a failure.
inline byte_vector bytes_of(const std::optional<image>& result) {
  if (!result) return {};
  const image_view view = result->view();
  return {view.pixels, view.row(view.height)};
}

template <class Action>
std::string printed_by(Action action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

}  // namespace tarno
