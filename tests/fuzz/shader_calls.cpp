// Shaders, programs and uniforms. Hostile text is left to the converter's own fuzzer.
#include "tests/fuzz/call_source.h"

namespace tarno {
namespace {

// The first and third sources draw on the built-in fixed-function state, the second on attributes
// and uniforms of its own, with arrays and matrices among them.
constexpr const char* vertex_sources[] = {
    "void main() { gl_Position = ftransform(); gl_FrontColor = gl_Color; gl_TexCoord[1] = gl_MultiTexCoord1; }",
    R"(attribute vec4 a; attribute mat2 b; uniform mat4 m[2]; uniform vec3 v[3]; uniform float f; uniform mat3 n;
       void main() { gl_Position = m[1] * a * f + vec4(n * v[2], b[0].x); })",
    "void main() { gl_Position = gl_TextureMatrix[2] * gl_Vertex + gl_LightSource[1].position + gl_ClipPlane[0]; }",
};
constexpr const char* fragment_sources[] = {
    "void main() { gl_FragColor = gl_Color * gl_TexCoord[3] + gl_Fog.color; }",
    R"(uniform sampler2D s; uniform ivec2 i[2]; uniform bool t;
       void main() { if (t) gl_FragColor = texture2D(s, vec2(i[1])); })",
    "",
};
// Some name declared variables or their last elements, as m[1] does for m[2]. Others are
// malformed: one bracket is never closed, and one index does not fit in 32 bits. GL reserves the
// gl_ prefix, so gl_Vertex has no location.
constexpr const char* variables[] = {"a", "b", "m", "m[1]", "v[2]", "v[", "v[99999999999]", "s", "i", "gl_Vertex", ""};
constexpr GLenum stages[] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER};
constexpr const auto& object_parameters = enum_range<GL_DELETE_STATUS, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH>;
constexpr GLenum attribute_parameters[] = {GL_VERTEX_ATTRIB_ARRAY_ENABLED, GL_VERTEX_ATTRIB_ARRAY_SIZE,
                                           GL_CURRENT_VERTEX_ATTRIB};

void give_source(call_source& in, GLuint shader, std::span<const char* const> sources) {
  const char* text = sources[in.below(sources.size())];
  // A negative length tells GL that the text ends at its null. A chosen one is capped at the real
  // length, so GL is never told to read past the literal: 1000 for a text of 60 characters becomes
  // 60.
  const GLint length = in.rarely() ? std::min(in.integer(), static_cast<int>(std::strlen(text))) : -1;
  // One pointer and one length are all there is to pass, hence the cap of 1; a count of 0 or below
  // goes through as it is.
  glShaderSource(shader, in.rarely() ? std::min(in.integer(), 1) : 1, &text, &length);
}

void replace_source(call_source& in) { give_source(in, in.enumerant(object_names), vertex_sources); }

// Follows the order that GL needs: source before compiling, attaching before linking, linking
// before use. A stage is left out now and then, so incomplete programs get linked too. The new
// names go into in.names, programs and shaders alike.
void build_program(call_source& in) {
  const GLuint program = in.names.emplace_back(glCreateProgram());
  for (const GLenum stage : stages) {
    if (in.rarely()) continue;
    const GLuint shader = in.names.emplace_back(glCreateShader(stage));
    give_source(in, shader, stage == GL_VERTEX_SHADER ? vertex_sources : fragment_sources);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
}

void name_variable(call_source& in) {
  const GLuint program = in.enumerant(object_names);
  const char* name = variables[in.below(std::size(variables))];
  glGetUniformLocation(program, name);
  glGetAttribLocation(program, name);
  // The binding counts from the next link of the program, so the two lookups above could not see
  // it in either order.
  glBindAttribLocation(program, in.integer(), name);
}

template <class T, int Components, auto Function>
void set_uniform(call_source& in) {
  const GLint location = in.integer();
  const int count = in.count();
  // Widened before the multiplication, which could overflow an int. Two matrices of 9 components
  // ask for 18 values.
  const T* values = in.values<T>(std::ptrdiff_t{count} * Components);
  // The matrix setters take a transpose flag before the values, so they fail this test and get 0
  // or 1 for it below.
  if constexpr (std::is_invocable_v<decltype(Function), GLint, GLsizei, const T*>) {
    Function(location, count, values);
  } else {
    Function(location, count, in.below(2), values);
  }
}

// Asks for room for exactly the capacity that it announces, 20 bytes for 5 GLuints, so that a
// write past it can be noticed. A negative capacity still reaches the function, but counts as 0
// for the memory, where it would otherwise become a huge size. GL allows the length pointer to be
// null.
template <class T, auto Function>
void get_list(call_source& in) {
  const GLuint object = in.enumerant(object_names);
  const int capacity = in.count();
  GLsizei length = 0;
  Function(object, capacity, in.rarely() ? nullptr : &length,
           static_cast<T*>(in.bytes(std::max(capacity, 0) * sizeof(T))));
}

template <auto Function>
void describe_variable(call_source& in) {
  const GLuint program = in.enumerant(object_names);
  // A negative integer wraps to a large index: -1 asks for variable 4294967295.
  const GLuint index = in.integer();
  const int capacity = in.count();
  GLint size = 0;
  GLenum type = 0;
  Function(program, index, capacity, nullptr, &size, &type, static_cast<GLchar*>(in.bytes(std::max(capacity, 0))));
}

// The lists given to call stand for the leading parameters, in order. The makers above serve calls
// whose arguments depend on one another, such as a count and its array. The 16 for glGetUniformfv
// is the size of a mat4, the largest that one query can write here.
constexpr call_maker calls[] = {
    build_program,
    replace_source,
    name_variable,
    call<glCreateProgram>,
    call<glCreateShader, stages>,
    call<glCompileShader, object_names>,
    call<glAttachShader, object_names, object_names>,
    call<glDetachShader, object_names, object_names>,
    call<glLinkProgram, object_names>,
    call<glUseProgram, object_names>,
    call<glValidateProgram, object_names>,
    call<glDeleteShader, object_names>,
    call<glDeleteProgram, object_names>,
    call<glDeleteObjectARB, object_names>,
    call<glGetShaderiv, object_names, object_parameters>,
    call<glGetProgramiv, object_names, object_parameters>,
    call<glGetObjectParameterfvARB, object_names, object_parameters>,
    call<glGetVertexAttribiv, enum_range<0, 8>, attribute_parameters>,
    get_list<GLchar, glGetShaderSource>,
    get_list<GLchar, glGetInfoLogARB>,
    get_list<GLuint, glGetAttachedShaders>,
    describe_variable<glGetActiveUniform>,
    describe_variable<glGetActiveAttrib>,
    call<glUniform1i>,
    call<glUniform1f>,
    call<glUniform3f>,
    call_with<glGetUniformfv, 16, object_names>,
    call_with<glGetUniformiv, 16, object_names>,
    set_uniform<GLfloat, 1, glUniform1fv>,
    set_uniform<GLfloat, 3, glUniform3fv>,
    set_uniform<GLint, 1, glUniform1iv>,
    set_uniform<GLint, 2, glUniform2iv>,
    set_uniform<GLfloat, 9, glUniformMatrix3fv>,
    set_uniform<GLfloat, 16, glUniformMatrix4fv>,
};

}  // namespace

constexpr call_table shader_calls = calls;

}  // namespace tarno
