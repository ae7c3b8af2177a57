// Packing a call with its arguments, and making it again.
#pragma once

#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "draw_list.h"
#include "geometry/packed_formats.h"

namespace tarno {

// A pointer argument with the number of values behind it, which a recorded call copies. Null stays null.
template <class T>
std::span<const T> values_at(const T* pointer, std::ptrdiff_t count) {
  // A negative count would become a huge size_t, so it gives an empty span, just as a null pointer
  // does.
  return {pointer, pointer != nullptr && count > 0 ? static_cast<std::size_t>(count) : 0};
}

namespace packing {

// Pointers come out as 'i', since their size is not 1, and that is how packed_formats lists them
// too.
template <class Parameter>
inline constexpr char kind = std::is_floating_point_v<Parameter> ? 'f'
                             : sizeof(Parameter) == 1            ? 'b'
                                                                 : 'i';

template <class Parameter, class Argument>
packed_call::slot pack(packed_call& /*call*/, Argument argument) {
  if constexpr (std::is_pointer_v<Parameter>) {
    // A raw pointer is stored without a copy, so it is accepted only as const void*; a typed one
    // stops the build here.
    static_assert(std::is_same_v<Argument, const void*>, "the call would outlive the data: pass values_at()");
    return {.pointer = argument};
  } else if constexpr (kind<Parameter> == 'f') {
    return {.f = argument};
  } else if constexpr (kind<Parameter> == 'b') {
    return {.b = argument};
  } else {
    // unpack() casts back to the parameter's own type, so a GLuint of 4294967295 is held as -1 and
    // comes out unchanged.
    return {.i = static_cast<GLint>(argument)};
  }
}

// Data that the caller has already copied.
template <class Parameter, class T>
packed_call::slot pack(packed_call& call, std::shared_ptr<T> data) {
  // The move has to come first: `data` is empty afterwards, and the address is read from the call,
  // which now keeps the copy alive.
  call.data = std::move(data);
  return {.pointer = call.data.get()};
}

// call.data holds one owner, so at most one argument of a call may be copied data; a second would
// replace the first.
template <class Parameter, class T>
packed_call::slot pack(packed_call& call, std::span<const T> values) {
  if (values.empty()) return {.pointer = nullptr};
  const auto copy = std::make_shared<const std::vector<T>>(values.begin(), values.end());
  call.data = copy;
  return {.pointer = copy->data()};
}

template <class Parameter>
Parameter unpack(packed_call::slot slot) {
  if constexpr (std::is_pointer_v<Parameter>) {
    return static_cast<Parameter>(slot.pointer);
  } else if constexpr (kind<Parameter> == 'f') {
    return slot.f;
  } else if constexpr (kind<Parameter> == 'b') {
    return slot.b;
  } else {
    return static_cast<Parameter>(slot.i);
  }
}

template <auto Entry, int Format, class... Parameters, std::size_t... Index, class... Arguments>
packed_call pack_call(void (* /*signature*/)(Parameters...), std::index_sequence<Index...> /*positions*/,
                      Arguments... arguments) {
  constexpr std::string_view kinds = packed_formats<Entry>[Format].kinds;
  // The size is compared first, so a wrong number of letters ends the check before kinds[Index]
  // can run past the end. glUniformMatrix4fv has to match "iibi": two integers, a byte and a
  // pointer.
  static_assert(kinds.size() == sizeof...(Parameters) && ((kinds[Index] == kind<Parameters>)&&...));

  // The lambda captures nothing: the entry point and the parameter types are fixed at compile
  // time, and the values come from the recorded slots.
  packed_call call{Format, []([[maybe_unused]] const packed_call& recorded) {
                     Entry(unpack<Parameters>(recorded.arguments[Index])...);
                   }};
  ((call.arguments[Index] = pack<Parameters>(call, std::move(arguments))), ...);
  return call;
}

}  // namespace packing

// A pointer argument is given as values_at(), or as a std::shared_ptr to a copy.
template <auto Entry, int Format = packed_format_of<Entry>(), class... Arguments>
packed_call make_packed_call(Arguments... arguments) {
  // Entry is also passed as a value, so that its parameter types can be deduced from the
  // signature.
  return packing::pack_call<Entry, Format>(Entry, std::index_sequence_for<Arguments...>{}, std::move(arguments)...);
}

inline void replay_packed_call(const packed_call& call) {
  if (call.format < packed_format_count) call.entry(call);
}

}  // namespace tarno
