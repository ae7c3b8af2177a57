// What the setters of the fixed-function state have in common.
#pragma once

#include <utility>

#include "context_state.h"

namespace tarno {

// An enumerant that came as a float parameter.
constexpr GLenum enum_of(GLfloat param) { return truncate_to<GLenum>(param); }

// False: the field held the value already, so there is nothing to hand on.
template <class T>
bool store_changed(T& field, std::type_identity_t<T> value) {
  return std::exchange(field, value) != value;
}

template <std::size_t N>
bool store_changed(std::array<float, N>& field, const std::array<float, N>& values) {
  return !same_bits(std::exchange(field, values), values);
}

// For a value with a range: one outside it is GL_INVALID_VALUE and is not stored.
inline bool store_changed_unless(bool out_of_range, float& field, float value) {
  return out_of_range ? fail(GL_INVALID_VALUE, false) : store_changed(field, value);
}

// Takes the arguments of fpe_key::set. On GLES 1.1 there is no key to write.
template <class... Arguments>
void write_key(Arguments... arguments) {
  if (current_state->fpe_key) current_state->fpe_key->set(arguments...);
}

}  // namespace tarno
