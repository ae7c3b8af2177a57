// Editing of shader text, for the converter and the generators. Every operation is linear in the text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace tarno {

// Makes room for `extra` more characters, with some slack.
void grow_if_needed(std::string& text, std::size_t extra);

void append_text(std::string& text, std::string_view addition);
void insert_text(std::string& text, std::size_t position, std::string_view addition);

int count_lines(std::string_view text);

// The position after the n-th line end, or 0 when the text has fewer.
std::size_t line_start(std::string_view text, int n);

// A word, which is never empty, counts where a separator or the end of the text follows it. What comes before it is
// not looked at, and a replacement is not searched again.
std::size_t count_word(std::string_view text, std::string_view word);
void replace_word(std::string& text, std::string_view word, std::string_view replacement);

// The same in `text` and in `code`, which is `text` with its comments blanked, at the places where `code` has the word:
// comments keep what they say, and both keep the same positions.
void replace_code_word(std::string& text, std::string& code, std::string_view word, std::string_view replacement);

std::string fill_pattern(std::string_view pattern, std::initializer_list<std::string> values);

template <class T>
std::string as_text(const T& value) {
  if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else {
    return std::string(value);
  }
}

// The pattern with %0, %1 and so on replaced by the values: texts, characters, or numbers in decimal.
std::string formatted(std::string_view pattern, const auto&... values) {
  return fill_pattern(pattern, {as_text(values)...});
}

}  // namespace tarno
