// The steps of the conversion that deal with comments, directives and numbers. They take any text, however malformed.
#pragma once

#include <string>
#include <string_view>

namespace tarno {

// The text with every character of its comments turned into a blank, so that positions stay the same.
std::string blank_comments(std::string_view text);

// What follows the #version line, from that line's end on. Without such a line, the whole source.
std::string_view body_after_version(std::string_view source);

// Takes the #extension lines out of the body, and gives them back as lines that can stand ahead of all declarations.
std::string extract_extensions(std::string& body);

// 1.0f, .5f and 2f lose their f.
std::string strip_float_suffixes(std::string_view text);

}  // namespace tarno
