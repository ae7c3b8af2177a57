// Turns a fuzzer's input into the arguments of GL calls: mostly plausible ones, now and then hostile ones.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <numeric>
#include <span>
#include <tuple>
#include <vector>

#include "tests/fuzz/gl_sizes.h"

namespace tarno {

// The enumerants that an argument is likely to be. `object_names` stands for the names of objects.
using enumerants = std::span<const GLenum>;
inline constexpr std::array<GLenum, 0> object_names{};

template <GLenum First, GLenum Last>
inline constexpr auto enum_range = [] {
  std::array<GLenum, Last - First + 1> values{};
  std::iota(values.begin(), values.end(), First);
  return values;
}();

// A call whose memory would be larger is not made.
inline constexpr std::size_t max_argument_bytes = std::size_t{1} << 21;

class call_source {
 public:
  call_source(const std::uint8_t* data, std::size_t size) : input_(data, size) {}

  bool exhausted() { return input_.remaining_bytes() == 0; }
  unsigned below(unsigned limit) { return input_.ConsumeIntegralInRange(0U, limit - 1); }
  bool rarely() { return below(16) == 15; }
  GLenum enumerant(enumerants likely);
  int integer();
  double real();

  template <class T>
  T number() {
    if constexpr (std::is_floating_point_v<T>) return static_cast<T>(real());
    return static_cast<T>(integer());
  }

  // Exactly this much memory, full of noise. It is freed after the call, or if `kept`, after the last call.
  void* bytes(std::size_t size, bool kept = false);

  // The same, with numbers at its start.
  template <class T>
  T* values(std::ptrdiff_t count, bool kept = false) {
    auto* memory = static_cast<T*>(bytes(std::max<std::ptrdiff_t>(count, 0) * sizeof(T), kept));
    std::generate_n(memory, std::min<std::ptrdiff_t>(count, 16), [&] { return number<T>(); });
    return memory;
  }

  // A count that memory can be found for, or a negative one.
  int count() { return std::min(integer(), 300); }
  void end_call() { call_memory_.clear(); }

  std::vector<GLuint> names{0, 1, 2, 3};  // and those that GL has handed out
  int vertex_count = 0;                   // of every array in client memory

 private:
  FuzzedDataProvider input_;
  std::vector<std::unique_ptr<std::byte[]>> call_memory_;
  std::vector<std::unique_ptr<std::byte[]>> kept_memory_;
};

using call_maker = void (*)(call_source&);

// Makes one call's arguments from their types. Unsigned ones take the lists of enumerants in turn.
struct argument_maker {
  call_source& in;
  std::span<const enumerants> lists;
  int pointer_count;  // zero: as many values as the last enumerant has
  GLenum last = 0;

  template <class T>
  T next() {
    if constexpr (std::is_pointer_v<T>) {
      using value = std::remove_const_t<std::remove_pointer_t<T>>;
      return in.values<value>(pointer_count != 0 ? pointer_count : value_count(last));
    } else {
      if (lists.empty() || !std::is_same_v<T, GLenum>) return in.number<T>();
      last = in.enumerant(lists.front());
      lists = lists.subspan(1);
      return static_cast<T>(last);
    }
  }

  template <class Result, class... Parameters>
  void call(Result (*function)(Parameters...)) {
    const std::tuple<Parameters...> arguments{next<Parameters>()...};
    if constexpr (std::is_same_v<Result, GLuint>) {
      in.names.push_back(std::apply(function, arguments));
    } else {
      std::apply(function, arguments);
    }
  }
};

// For a function whose pointers are to `Count` values.
template <auto Function, int Count, const auto&... Lists>
void call_with(call_source& in) {
  const std::array<enumerants, sizeof...(Lists)> lists{Lists...};
  argument_maker{in, lists, Count}.call(Function);
}

template <auto Function, const auto&... Lists>
constexpr call_maker call = call_with<Function, 0, Lists...>;

// For a function like glTexEnvi, whose value may be an enumerant.
template <auto Function, const auto& Targets, const auto& Names, const auto& Values>
void call_setter(call_source& in) {
  const GLenum target = in.enumerant(Targets);
  const GLenum pname = in.enumerant(Names);
  Function(target, pname, static_cast<GLint>(in.enumerant(Values)));
}

// For glGenTextures and its like.
template <auto Function>
void call_generator(call_source& in) {
  const int count = std::min(in.integer(), 4);
  auto* names = static_cast<GLuint*>(in.bytes(std::max(count, 0) * sizeof(GLuint)));
  Function(count, names);
  in.names.insert(in.names.end(), names, names + std::max(count, 0));
}

template <auto Function>
void call_deleter(call_source& in) {
  const int count = std::min(in.integer(), 4);
  auto* names = static_cast<GLuint*>(in.bytes(std::max(count, 0) * sizeof(GLuint)));
  std::generate_n(names, count, [&] { return in.enumerant(object_names); });
  Function(count, names);
}

using call_table = std::span<const call_maker>;
extern const call_table geometry_calls, image_calls, shader_calls, state_calls;

// Starts the layer afresh, with options that the input chooses, and makes the calls that the rest of it spells.
void run_calls(const std::uint8_t* data, std::size_t size, std::initializer_list<call_table> tables);

}  // namespace tarno
