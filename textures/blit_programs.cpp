/*
 * Builds the three GLES 2.0 programs that blits draw with: a plain one, one that discards texels
 * of alpha 0, and one that puts each texel through a matrix and an offset. build_blit_programs
 * compiles the shaders of a table, links them in pairs and looks up the uniforms that change
 * between blits. Names go straight into one blit_record as they are created, so after a failure at
 * any step that record is enough to delete what exists.
 */
#include "textures/blit_programs.h"

#include <cstdio>
#include <string>

#include "backend/gles_slot.h"
#include "context_state.h"

namespace tarno {
namespace {

// The language lets nothing but blanks and comments come before #version, so compile puts this
// line in front of the text.
constexpr const char* plain_version = "#version 100                  \n";
constexpr const char* alpha_version = "#version 100            \n";

// Applies no matrix, since positions arrive in clip coordinates. A w of 1 makes the texcoords
// interpolate evenly across the quad.
constexpr const char* vertex_text =
    "attribute highp vec2 aPosition;                        \n"
    "attribute highp vec2 aTexCoord;                        \n"
    "varying mediump vec2 vTexCoord;                        \n"
    "void main(){                                           \n"
    "gl_Position = vec4(aPosition.x, aPosition.y, 0.0, 1.0);\n"
    "vTexCoord = aTexCoord;                                 \n"
    "}                                                      \n";

// Fragment shaders have no default precision for floats, so the float declarations in this text
// and the two after it each state one; without it they would not compile.
constexpr const char* plain_fragment_text =
    "uniform sampler2D uTex;                                \n"
    "varying mediump vec2 vTexCoord;                        \n"
    "void main(){                                           \n"
    "gl_FragColor = texture2D(uTex, vTexCoord);             \n"
    "}                                                      \n";

// uDropAlpha 1 writes an alpha of 0 where the texels are drawn.
constexpr const char* alpha_fragment_text =
    "uniform sampler2D uTex;                                \n"
    "uniform lowp float uDropAlpha;                         \n"
    "varying mediump vec2 vTexCoord;                        \n"
    "void main(){                                           \n"
    "lowp vec4 p = texture2D(uTex, vTexCoord);              \n"
    "if (p.a==0.0) discard;                                 \n"
    "gl_FragColor = vec4(p.rgb, p.a * (1.0 - uDropAlpha));  \n"
    "}                                                      \n";

// Each channel drawn is a sum of the texel's channels and a constant.
constexpr const char* mapped_fragment_text =
    "uniform sampler2D uTex;                                \n"
    "uniform mediump mat4 uMapping;                         \n"
    "uniform mediump vec4 uMappingOffset;                   \n"
    "varying mediump vec2 vTexCoord;                        \n"
    "void main(){                                           \n"
    "gl_FragColor = uMapping * texture2D(uTex, vTexCoord) + uMappingOffset;\n"
    "}                                                      \n";

// `name` is a pointer to a member, which lets the table be constant while compile and
// delete_objects apply it to any record, as record.*shader.name.
struct blit_shader {
  GLuint blit_record::*name;
  GLenum stage;
  const char* version;
  const char* text;
  const char* description;
};

// Five shaders serve three programs: the plain vertex shader is linked into both the plain and the
// mapped program, while the alpha program has a vertex shader of its own, made from the same text.
constexpr std::array<blit_shader, 5> blit_shaders{{
    {&blit_record::fragment_shader, GL_FRAGMENT_SHADER, plain_version, plain_fragment_text, "fragment"},
    {&blit_record::fragment_shader_alpha, GL_FRAGMENT_SHADER, alpha_version, alpha_fragment_text,
     "with alpha fragment"},
    {&blit_record::vertex_shader, GL_VERTEX_SHADER, plain_version, vertex_text, "vertex"},
    {&blit_record::vertex_shader_alpha, GL_VERTEX_SHADER, alpha_version, vertex_text, "with alpha vertex"},
    {&blit_record::fragment_shader_mapped, GL_FRAGMENT_SHADER, plain_version, mapped_fragment_text,
     "with mapped colours fragment"},
}};

// Sets `name` before the outcome is known, so the caller can delete a shader that failed to
// compile.
bool compile(const blit_shader& shader, GLuint& name) {
  static constinit gles_slot<decltype(glCreateShader)> gles_create{"glCreateShader", silent};
  static constinit gles_slot<decltype(glShaderSource)> gles_source{"glShaderSource", silent};
  static constinit gles_slot<decltype(glCompileShader)> gles_compile{"glCompileShader", silent};
  static constinit gles_slot<decltype(glGetShaderiv)> gles_get{"glGetShaderiv", silent};
  static constinit gles_slot<decltype(glGetShaderInfoLog)> gles_get_log{"glGetShaderInfoLog"};

  const std::string source = std::string(shader.version) + shader.text;
  // Points into `source`, which only has to last until glShaderSource returns, as GLES copies the
  // text. The null lengths there mean that the string ends at its terminator.
  const char* const text = source.c_str();
  name = gles_create(shader.stage);
  gles_source(name, 1, &text, nullptr);
  gles_compile(name);
  GLint compiled = GL_FALSE;
  gles_get(name, GL_COMPILE_STATUS, &compiled);
  if (compiled) return true;

  // Filled with zeros, so it prints as an empty string if GLES writes nothing. A longer log is cut
  // to 399 characters and a terminator.
  std::array<char, 400> log{};
  gles_get_log(name, log.size(), nullptr, log.data());
  if (!configuration.no_banner) {
    std::printf("ZURUZ: Failed to produce blit %s shader.\n%s", shader.description, log.data());
  }
  return false;
}

constinit gles_slot<decltype(glGetUniformLocation)> gles_locate{"glGetUniformLocation"};

// The program must be linked already. glUniform1i acts on the program in use, so this one is made
// current for a moment, and then the one in the context's record is put back. The 0 is a texture
// unit, not a texture name.
void point_sampler_at_first_unit(GLuint program) {
  static constinit gles_slot<decltype(glUseProgram)> gles_use{"glUseProgram", silent};
  static constinit gles_slot<decltype(glUniform1i)> gles_uniform{"glUniform1i", silent};
  gles_use(program);
  gles_uniform(gles_locate(program, "uTex"), 0);
  gles_use(current_state->gles_program);
}

// Like compile, stores the name first and reports the outcome afterwards, so a program that didn't
// link can still be deleted.
bool link(GLuint fragment_shader, GLuint vertex_shader, GLuint& program) {
  static constinit gles_slot<decltype(glCreateProgram)> gles_create{"glCreateProgram", silent};
  static constinit gles_slot<decltype(glBindAttribLocation)> gles_bind_attribute{"glBindAttribLocation", silent};
  static constinit gles_slot<decltype(glAttachShader)> gles_attach{"glAttachShader", silent};
  static constinit gles_slot<decltype(glLinkProgram)> gles_link{"glLinkProgram", silent};
  static constinit gles_slot<decltype(glGetProgramiv)> gles_get{"glGetProgramiv", silent};

  program = gles_create();
  // Takes effect only at the next link, so it must come before glLinkProgram. Fixing positions at
  // 0 and texcoords at 1 lets the same array setup serve all three programs.
  gles_bind_attribute(program, 0, "aPosition");
  gles_bind_attribute(program, 1, "aTexCoord");
  gles_attach(program, fragment_shader);
  gles_attach(program, vertex_shader);
  gles_link(program);
  GLint linked = GL_FALSE;
  gles_get(program, GL_LINK_STATUS, &linked);
  // A program that failed to link can't be made current and has no uniform locations, so the
  // sampler is set only after success.
  if (linked) {
    point_sampler_at_first_unit(program);
  } else if (!configuration.no_banner) {
    std::puts("ZURUZ: Failed to link blit program.");
  }
  return linked != GL_FALSE;
}

// Programs go first: a shader still attached to one would only be marked for deletion until that
// program was gone.
void delete_objects(const blit_record& record) {
  static constinit gles_slot<decltype(glDeleteProgram)> gles_delete_program{"glDeleteProgram", silent};
  static constinit gles_slot<decltype(glDeleteShader)> gles_delete_shader{"glDeleteShader", silent};
  gles_delete_program(record.program);  // GLES ignores the name 0
  gles_delete_program(record.program_alpha);
  gles_delete_program(record.program_mapped);
  for (const blit_shader& shader : blit_shaders) gles_delete_shader(record.*shader.name);
}

}  // namespace

std::optional<blit_record> build_blit_programs() {
  blit_record record;
  const auto compiles = [&](const blit_shader& shader) { return compile(shader, record.*shader.name); };
  // Stops at the first failure. If the third shader doesn't compile, the record holds three shader
  // names, the last two shaders are never created, and no link is tried.
  if (std::all_of(blit_shaders.begin(), blit_shaders.end(), compiles) &&
      link(record.fragment_shader, record.vertex_shader, record.program) &&
      link(record.fragment_shader_alpha, record.vertex_shader_alpha, record.program_alpha) &&
      link(record.fragment_shader_mapped, record.vertex_shader, record.program_mapped)) {
    // Locations exist only once a program is linked and hold until it is linked again, so looking
    // them up once is enough.
    record.drop_alpha_location = gles_locate(record.program_alpha, "uDropAlpha");
    record.mapping_location = gles_locate(record.program_mapped, "uMapping");
    record.mapping_offset_location = gles_locate(record.program_mapped, "uMappingOffset");
    // The shaders are not deleted here; their names stay in the record along with the programs.
    return record;
  }
  delete_objects(record);
  return std::nullopt;
}

}  // namespace tarno
