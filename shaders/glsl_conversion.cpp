#include "shaders/glsl_conversion.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "hardware_caps.h"
#include "shaders/glsl_builtins.h"
#include "shaders/glsl_source.h"
#include "shaders/shader_text.h"
#include "shaders/uniform_precision.h"

namespace tarno {
namespace {

constexpr std::size_t not_found = std::string_view::npos;

// The header is the version line, then the default precisions of float and int.
constexpr int line_after_version = 1;
constexpr int line_within_header = 2;
constexpr int line_after_header = 3;

// The layer's own name for a built-in.
std::string layer_name(std::string_view name) { return formatted("_tarno_%0", name.substr(name.find('_') + 1)); }

// A shader on its way to GLSL ES.
struct conversion {
  bool is_vertex;
  bool generated;
  shader_needs& needs;
  std::string text;
  // The same with its comments blanked, since they must not declare anything. Every edit of the one is made at the
  // same place in the other, so that a position found in `code` holds in `text`.
  std::string code;
  int insertion_line = line_after_header;
  int varying_count = 0;

  bool occurs(std::string_view name) const { return code.find(name) != not_found; }

  void rename(std::string_view name, std::string_view replacement) { replace_code_word(text, code, name, replacement); }

  void rename(std::string_view name) { rename(name, layer_name(name)); }

  // `line` is never beyond the start of the body, so both texts agree on where it is.
  void insert_at(int line, std::string_view addition) {
    const std::size_t position = line_start(text, line);
    insert_text(text, position, addition);
    insert_text(code, position, addition);
  }

  void add_to_header(int line, std::string_view addition) {
    insert_at(line, addition);
    ++insertion_line;
  }

  void declare(std::string_view declaration) {
    insert_at(insertion_line, declaration);
    insertion_line += count_lines(declaration);
  }
};

// High precision is what GLSL ES gives a vertex shader that says nothing, and what world coordinates need. The
// generated vertex shaders choose theirs.
std::string header_for(bool is_vertex, bool generated) {
  return formatted("#version 100\nprecision %0 float;\nprecision %0 int;\n",
                   is_vertex && !generated ? "highp" : "mediump");
}

void supply_frag_depth(conversion& shader) {
  if (!shader.occurs("gl_FragDepth")) return;
  if (hardware_caps.frag_depth) {
    shader.add_to_header(line_after_version, "#extension GL_EXT_frag_depth : enable\n");
    shader.rename("gl_FragDepth", "gl_FragDepthEXT");
  } else {
    shader.add_to_header(line_within_header, "mediump float fakeFragDepth = 0.0;\n");
    shader.rename("gl_FragDepth", "fakeFragDepth");
  }
}

void supply_derivatives(conversion& shader) {
  if (!shader.occurs("dFdx(") && !shader.occurs("dFdy(") && !shader.occurs("fwidth(")) return;
  if (hardware_caps.derivatives) {
    shader.add_to_header(line_after_version, "#extension GL_OES_standard_derivatives : enable\n");
  } else {
    // Later declarations land between these functions, which is as good a place as any.
    shader.add_to_header(shader.insertion_line - 1, derivative_fallbacks);
  }
}

// The declarations that follow go ahead of the function, which uses two of them.
void supply_ftransform(conversion& shader) {
  if (shader.is_vertex && shader.occurs("ftransform(")) shader.insert_at(shader.insertion_line, ftransform_function);
}

int* own_mediump_flag(shader_needs& needs, int id) {
  switch (id) {
    case matrix_id_modelview: return &needs.modelview_mediump;
    case matrix_id_mvp: return &needs.mvp_mediump;
    case matrix_id_normal: return &needs.normal_matrix_mediump;
    default: return nullptr;
  }
}

// A uniform links only with one precision in both stages, so a fragment shader without highp takes the vertex
// shader down with it.
bool settle_on_mediump(conversion& shader, std::size_t row) {
  if (hardware_caps.highp) return false;
  if (int* flag = own_mediump_flag(shader.needs, builtin_matrix_table[row].id)) {
    if (!shader.is_vertex) *flag = 1;
    return *flag != 0;
  }
  const unsigned bit = 1U << row;
  if (!shader.is_vertex) shader.needs.other_matrices_mediump |= bit;
  return (shader.needs.other_matrices_mediump & bit) != 0;
}

// The highest element of a built-in array that the code names, with `unknown` for one that it indexes with anything
// but a digit. -1 when the array is not named as a whole word.
int highest_index(std::string_view code, std::string_view array, int unknown) {
  int highest = -1;
  for (std::size_t at = 0; (at = code.find(array, at)) != not_found;) {
    at += array.size();
    if (at < code.size() && (std::isalnum(static_cast<unsigned char>(code[at])) != 0 || code[at] == '_')) continue;
    int index = unknown;
    std::string_view rest = code.substr(std::min(code.find_first_not_of(" \t", at), code.size()));
    if (rest.starts_with('[')) {
      rest = rest.substr(std::min(rest.find_first_not_of(" \t", 1), rest.size()));
      int number = 0;
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
      rest = rest.substr(end - rest.data());
      if (error == std::errc{} && rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size())).starts_with(']')) {
        index = number;
      }
    }
    highest = std::max(highest, index);
  }
  return highest;
}

// An array of texture matrices has an element for each of the texture coordinates that GL_MAX_TEXTURE_COORDS
// reports, but only up to the last that either stage names, since uniforms are few.
int texture_matrix_count(conversion& shader, const builtin_matrix& matrix) {
  const int last = texture_unit_capacity - 1;
  const int named = std::min(highest_index(shader.code, matrix.name, last), last) + 1;
  int& elements = shader.needs.texture_matrix_elements.at(matrix.id - matrix_id_texture0);
  elements = std::clamp(std::max(named, elements), 1, texture_unit_capacity);
  return elements;
}

void convert_matrices(conversion& shader) {
  for (std::size_t row = 0; row < std::size(builtin_matrix_table); ++row) {
    const builtin_matrix& matrix = builtin_matrix_table[row];
    if (!shader.occurs(matrix.name)) continue;
    const int elements = matrix.is_array ? texture_matrix_count(shader, matrix) : 0;
    shader.rename(matrix.name, matrix.replacement);
    shader.declare(formatted(matrix.is_array ? "uniform %0 %1 %2[%3];\n" : "uniform %0 %1 %2;\n",
                             settle_on_mediump(shader, row) ? "mediump" : "highp", matrix.type, matrix.replacement,
                             elements));
  }
}

void convert_attributes(conversion& shader) {
  if (!shader.is_vertex) return;
  for (const builtin_attrib& attrib : builtin_attrib_table) {
    if (!shader.occurs(attrib.name)) continue;
    shader.declare(formatted("attribute %0 %1 %2;\n", attrib.precision, attrib.type, attrib.name));
    shader.rename(attrib.name);
  }
}

void convert_uniforms(conversion& shader) {
  for (const builtin_declaration& uniform : builtin_uniforms) {
    const auto last = std::find(uniform.names.begin(), uniform.names.end(), "");
    if (std::none_of(uniform.names.begin(), last, [&](std::string_view name) { return shader.occurs(name); })) continue;
    shader.declare(uniform.declaration);
    std::for_each(uniform.names.begin(), last, [&](std::string_view name) { shader.rename(name); });
  }
}

void declare_varying(conversion& shader, std::string_view type, std::string_view name) {
  shader.declare(formatted("varying %0 %1;\n", type, name));
  shader.rename(name);
  ++shader.varying_count;
}

// `color` is "Color" or "SecondaryColor". In a vertex shader the input has become an attribute by now.
void convert_color_varyings(conversion& shader, std::string_view color, int& faces) {
  const std::string input = formatted("gl_%0", color);
  const std::string front = formatted("gl_Front%0", color);
  const std::string back = formatted("gl_Back%0", color);

  if (shader.occurs(input) || shader.occurs(front)) faces = std::max<int>(faces, faces_front);
  shader.rename(input, faces == faces_front_and_back ? formatted("(gl_FrontFacing?%0:%1)", front, back) : front);
  // Two faces always means both varyings, because the other stage chooses between them.
  if (shader.occurs(back)) faces = faces_front_and_back;
  if (faces >= faces_front) declare_varying(shader, "lowp vec4", front);
  if (faces == faces_front_and_back) declare_varying(shader, "lowp vec4", back);
}

void convert_fog_varying(conversion& shader) {
  if (shader.occurs("gl_FogFragCoord")) shader.needs.fog_varying = 1;
  if (shader.needs.fog_varying != 0) declare_varying(shader, "mediump float", "gl_FogFragCoord");
}

// Each texture coordinate takes a varying, and the colours and the fog coordinate have theirs already. An index that
// is not a digit could be any of those that GL_MAX_TEXTURE_COORDS counts.
void convert_texcoord_varyings(conversion& shader) {
  constexpr std::string_view name = "gl_TexCoord";
  int& highest = shader.needs.max_texcoord;
  highest = std::max(highest, highest_index(shader.code, name, texture_unit_capacity - 1));
  if (highest < 0) return;
  const int room = hardware_caps.max_varying - shader.varying_count;
  if (const int named = highest_index(shader.code, name, -1); named >= room) {
    shader.add_to_header(line_after_version,
                         formatted("#error texture coordinate %0 is beyond the %1 that the device has varyings for\n",
                                   named, std::max(room, 0)));
  }
  highest = std::min(highest, room - 1);
  if (highest < 0) return;
  shader.declare(formatted("varying mediump vec4 _tarno_TexCoord[%0];\n", highest + 1));
  shader.rename(name);
}

// Where the name of each definition of main is.
std::vector<std::size_t> main_definitions(std::string_view code) {
  constexpr std::string_view blanks = " \t\r\n";
  constexpr std::string_view type = "void";
  const auto is_name_character = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  std::vector<std::size_t> definitions;
  for (std::size_t at = 1; (at = code.find("main", at)) != not_found; at += 4) {
    const std::size_t type_end = code.find_last_not_of(blanks, at - 1) + 1;
    if (type_end < type.size() || type_end == at || code.substr(type_end - type.size(), type.size()) != type) continue;
    if (type_end > type.size() && is_name_character(code[type_end - type.size() - 1])) continue;
    std::size_t next = code.find_first_not_of(blanks, at + 4);
    if (next == not_found || code[next] != '(') continue;
    next = code.find(')', next);
    if (next == not_found) break;
    next = code.find_first_not_of(blanks, next + 1);
    if (next != not_found && code[next] == '{') definitions.push_back(at);
  }
  return definitions;
}

// While GL_VERTEX_PROGRAM_POINT_SIZE is off, as it always is here, desktop GL takes the size of a point from
// glPointSize, and places a plain point on the pixel grid; GLES leaves the size undefined unless the vertex shader
// writes it. A shader that writes it keeps its own, and its points stay where it puts them.
// The application's main becomes a function that a main of the layer's calls between the size and the placing, so
// that every return leads to both, whatever the shader does with gl_Position on the way. What is added follows the
// application's text, so that its uniforms come first and its lines keep their numbers.
void supply_point_size(conversion& shader) {
  if (!shader.is_vertex || shader.generated || shader.occurs("gl_PointSize")) return;
  const std::vector<std::size_t> definitions = main_definitions(shader.code);
  if (definitions.empty()) return;
  constexpr std::string_view application_main = "_tarno_main";
  for (auto name = definitions.rbegin(); name != definitions.rend(); ++name) {
    for (std::string* text : {&shader.text, &shader.code}) text->replace(*name, 4, application_main);
  }
  const std::string main =
      formatted("\nuniform highp float %0;\nuniform highp vec2 %1;\nvoid main() {\ngl_PointSize = %0;\n%2();\n%3}\n",
                derived_point_size_name, point_grid_name, application_main, point_grid_snap);
  append_text(shader.text, main);
  append_text(shader.code, main);
}

// Desktop GL would let the stages differ, GLES refuses to link them. Each stage's uniforms are in the needs, so that
// a link can convert the stages again knowing those of the other. The generated shaders choose their own precisions.
void unify_shared_uniforms(conversion& shader) {
  if (shader.generated) return;
  std::vector<std::string>& own = shader.is_vertex ? shader.needs.vertex_uniforms : shader.needs.fragment_uniforms;
  const std::vector<std::string>& other =
      shader.is_vertex ? shader.needs.fragment_uniforms : shader.needs.vertex_uniforms;
  const std::vector<std::string> declared = declared_uniforms(shader.code);
  own = united_names(own, declared);

  std::vector<std::string> shared;
  std::set_intersection(declared.begin(), declared.end(), other.begin(), other.end(), std::back_inserter(shared));
  set_uniform_precision(shader.text, shader.code, shared, hardware_caps.highp ? "highp" : "mediump");
}

void define_limit(conversion& shader, std::string_view name, const auto& value) {
  if (!shader.occurs(name)) return;
  shader.add_to_header(line_within_header, formatted("#define %0 %1\n", name, value));
  shader.rename(name);
}

// Comes last, because the declarations of the other steps name the limits.
void define_limits(conversion& shader) {
  for (const builtin_limit& limit : builtin_limits) define_limit(shader, limit.name, limit.value);
  for (const device_limit& limit : device_limits) define_limit(shader, limit.name, limit.value);
}

}  // namespace

std::string convert_shader(std::string_view source, bool is_vertex, shader_needs& needs) {
  std::string body = strip_float_suffixes(body_after_version(source));
  const std::string extensions = extract_extensions(body);
  const bool generated = source.find(generated_shader_marker) != not_found;
  const std::string header = header_for(is_vertex, generated);
  conversion shader{is_vertex, generated, needs, header + body, header + blank_comments(body)};

  supply_frag_depth(shader);
  supply_derivatives(shader);
  supply_ftransform(shader);
  convert_matrices(shader);
  convert_attributes(shader);
  convert_uniforms(shader);
  convert_color_varyings(shader, "Color", needs.color_varyings);
  convert_color_varyings(shader, "SecondaryColor", needs.secondary_varyings);
  convert_fog_varying(shader);
  convert_texcoord_varyings(shader);
  define_limits(shader);
  unify_shared_uniforms(shader);
  supply_point_size(shader);
  shader.insert_at(line_after_version, extensions);
  return std::move(shader.text);
}

std::string convert_shader(std::string_view source, bool is_vertex) {
  shader_needs needs;
  return convert_shader(source, is_vertex, needs);
}

int builtin_matrix_id(std::string_view name) {
  for (const builtin_matrix& matrix : builtin_matrix_table) {
    if (!name.starts_with(matrix.replacement)) continue;
    const std::string_view index = name.substr(matrix.replacement.size());
    if (index.empty()) return matrix.id;
    if (!matrix.is_array || index.size() != 3 || index[0] != '[') continue;
    const int unit = index[1] - '0';
    if (unit >= 0 && unit < texture_unit_capacity) return matrix.id + unit * matrix_form_count;
  }
  return -1;
}

int builtin_attrib_index(std::string_view name) {
  for (int index = 0; index < builtin_attribute_count; ++index) {
    if (name == layer_name(builtin_attrib_table[index].name)) return index;
  }
  return -1;
}

}  // namespace tarno
