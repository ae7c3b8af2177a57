// Linking: the shaders are made to agree, and the program's tables are built from what GLES reports.
#include "backend/gles_slot.h"
#include "shaders/builtin_registry.h"
#include "shaders/glsl_conversion.h"
#include "shaders/objects.h"
#include "shaders/uniform_types.h"

namespace tarno {
namespace {

constinit gles_slot<decltype(glGetError)> gles_get_error{"glGetError"};
constinit gles_slot<decltype(glGetUniformLocation)> gles_uniform_location{"glGetUniformLocation", silent};

struct active_variable {
  std::string name;
  GLint size = 0;
  GLenum type = 0;
};

GLint gles_program_value(const program_object& program, GLenum pname) {
  static constinit gles_slot<decltype(glGetProgramiv)> gles{"glGetProgramiv", silent};
  GLint value = 0;
  gles(program.name, pname, &value);
  return value;
}

// The active uniforms or attributes, in the order of their indices.
std::vector<active_variable> active_variables(const program_object& program, GLenum count_name, GLenum length_name,
                                              gles_slot<decltype(glGetActiveUniform)>& gles) {
  std::vector<active_variable> variables(std::max(gles_program_value(program, count_name), 0));
  const GLsizei name_size = std::max(gles_program_value(program, length_name), 0);
  for (GLuint index = 0; index < variables.size(); ++index) {
    active_variable& variable = variables[index];
    variable.name.resize(name_size);
    gles(program.name, index, name_size, nullptr, &variable.size, &variable.type, variable.name.data());
    variable.name.resize(std::strlen(variable.name.c_str()));
  }
  return variables;
}

std::string element_name(const std::string& array, GLint element) {
  return array + '[' + std::to_string(element) + ']';
}

// One driver reports sizes in bytes, and no type for a matrix. This is the variable if that driver has answered.
active_variable read_as_byte_count(active_variable variable) {
  for (const GLenum matrix : {GL_FLOAT_MAT2, GL_FLOAT_MAT3, GL_FLOAT_MAT4}) {
    if (variable.type == 0 && variable.size == uniform_type_bytes(matrix)) return {variable.name, 1, matrix};
  }
  for (const GLenum vector : {GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4, GL_INT_VEC2, GL_INT_VEC3, GL_INT_VEC4}) {
    const int bytes = uniform_type_bytes(vector);
    if (variable.type == vector && variable.size % bytes == 0) variable.size /= bytes;
  }
  return variable;
}

// A size that could be a byte count is a true one if GLES knows the last element.
void repair_uniform(const program_object& program, active_variable& uniform) {
  active_variable repaired = read_as_byte_count(uniform);
  if (repaired.size == uniform.size) return;
  const std::string last_element = element_name(uniform.name, uniform.size - 1);
  if (uniform.type == 0 || gles_uniform_location(program.name, last_element.c_str()) == -1) {
    uniform = std::move(repaired);
  }
}

// The cache starts as GLES does, with zeros. The layer's own uniforms for the size and the place of points, which
// stand in for no built-in of GLSL, are kept from the application: they have their place in the cache and among the
// built-ins, but no entry.
void add_uniform(program_object& program, const active_variable& uniform, GLint location, bool is_array) {
  const std::uint32_t bytes = uniform_type_bytes(uniform.type);
  if (uniform.name == derived_point_size_name || uniform.name == point_grid_name) {
    const auto offset = static_cast<std::uint32_t>(program.uniform_cache.size());
    program.uniform_cache.resize(offset + bytes);
    builtin_check_uniform(program.builtins, uniform.name, {location, offset, bytes});
    return;
  }
  for (GLint element = 0; element < uniform.size; ++element) {
    const std::string indexed_name = element_name(uniform.name, element);
    const GLint remaining = uniform.size - element;
    const uniform_entry& entry = program.uniform_map[location + element] = {
        .active_index = program.active_uniform_count,
        .gles_location = location + element,
        .type = uniform.type,
        .size = remaining,
        .name = element == 0 ? uniform.name : indexed_name,
        .cache_offset = static_cast<std::uint32_t>(program.uniform_cache.size()),
        .cache_bytes = bytes * remaining};
    program.uniform_cache.resize(entry.cache_offset + bytes,
                                 is_sampler(uniform.type) ? unset_sampler_byte : std::byte{});
    builtin_check_uniform(program.builtins, is_array ? indexed_name : uniform.name,
                          {entry.gles_location, entry.cache_offset, entry.cache_bytes});
  }
  ++program.active_uniform_count;
}

void read_uniforms(program_object& program) {
  static constinit gles_slot<decltype(glGetActiveUniform)> gles{"glGetActiveUniform", silent};
  for (active_variable& uniform : active_variables(program, GL_ACTIVE_UNIFORMS, GL_ACTIVE_UNIFORM_MAX_LENGTH, gles)) {
    const bool indexed = uniform.name.ends_with(']');
    if (indexed) uniform.name = uniform.name.substr(0, uniform.name.rfind('['));
    repair_uniform(program, uniform);
    const GLint location = gles_uniform_location(program.name, uniform.name.c_str());
    if (location >= 0 && uniform.size > 0) add_uniform(program, uniform, location, indexed || uniform.size > 1);
  }
}

void add_attribute(program_object& program, const attrib_entry& attribute) {
  program.attrib_map[attribute.location] = attribute;
  if (attribute.location >= vertex_attrib_capacity) return;

  const bool builtin = builtin_check_attrib(program.builtins, attribute.name, attribute.location);
  const GLint end = std::min(attribute.location + uniform_type_of(attribute.type).columns, vertex_attrib_capacity);
  for (GLint location = attribute.location; location < end; ++location) {
    program.attrib_components[location] = uniform_type_components(attribute.type);
    if (!builtin && location < generic_attribute_count) program.generic_attribs |= 1U << location;
  }
}

void read_attributes(program_object& program) {
  static constinit gles_slot<decltype(glGetActiveAttrib)> gles{"glGetActiveAttrib", silent};
  static constinit gles_slot<decltype(glGetAttribLocation)> gles_location{"glGetAttribLocation", silent};
  const auto reported = active_variables(program, GL_ACTIVE_ATTRIBUTES, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, gles);
  for (GLuint index = 0; index < reported.size(); ++index) {
    const active_variable attribute = read_as_byte_count(reported[index]);
    const GLint location = gles_location(program.name, attribute.name.c_str());
    if (location >= 0) add_attribute(program, {location, index, attribute.type, attribute.size, attribute.name});
  }
}

// Both stages have to declare the same varyings, and shared matrices at the same precision.
void match_shaders(const program_object& program) {
  shader_needs merged;
  for (const GLuint name : program.attached) merge_shader_needs(current_state->shader_map.at(name), merged);
  for (const GLuint name : program.attached) {
    shader_object& shader = current_state->shader_map.at(name);
    if (!shader_needs_satisfied(shader, merged)) reconvert_shader(shader, merged);
  }
}

// False when there is no GLES to link, which counts as a success with nothing more to find out.
bool link_in_gles(program_object& program) {
  static constinit gles_slot<decltype(glLinkProgram)> gles{"glLinkProgram", silent};
  static_cast<link_results&>(program) = {};
  match_shaders(program);
  program.linked = !gles;
  gles(program.name);
  return static_cast<bool>(gles);
}

void read_link_results(program_object& program) {
  program.linked = gles_program_value(program, GL_LINK_STATUS) != GL_FALSE;
  if (!program.linked) return;
  builtin_reset_locations(program.builtins);
  read_uniforms(program);
  read_attributes(program);
}

}  // namespace

void link_program_quietly(program_object& program) {
  if (link_in_gles(program)) read_link_results(program);
}

}  // namespace tarno

using namespace tarno;

extern "C" void glLinkProgram(GLuint name) {
  program_object* program = find_program(name);
  if (program == nullptr) return;
  if (!link_in_gles(*program)) return set_error(GL_NO_ERROR);
  set_error(gles_get_error());
  read_link_results(*program);
}

extern "C" void glValidateProgram(GLuint name) {
  program_object* program = find_program(name);
  if (program == nullptr) return;
  program->validated = true;

  static constinit gles_slot<decltype(glValidateProgram)> gles{"glValidateProgram", silent};
  if (!gles) return set_error(GL_NO_ERROR);
  gles(name);
  set_error(gles_get_error());
  program->validate_status = gles_program_value(*program, GL_VALIDATE_STATUS);
}
