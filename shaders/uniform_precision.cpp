/*
 * Rewrites precision qualifiers by splitting the code into tokens, reading uniform and structure
 * declarations from them, and collecting edits that are then applied to text and code alike.
 * Declarations point into the token list and tokens view the code, so the list must stay put and
 * the code unchanged until the edits are complete. The edits own their strings and hold offsets,
 * which lets them outlast the first change.
 */
#include "shaders/uniform_precision.h"

#include <algorithm>
#include <functional>
#include <map>

namespace tarno {
namespace {

struct token {
  std::string_view text;
  std::size_t at;
};

bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_character(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Names, numbers and single punctuation marks, without the preprocessor's lines, whose words are not declarations.
std::vector<token> tokens_of(std::string_view code) {
  std::vector<token> tokens;
  bool line_start = true;
  for (std::size_t at = 0; at < code.size();) {
    const char c = code[at];
    if (c == '\n') line_start = true;
    if (is_blank(c)) {
      ++at;
      continue;
    }
    if (c == '#' && line_start) {
      // The backslash tests carry a directive over continued lines, with either kind of line end.
      // It stops on the newline itself, so that the next turn sets line_start again.
      while (at < code.size() &&
             (code[at] != '\n' || code[at - 1] == '\\' || (code[at - 1] == '\r' && at >= 2 && code[at - 2] == '\\'))) {
        ++at;
      }
      continue;
    }
    line_start = false;
    std::size_t end = at + 1;
    // A dot inside the run keeps `1.0` or `light.color` a single token.
    if (is_name_character(c)) {
      while (end < code.size() && (is_name_character(code[end]) || code[end] == '.')) ++end;
    }
    tokens.push_back({code.substr(at, end - at), at});
    at = end;
  }
  return tokens;
}

bool is_precision(std::string_view word) { return word == "lowp" || word == "mediump" || word == "highp"; }

bool takes_precision(std::string_view type) {
  constexpr std::string_view types[] = {"float", "vec2",  "vec3",  "vec4",  "mat2",      "mat3",       "mat4",
                                        "int",   "ivec2", "ivec3", "ivec4", "sampler2D", "samplerCube"};
  return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

// One declaration of a uniform or of a structure's member: an optional precision, a type, and names.
struct declaration {
  const token* precision = nullptr;
  const token* type = nullptr;
  std::vector<std::string_view> names;
};

// Reads from `at`, which follows "uniform" or starts a member, up to the semicolon. Array sizes are skipped.
const token* read_declaration(const token* at, const token* end, declaration& read) {
  if (at != end && is_precision(at->text)) read.precision = at++;
  if (at == end) return end;
  read.type = at++;
  // Commas and names inside brackets don't count, and after a name only a comma makes room for
  // another: `vec4 a[N], b;` gives a and b. The returned pointer rests on the mark that ended the
  // declaration, for the caller to step over.
  int depth = 0;
  bool name_expected = true;
  for (; at != end; ++at) {
    const std::string_view text = at->text;
    if (text == "[" || text == "(") ++depth;
    if (text == "]" || text == ")") --depth;
    if (depth > 0) continue;
    if (text == ";" || text == "}" || text == "{") return at;
    if (text == ",") name_expected = true;
    if (name_expected && is_name_start(text[0])) {
      read.names.push_back(text);
      name_expected = false;
    }
  }
  return end;
}

struct structure {
  std::vector<declaration> members;
};

struct declarations {
  std::vector<declaration> uniforms;
  std::map<std::string_view, structure, std::less<>> structures;
};

// A structure declared within a uniform's declaration is left alone, and so is the uniform.
declarations read_declarations(const std::vector<token>& tokens) {
  declarations found;
  const token* const end = tokens.data() + tokens.size();
  for (const token* at = tokens.data(); at != end; ++at) {
    if (at->text == "uniform") {
      declaration uniform;
      at = read_declaration(at + 1, end, uniform);
      if (uniform.type != nullptr && uniform.type->text != "struct") found.uniforms.push_back(std::move(uniform));
      // Without this the loop's own increment would step past `end` and never meet it.
      if (at == end) break;
    } else if (at->text == "struct" && end - at > 2 && at[2].text == "{") {
      // Directives are dropped, not evaluated, so both branches of a conditional are read, and a
      // structure declared in each collects the members of both here.
      structure& members = found.structures[at[1].text];
      for (at += 3; at != end && at->text != "}";) {
        declaration member;
        at = read_declaration(at, end, member);
        if (member.type != nullptr) members.members.push_back(std::move(member));
        if (at != end && at->text == ";") ++at;
        if (at != end && at->text == "{") break;
      }
      if (at == end) break;
    }
  }
  return found;
}

struct edit {
  std::size_t at;
  std::size_t size;
  std::string replacement;
};

// A qualifier is replaced, and a missing one is inserted before the type: with mediump, `uniform
// vec4 c;` gets eight characters at offset 8. A structure is followed into its members, and other
// types, such as bool, are left alone.
void set_precision(const declaration& declared, const declarations& all, std::string_view precision,
                   std::vector<edit>& edits, std::vector<std::string_view>& structures_done) {
  const std::string_view type = declared.type->text;
  if (takes_precision(type)) {
    if (declared.precision != nullptr) {
      edits.push_back({declared.precision->at, declared.precision->text.size(), std::string(precision)});
    } else {
      edits.push_back({declared.type->at, 0, std::string(precision) + ' '});
    }
    return;
  }
  const auto found = all.structures.find(type);
  if (found == all.structures.end() || std::ranges::count(structures_done, type) != 0) return;
  // A structure is edited once however many uniforms use it, since a second visit would insert the
  // qualifier twice.
  structures_done.push_back(type);
  for (const declaration& member : found->second.members) set_precision(member, all, precision, edits, structures_done);
}

}  // namespace

std::vector<std::string> declared_uniforms(std::string_view code) {
  std::vector<std::string> names;
  // Only the names are used, because they view `code`; the pointers beside them refer to a
  // temporary token list.
  for (const declaration& uniform : read_declarations(tokens_of(code)).uniforms) {
    names.insert(names.end(), uniform.names.begin(), uniform.names.end());
  }
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void set_uniform_precision(std::string& text, std::string& code, const std::vector<std::string>& shared,
                           std::string_view precision) {
  if (shared.empty()) return;
  const std::vector<token> tokens = tokens_of(code);
  const declarations all = read_declarations(tokens);
  std::vector<edit> edits;
  std::vector<std::string_view> structures_done;
  for (const declaration& uniform : all.uniforms) {
    // `shared` must be sorted, as declared_uniforms returns it. One shared name is enough: in
    // `uniform float a, b;` a single qualifier covers both.
    const bool is_shared = std::ranges::any_of(
        uniform.names, [&](std::string_view name) { return std::ranges::binary_search(shared, name); });
    if (is_shared) set_precision(uniform, all, precision, edits, structures_done);
  }
  // From the last offset to the first, so that no edit moves the place of one still to come.
  std::ranges::sort(edits, std::greater{}, &edit::at);
  for (const edit& each : edits) {
    text.replace(each.at, each.size, each.replacement);
    code.replace(each.at, each.size, each.replacement);
  }
}

}  // namespace tarno
