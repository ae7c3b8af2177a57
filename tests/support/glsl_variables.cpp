/*
 * Finds variables in GLSL ES text by scanning tokens. tokens_of splits the text, then
 * glsl_variables walks it once with a reader, storing each structure's members and reading a
 * declaration wherever the qualifier stands. A structure has to come before its use, as GLSL
 * demands, because its members are looked up while the declaration is read. Variables of a
 * structure type are replaced by their members under full names.
 */
#include "tests/support/glsl_variables.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>

namespace tarno {
namespace {

bool is_word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Words and single marks, without comments and precision qualifiers.
std::vector<std::string> tokens_of(std::string_view text) {
  std::vector<std::string> tokens;
  while (!text.empty()) {
    // A length of 0 means that the text starts with a mark or a space. It is raised to 1 below, so
    // that every round removes something and the loop ends.
    std::size_t length = std::find_if_not(text.begin(), text.end(), is_word_character) - text.begin();
    if (text.starts_with("//")) {
      length = std::min(text.find('\n'), text.size());
    } else if (text.starts_with("/*")) {
      // Without an end mark, the comment runs to the end of the text: size - 2 + 2.
      length = std::min(text.find("*/"), text.size() - 2) + 2;
    } else if (const auto token = text.substr(0, length = std::max<std::size_t>(length, 1));
               token[0] > ' ' && token != "lowp" && token != "mediump" && token != "highp") {
      tokens.emplace_back(token);
    }
    text.remove_prefix(length);
  }
  return tokens;
}

GLenum type_named(const std::string& name) {
  const std::map<std::string, GLenum> types{{"float", GL_FLOAT},
                                            {"vec2", GL_FLOAT_VEC2},
                                            {"vec3", GL_FLOAT_VEC3},
                                            {"vec4", GL_FLOAT_VEC4},
                                            {"int", GL_INT},
                                            {"ivec2", GL_INT_VEC2},
                                            {"ivec3", GL_INT_VEC3},
                                            {"ivec4", GL_INT_VEC4},
                                            {"bool", GL_BOOL},
                                            {"bvec2", GL_BOOL_VEC2},
                                            {"bvec3", GL_BOOL_VEC3},
                                            {"bvec4", GL_BOOL_VEC4},
                                            {"mat2", GL_FLOAT_MAT2},
                                            {"mat3", GL_FLOAT_MAT3},
                                            {"mat4", GL_FLOAT_MAT4},
                                            {"sampler2D", GL_SAMPLER_2D},
                                            {"samplerCube", GL_SAMPLER_CUBE}};
  // 0 stands for a name that is no built-in type here, which read_declaration takes for a
  // structure.
  return types.contains(name) ? types.at(name) : 0;
}

// A position in the tokens. Past the end, next gives an empty string and skip gives false, so text
// that is cut short ends the loops. skip moves on only when the token matches.
struct reader {
  std::vector<std::string> tokens;
  std::size_t position = 0;
  std::map<std::string, std::vector<glsl_variable>> structures = {};

  bool at_end() const { return position >= tokens.size(); }
  std::string next() { return at_end() ? "" : tokens[position++]; }
  bool skip(const std::string& token) { return !at_end() && tokens[position] == token && next() == token; }
};

GLint array_size(const reader& text, const std::string& size) {
  // Looks up the size's first mention in the whole text, then the first number from there on. For
  // lights[count] that is the 2 of "#define count 2"; a literal size finds its own digits. Without
  // a number, the size is 1.
  auto value = std::find(text.tokens.begin(), text.tokens.end(), size);
  value = std::find_if(value, text.tokens.end(), [](const auto& token) { return std::isdigit(token[0]) != 0; });
  return value != text.tokens.end() ? static_cast<GLint>(std::strtol(value->c_str(), nullptr, 10)) : 1;
}

void add_members(std::vector<glsl_variable>& out, const glsl_variable& whole,
                 const std::vector<glsl_variable>& members) {
  // An array of structures gives one entry per element and member: "lights" of size 2 with
  // "position" becomes "lights[0].position" and "lights[1].position". Nested structures work too,
  // since their members were already expanded when the outer one was read.
  for (GLint i = 0; i < whole.size; ++i) {
    const std::string element = whole.is_array ? whole.name + '[' + std::to_string(i) + ']' : whole.name;
    for (const glsl_variable& member : members) out.emplace_back(member).name = element + '.' + member.name;
  }
}

// Reads "type a, b[2];".
void read_declaration(reader& text, std::vector<glsl_variable>& out, bool only_used) {
  const std::string type = text.next();
  do {
    glsl_variable variable{text.next(), type_named(type)};
    variable.is_array = text.skip("[");
    if (variable.is_array) variable.size = array_size(text, text.next());
    text.skip("]");
    // Whole tokens are counted, and the declaration itself is one of them. The check waits until
    // the size has been read, and `continue` goes on to the loop's condition, so the next name
    // after a comma is still found.
    if (only_used && std::count(text.tokens.begin(), text.tokens.end(), variable.name) < 2) continue;
    if (variable.type != 0) {
      out.push_back(variable);
    } else {
      add_members(out, variable, text.structures[type]);
    }
  } while (text.skip(","));
  text.skip(";");
}

void read_structure(reader& text) {
  const std::string name = text.next();
  std::vector<glsl_variable> members;
  text.skip("{");
  while (!text.at_end() && !text.skip("}")) read_declaration(text, members, false);
  // Members are kept whether or not they are mentioned again, so using one keeps them all.
  text.structures[name] = members;
}

}  // namespace

std::vector<glsl_variable> glsl_variables(const std::string& source, const std::string& qualifier) {
  reader text{tokens_of(source)};
  std::vector<glsl_variable> variables;
  while (!text.at_end()) {
    const std::string token = text.next();
    if (token == "struct") read_structure(text);
    if (token == qualifier) read_declaration(text, variables, true);
  }
  return variables;
}

}  // namespace tarno
