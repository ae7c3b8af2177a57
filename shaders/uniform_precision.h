// GLES links a program only when both stages give a uniform the same precision, which desktop GLSL never asks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarno {

// The names of the uniforms that GLSL text declares, sorted, each once. `code` is the text without its comments.
std::vector<std::string> declared_uniforms(std::string_view code);

// Gives each uniform named in `shared` the precision `precision`, whatever the text's defaults and its own qualifiers
// say, and so the members of its structure. `code` is `text` without its comments, and both change alike.
void set_uniform_precision(std::string& text, std::string& code, const std::vector<std::string>& shared,
                           std::string_view precision);

}  // namespace tarno
