/*
 * Prepares GLSL source for conversion by scanning characters and lines, without parsing it.
 * convert_shader cuts off the version line, strips float suffixes, moves the #extension lines out
 * and then blanks the comments; stripping shortens the text, so it must precede the steps that
 * rely on positions. Directives are looked for in a copy with blanked comments that has the same
 * length, so an offset found there holds in the real text. The helpers that take text off the
 * front return views into their input, which must outlive them.
 */
#include "shaders/glsl_source.h"

#include <algorithm>
#include <vector>

namespace tarno {
namespace {

constexpr std::size_t not_found = std::string_view::npos;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_character(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_token_character(char c) { return is_name_character(c) || c == '.'; }

std::string_view skip_blanks(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

// Takes the leading characters that satisfy `belongs` off the text.
std::string_view take_while(std::string_view& text, auto belongs) {
  const std::string_view taken = text.substr(0, std::find_if_not(text.begin(), text.end(), belongs) - text.begin());
  text.remove_prefix(taken.size());
  return taken;
}

std::string_view take_name(std::string_view& text) {
  text = skip_blanks(text);
  return take_while(text, is_name_character);
}

// The end of the line that holds `from`. A backslash at its end joins the next line to it.
std::size_t line_end(std::string_view code, std::size_t from) {
  for (std::size_t end; (end = code.find('\n', from)) != not_found; from = end + 1) {
    const std::string_view line = code.substr(from, end - from);
    if (!line.ends_with('\\') && !line.ends_with("\\\r")) return end;
  }
  return code.size();
}

struct directive {
  std::size_t start;
  std::string_view line;
  std::string_view name;
  std::string_view first_operand;

  bool opens_conditional() const { return name == "if" || name == "ifdef" || name == "ifndef"; }
  bool is_conditional() const { return opens_conditional() || name == "elif" || name == "else" || name == "endif"; }
  bool changes_macro() const { return name == "define" || name == "undef"; }
};

std::vector<directive> directives_up_to_last_extension(std::string_view code) {
  std::vector<directive> directives;
  for (std::size_t start = 0, end; start < code.size(); start = end + 1) {
    end = line_end(code, start);
    const std::string_view line = code.substr(start, end - start);
    std::string_view rest = skip_blanks(line);
    if (!rest.starts_with('#')) continue;
    rest.remove_prefix(1);
    // A braced list is evaluated from left to right, so the first take_name gets the directive and
    // the second its operand: #define HALF(x) gives define and HALF.
    directives.push_back({start, line, take_name(rest), take_name(rest)});
  }
  while (!directives.empty() && directives.back().name != "extension") directives.pop_back();
  return directives;
}

// Leaves the line ends that comments within it hold.
void erase_directive(std::string& body, const directive& erased) {
  // The offset was measured in the blanked copy. Characters are overwritten, not removed, so the
  // offsets of later directives still fit.
  const auto first = body.begin() + erased.start;
  const auto within_line = [](char c) { return c != '\n'; };
  std::replace_if(first, first + erased.line.size(), within_line, ' ');
}

bool is_suffixed_number(std::string_view token) {
  std::size_t digits = take_while(token, is_digit).size();
  if (token.starts_with('.')) token.remove_prefix(1);
  digits += take_while(token, is_digit).size();
  // A digit is required so that the field in a[0].f, which arrives as the token .f, is kept, while
  // 1.5f, .5f and 2.f count as numbers.
  return digits > 0 && token == "f";
}

}  // namespace

std::string blank_comments(std::string_view text) {
  std::string code(text);
  for (std::size_t at = 0; (at = text.find('/', at)) != not_found;) {
    std::size_t end;
    if (text.substr(at, 2) == "//") {
      end = std::min(text.find_first_of("\r\n", at), text.size());
    } else if (text.substr(at, 2) == "/*") {
      // For an unclosed comment find gives npos, and the minimum makes the end the size of the
      // text.
      end = std::min(text.find("*/", at + 2), text.size() - 2) + 2;
    } else {
      ++at;
      continue;
    }
    // Line ends inside a block comment are blanked too, so a directive holding such a comment
    // reads as one line.
    std::fill(code.begin() + at, code.begin() + end, ' ');
    at = end;
  }
  return code;
}

std::string_view body_after_version(std::string_view source) {
  const std::string code = blank_comments(source);
  const std::size_t version = code.find("#version");
  // The body begins with the line end of the version line itself, and whatever came before is
  // dropped.
  return version == not_found ? source : source.substr(line_end(code, version));
}

// A conditional may hold code beside an #extension line, so it can't move as a whole. Instead the conditionals are
// repeated around the moved lines, with the macros they may test; those are forgotten again before the body starts.
std::string extract_extensions(std::string& body) {
  const std::string code = blank_comments(body);
  const std::vector<directive> directives = directives_up_to_last_extension(code);
  const bool guarded = std::any_of(directives.begin(), directives.end(), [](auto& d) { return d.is_conditional(); });

  std::string lines;
  std::string undefinitions;
  int depth = 0;
  for (const directive& each : directives) {
    if (each.name == "extension") {
      erase_directive(body, each);
    } else if (!guarded || !(each.is_conditional() || each.changes_macro())) {
      continue;
    }
    lines.append(skip_blanks(each.line)) += '\n';
    depth += each.opens_conditional() - (each.name == "endif");
    if (each.name == "define") undefinitions.append("#undef ").append(each.first_operand) += '\n';
  }
  // Directives after the last extension were cut, their #endif among them. For #ifdef A, #define B
  // 1, #extension X : enable and #endif, depth is still 1 here, and one #endif is added before
  // #undef B.
  for (; depth > 0; --depth) lines += "#endif\n";
  return lines + undefinitions;
}

std::string strip_float_suffixes(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    result += take_while(text, [](char c) { return !is_token_character(c); });
    const std::string_view token = take_while(text, is_token_character);
    // The bool counts as 1, which drops the trailing f.
    result += token.substr(0, token.size() - is_suffixed_number(token));
  }
  return result;
}

}  // namespace tarno
