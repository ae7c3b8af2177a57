/*
 * Imitates the part of a GLES 2.0 driver that handles names, shader text, linking and queries. The
 * handlers share one fake_driver through a shared pointer, so what glShaderSource and
 * glAttachShader store is there when glLinkProgram runs. Linking reads the shaders' text and fills
 * the program's variable lists, and the queries for active variables and locations answer from
 * those lists. Until a program is linked, its lists are empty.
 */
#include "tests/support/fake_driver.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/glsl_variables.h"

namespace tarno {
namespace {

struct active_variable : glsl_variable {
  GLint location = 0;  // of the first element; the others follow
};
using variable_list = std::vector<active_variable>;

struct fake_program {
  std::set<GLuint> shaders;
  // Wishes from glBindAttribLocation, which take effect at the next link.
  std::map<std::string, GLint> bound_attributes;
  variable_list uniforms;
  variable_list attributes;
};

struct fake_driver {
  GLuint last_shader_or_program = 0;
  std::map<GLuint, std::string> sources;
  std::map<GLuint, fake_program> programs;
  std::array<GLint, 4> viewport{0, 0, 128, 128};
};
using shared_driver = std::shared_ptr<fake_driver>;

auto name_generator() {
  // The counter lives in the closure, so a copy of the closure goes on counting by itself. The
  // first name is 1, as 0 is no object's name in GL.
  return [last = GLuint{0}](GLsizei count, GLuint* names) mutable {
    std::generate_n(names, count, [&] { return ++last; });
  };
}

// Returns the location after the highest one taken, without filling gaps. With an attribute bound
// to 3 and a listed variable of size 2 at 4, the result is max(3 + 1, 4 + 2) = 6.
GLint first_free_location(const variable_list& variables, const std::map<std::string, GLint>& bound) {
  GLint location = 0;
  for (const auto& binding : bound) location = std::max(location, binding.second + 1);
  for (const active_variable& variable : variables) location = std::max(location, variable.location + variable.size);
  return location;
}

void add_variables(variable_list& list, const std::vector<glsl_variable>& declared,
                   const std::map<std::string, GLint>& bound) {
  for (const glsl_variable& variable : declared) {
    // A uniform declared in both the vertex and the fragment shader is one variable of the
    // program, so the second declaration is passed over.
    if (std::any_of(list.begin(), list.end(), [&](const auto& known) { return known.name == variable.name; })) continue;
    list.push_back(
        {variable, bound.contains(variable.name) ? bound.at(variable.name) : first_free_location(list, bound)});
  }
}

void link(fake_driver& driver, fake_program& program) {
  // A program may be linked again with other shaders or bindings, so nothing is kept from the last
  // link.
  program.uniforms.clear();
  program.attributes.clear();
  for (const GLuint shader : program.shaders) {
    // Uniform locations can't be chosen in GLES 2.0, hence the empty map of bindings.
    add_variables(program.uniforms, glsl_variables(driver.sources[shader], "uniform"), {});
    add_variables(program.attributes, glsl_variables(driver.sources[shader], "attribute"), program.bound_attributes);
  }
}

GLint location_of(const variable_list& variables, const std::string& name) {
  for (const active_variable& variable : variables) {
    if (variable.name == name) return variable.location;
    // The plain name of an array means its first element, and an index is added to that: with
    // "tints" at 6, "tints[2]" is at 8. An index past the end matches nothing and ends in -1.
    for (GLint i = 0; variable.is_array && i < variable.size; ++i) {
      if (variable.name + '[' + std::to_string(i) + ']' == name) return variable.location + i;
    }
  }
  return -1;
}

// GL reports an active array under the name of its first element.
std::string reported_name(const active_variable& variable) { return variable.name + (variable.is_array ? "[0]" : ""); }

GLint longest_name(const variable_list& variables) {
  std::size_t longest = 0;
  // The terminating null counts towards the maximum lengths that GL reports; an empty list gives
  // 0.
  for (const active_variable& variable : variables) longest = std::max(longest, reported_name(variable).size() + 1);
  return static_cast<GLint>(longest);
}

// Cuts the text to leave room for the null, which the reported length leaves out. "tints[0]" with
// a capacity of 5 is written as "tint" with length 4. With a capacity of 0, `out` is not touched.
void write_text(const std::string& text, GLsizei capacity, GLsizei* length, GLchar* out) {
  const std::size_t written = capacity > 0 ? text.copy(out, capacity - 1) : 0;
  if (capacity > 0) out[written] = '\0';
  if (length != nullptr) *length = static_cast<GLsizei>(written);
}

void write_empty_log(GLuint /*name*/, GLsizei capacity, GLsizei* length, GLchar* log) {
  write_text("", capacity, length, log);
}

GLint program_parameter(const fake_program& program, GLenum pname) {
  switch (pname) {
    case GL_LINK_STATUS:
    case GL_VALIDATE_STATUS: return GL_TRUE;
    case GL_ATTACHED_SHADERS: return static_cast<GLint>(program.shaders.size());
    case GL_ACTIVE_UNIFORMS: return static_cast<GLint>(program.uniforms.size());
    case GL_ACTIVE_ATTRIBUTES: return static_cast<GLint>(program.attributes.size());
    case GL_ACTIVE_UNIFORM_MAX_LENGTH: return longest_name(program.uniforms);
    case GL_ACTIVE_ATTRIBUTE_MAX_LENGTH: return longest_name(program.attributes);
    default: return 0;
  }
}

// One function serves uniforms and attributes, as the pointer to member picks the list. The
// closure holds the shared pointer by value, so it can outlive the caller's.
auto variable_describer(const shared_driver& driver, variable_list fake_program::*list) {
  return [=](GLuint program, GLuint index, GLsizei capacity, GLsizei* length, GLint* size, GLenum* type, GLchar* name) {
    const variable_list& variables = driver->programs[program].*list;
    // An index past the end leaves the caller's variables as they were.
    if (index >= variables.size()) return;
    *size = variables[index].size;
    *type = variables[index].type;
    write_text(reported_name(variables[index]), capacity, length, name);
  };
}

auto variable_locator(const shared_driver& driver, variable_list fake_program::*list) {
  return [=](GLuint program, const GLchar* name) { return location_of(driver->programs[program].*list, name); };
}

void handle_shaders(gles_handler_table& on, const shared_driver& driver) {
  on.glCreateShader = [=](GLenum) { return ++driver->last_shader_or_program; };
  on.glShaderSource = [=](GLuint shader, GLsizei count, const GLchar* const* texts, const GLint* lengths) {
    // New text replaces the old, and the pieces are then joined in order.
    std::string& source = driver->sources[shader] = {};
    for (GLsizei i = 0; i < count; ++i) {
      // As in GL, a null array of lengths or a negative length means that the piece ends at its
      // null.
      source.append(texts[i], lengths != nullptr && lengths[i] >= 0 ? lengths[i] : std::strlen(texts[i]));
    }
  };
  // Other queries get 0, among them the length of the log, which fits the empty log below.
  on.glGetShaderiv = [](GLuint, GLenum pname, GLint* value) { *value = pname == GL_COMPILE_STATUS ? GL_TRUE : 0; };
  on.glGetShaderInfoLog = write_empty_log;
}

void handle_programs(gles_handler_table& on, const shared_driver& driver) {
  on.glCreateProgram = [=] { return ++driver->last_shader_or_program; };
  // The map makes an entry for a program at its first mention, so a handler also works with a
  // number that glCreateProgram never gave out.
  on.glAttachShader = [=](GLuint program, GLuint shader) { driver->programs[program].shaders.insert(shader); };
  on.glDetachShader = [=](GLuint program, GLuint shader) { driver->programs[program].shaders.erase(shader); };
  on.glBindAttribLocation = [=](GLuint program, GLuint index, const GLchar* name) {
    driver->programs[program].bound_attributes[name] = static_cast<GLint>(index);
  };
  on.glLinkProgram = [=](GLuint program) { link(*driver, driver->programs[program]); };
  on.glGetProgramiv = [=](GLuint program, GLenum pname, GLint* value) {
    *value = program_parameter(driver->programs[program], pname);
  };
  on.glGetProgramInfoLog = write_empty_log;
  on.glGetActiveUniform = variable_describer(driver, &fake_program::uniforms);
  on.glGetActiveAttrib = variable_describer(driver, &fake_program::attributes);
  on.glGetUniformLocation = variable_locator(driver, &fake_program::uniforms);
  on.glGetAttribLocation = variable_locator(driver, &fake_program::attributes);
}

}  // namespace

// Each call makes a separate driver, which lives as long as some copy of its handlers does.
gles_handler_table fake_driver_handlers() {
  const auto driver = std::make_shared<fake_driver>();
  gles_handler_table on;
  // Each assignment copies the closure, so the four kinds of object count separately, each from 1.
  on.glGenBuffers = on.glGenFramebuffers = on.glGenRenderbuffers = on.glGenTextures = name_generator();
  on.glCheckFramebufferStatus = [](GLenum) { return GL_FRAMEBUFFER_COMPLETE; };
  on.glViewport = [=](GLint x, GLint y, GLsizei width, GLsizei height) { driver->viewport = {x, y, width, height}; };
  on.glGetIntegerv = [=](GLenum pname, GLint* values) {
    // Values for other names are left untouched, so the caller's initial value stands.
    if (pname == GL_VIEWPORT) std::copy(driver->viewport.begin(), driver->viewport.end(), values);
    if (pname == GL_IMPLEMENTATION_COLOR_READ_FORMAT) *values = GL_RGBA;
    if (pname == GL_IMPLEMENTATION_COLOR_READ_TYPE) *values = GL_UNSIGNED_BYTE;
  };
  handle_shaders(on, driver);
  handle_programs(on, driver);
  return on;
}

}  // namespace tarno
