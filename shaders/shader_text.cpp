/*
 * Finds whole words in shader text and rebuilds the text with replacements, beside plain
 * inserting, line counting and pattern filling. Both replacing functions count the matches,
 * reserve the final size once and then copy the pieces between matches, with find_word deciding
 * what a match is in both passes. No state is kept between calls.
 */
#include "shaders/shader_text.h"

#include <algorithm>

namespace tarno {
namespace {

constexpr std::string_view word_separators = " \t\n\r.,;()[]{}-<>+*/%&|\\\"'^$=!:?";
constexpr std::size_t growth_slack = 100;
constexpr std::size_t not_found = std::string_view::npos;

// A match followed by a character that isn't a separator, such as '_' or a digit, is passed over
// and the search resumes after it. Looking for `tex` in `tex2 mytex;` skips position 0, because
// '2' follows, and returns 7.
std::size_t find_word(std::string_view text, std::string_view word, std::size_t from) {
  for (std::size_t at; (at = text.find(word, from)) != not_found;) {
    from = at + word.size();
    if (from == text.size() || word_separators.find(text[from]) != not_found) return at;
  }
  return not_found;
}

}  // namespace

void grow_if_needed(std::string& text, std::size_t extra) {
  if (text.size() + extra > text.capacity()) text.reserve(text.size() + extra + growth_slack);
}

void append_text(std::string& text, std::string_view addition) { insert_text(text, text.size(), addition); }

// `addition` must not view into `text`, since growing may move the characters before they are
// copied.
void insert_text(std::string& text, std::size_t position, std::string_view addition) {
  grow_if_needed(text, addition.size());
  text.insert(position, addition);
}

int count_lines(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::size_t line_start(std::string_view text, int n) {
  std::size_t start = 0;
  for (; n > 0; --n) {
    const std::size_t end = text.find('\n', start);
    if (end == not_found) return 0;
    start = end + 1;
  }
  return start;
}

std::size_t count_word(std::string_view text, std::string_view word) {
  std::size_t count = 0;
  for (std::size_t at = 0; (at = find_word(text, word, at)) != not_found; at += word.size()) ++count;
  return count;
}

void replace_word(std::string& text, std::string_view word, std::string_view replacement) {
  const std::size_t count = count_word(text, word);
  if (count == 0) return;

  std::string result;
  // Matches never overlap, so the subtraction can't wrap: 20 characters with two 4-letter words
  // replaced by 6 letters give 20 - 8 + 12 = 24.
  grow_if_needed(result, text.size() - count * word.size() + count * replacement.size());
  std::size_t done = 0;
  for (std::size_t at; (at = find_word(text, word, done)) != not_found; done = at + word.size()) {
    result.append(text, done, at - done).append(replacement);
  }
  result.append(text, done);
  text = std::move(result);
}

void replace_code_word(std::string& text, std::string& code, std::string_view word, std::string_view replacement) {
  const std::size_t count = count_word(code, word);
  if (count == 0) return;

  const std::size_t size = code.size() - count * word.size() + count * replacement.size();
  std::string new_text;
  std::string new_code;
  grow_if_needed(new_text, size);
  grow_if_needed(new_code, size);
  std::size_t done = 0;
  for (std::size_t at; (at = find_word(code, word, done)) != not_found; done = at + word.size()) {
    new_text.append(text, done, at - done).append(replacement);
    new_code.append(code, done, at - done).append(replacement);
  }
  new_text.append(text, done);
  new_code.append(code, done);
  text = std::move(new_text);
  code = std::move(new_code);
}

// Exactly one digit belongs to a %, so `%10` is value 1 and then a 0. The pattern can't hold a
// literal %, but a value can, as values aren't scanned.
std::string fill_pattern(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%') {
      text += values.begin()[pattern[++i] - '0'];
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace tarno
