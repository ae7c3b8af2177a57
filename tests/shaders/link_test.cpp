/*
 * Checks what a link leaves behind: the lists of active uniforms and attributes, their locations,
 * the mask of generic attributes and the tables after a failure. Several tests swap entries of
 * gles_handlers() so that GLES answers oddly, then read the program back through the public GL
 * calls. Such a handler has to be in place before the link it is meant to affect. The last test
 * links nothing and hands names straight to builtin_check_uniform.
 */
#include "context_state.h"
#include "shaders/builtin_registry.h"
#include "tests/shaders/test_programs.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using description = std::tuple<std::string, GLint, GLenum>;

// The loop that applications run over a program's uniforms or attributes.
std::vector<description> described(decltype(glGetActiveUniform) describe, GLuint program, GLenum count_name) {
  std::vector<description> all;
  for (GLint index = 0; index < program_value(program, count_name); ++index) {
    // The length is not asked for, so a name ends at its terminator and must fit in 31 characters
    // to be compared whole.
    std::array<GLchar, 32> name{};
    GLint size = 0;
    GLenum type = 0;
    describe(program, index, name.size(), nullptr, &size, &type, name.data());
    all.emplace_back(name.data(), size, type);
  }
  return all;
}

std::vector<description> uniforms_of(GLuint program) {
  return described(glGetActiveUniform, program, GL_ACTIVE_UNIFORMS);
}

TEST(linking, lists_an_array_once_and_finds_each_element) {
  // The capture copies the old handler before the assignment replaces it, so the wrapper can pass
  // calls on without calling itself. Without a location, "unplaced" has to drop out of the list.
  gles_handlers().glGetUniformLocation = [known = gles_handlers().glGetUniformLocation](GLuint program,
                                                                                        const char* name) {
    return std::string{name} == "unplaced" ? -1 : known(program, name);
  };
  const GLuint program = make_program("uniform float unplaced; uniform vec4 a[3]; uniform int b; unplaced a b");
  EXPECT_THAT(uniforms_of(program), ElementsAre(description{"a", 3, GL_FLOAT_VEC4}, description{"b", 1, GL_INT}));
  EXPECT_EQ(program_value(program, GL_ACTIVE_UNIFORM_MAX_LENGTH), 5);

  // The elements of a follow its location 1, so a[2] is 1 + 2 = 3 and b comes after all three at
  // 4. 4294967297 is 2^32 + 1, which would wrap round to the valid index 1 in 32 bits.
  const std::pair<const char*, GLint> locations[] = {
      {"a", 1}, {"a[0]", 1},   {"a[2]", 3},  {"a[3]", -1},  {"a[4294967297]", -1}, {"a[2", -1}, {"b", 4},     {"]", -1},
      {"", -1}, {"a[-1]", -1}, {"a[x]", -1}, {"a[1]x", -1}, {"a[1x]", -1},         {"a[]", -1}, {"a[+1]", -1}};
  for (const auto& [name, location] : locations) EXPECT_EQ(glGetUniformLocation(program, name), location) << name;
}

TEST(linking, repairs_sizes_that_are_byte_counts_but_no_true_ones) {
  constexpr const char* source =
      "uniform vec4 a[16]; uniform vec2 b[8]; uniform ivec3 c; uniform mat3 m; attribute vec4 p; a b c m p";
  const std::vector<description> declared{
      {"a", 16, GL_FLOAT_VEC4}, {"b", 8, GL_FLOAT_VEC2}, {"c", 1, GL_INT_VEC3}, {"m", 1, GL_FLOAT_MAT3}};
  // Here a has as many elements as a vec4 has bytes, and b as many as a vec2 has, so a size equal
  // to the bytes of one element does not yet show a byte count.
  EXPECT_EQ(uniforms_of(make_program(source)), declared);

  for (auto* handler : {&gles_handlers().glGetActiveUniform, &gles_handlers().glGetActiveAttrib}) {
    *handler = [honest = *handler](GLuint program, GLuint index, GLsizei room, GLsizei* length, GLint* size,
                                   GLenum* type, GLchar* name) {
      // at() throws for a type that is not listed, so the source may use just these four. With
      // them a reports 16 * 16 = 256 and b 8 * 8 = 64.
      const std::map<GLenum, int> bytes{
          {GL_FLOAT_VEC4, 16}, {GL_FLOAT_VEC2, 8}, {GL_INT_VEC3, 12}, {GL_FLOAT_MAT3, 36}};
      honest(program, index, room, length, size, type, name);
      *size *= bytes.at(*type);
      // Comes after the multiplication, which still needs the true type. The matrix then reports
      // 36 and no type, and must nevertheless be listed as one mat3.
      if (*type == GL_FLOAT_MAT3) *type = 0;
    };
  }
  const GLuint program = make_program(source);
  EXPECT_EQ(uniforms_of(program), declared);
  EXPECT_THAT(described(glGetActiveAttrib, program, GL_ACTIVE_ATTRIBUTES),
              ElementsAre(description{"p", 1, GL_FLOAT_VEC4}));
}

TEST(linking, feeds_each_matrix_column_and_moves_attributes_only_at_the_next_link) {
  const GLuint name = make_program("attribute mat3 m; attribute vec2 v; m v gl_Vertex", "", {{2, "m"}, {6, "v"}});
  const program_object& program = current_state->program_map.at(name);
  EXPECT_EQ(program.generic_attribs, 0b101'1100U);

  glBindAttribLocation(name, 0, "v");
  glBindAttribLocation(name, 2, "absent");
  EXPECT_EQ(glGetAttribLocation(name, "v"), 6);
  EXPECT_EQ(glGetAttribLocation(name, "m"), 2);
  // The new places wait for the link. Then m wants 6, 7 and 8 and v has 0, so the mask has bits 0,
  // 6 and 7. Column 8 gets no bit, but its three components are recorded, while slot 2 is emptied.
  glBindAttribLocation(name, 6, "m");
  glLinkProgram(name);
  EXPECT_EQ(glGetAttribLocation(name, "v"), 0);
  EXPECT_EQ(program.generic_attribs, 0b1100'0001U) << "there are only eight generic attributes";
  EXPECT_EQ(program.attrib_components[2], 0);
  EXPECT_EQ(program.attrib_components[8], 3);
}

TEST(linking, leaves_no_tables_when_it_fails) {
  const GLuint program = make_program("uniform float u; attribute float a; u a");
  gles_handlers().glGetProgramiv = [](GLuint, GLenum, GLint* value) { *value = GL_FALSE; };
  gles_handlers().glGetError = [error = GLenum{GL_OUT_OF_MEMORY}]() mutable {
    return std::exchange(error, GL_NO_ERROR);
  };
  glLinkProgram(program);
  EXPECT_EQ(glGetError(), GLenum{GL_OUT_OF_MEMORY});
  EXPECT_EQ(program_value(program, GL_LINK_STATUS), GL_FALSE);
  EXPECT_EQ(glGetUniformLocation(program, "u"), -1);
  EXPECT_EQ(glGetAttribLocation(program, "a"), -1);
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_OPERATION});
}

TEST(builtin_registry, tells_similar_names_apart_in_both_spellings) {
  builtin_locations found;
  const std::pair<const char*, const builtin_uniform*> names[] = {
      {"_tarno_TextureMatrix[1]", &found.matrix[matrix_id_texture(1)]},
      {"_tarno_ClipPlane_3", &found.clip_plane[3]},
      {"_tarno_ClipPlane[5]", &found.clip_plane[5]},
      {"_tarno_LightSource_1.spotCosCutoff", &found.light[1].spot_cos_cutoff},
      {"_tarno_LightSource[7].spotCutoff", &found.light[7].spot_cutoff},
      {"_tarno_BackLightProduct_2.specular", &found.light_product[side_back][2].specular},
      {"_tarno_BackLightModelProduct.sceneColor", &found.scene_color[side_back]},
      {"_tarno_FrontMaterial_alpha", &found.material[side_front].alpha},
      {"_tarno_BackMaterial_shininess", &found.material[side_back].shininess},
      {"_tarno_Point.sizeMax", &found.point.size_max},
      {"_tarno_Point.size", &found.point.size},
      {"_tarno_EyePlaneR_1", &found.eye_plane[2][1]},
      {"_tarno_ObjectPlaneQ[3]", &found.object_plane[3][3]},
      {"_tarno_TexEnvAlphaScale_2", &found.texenv_alpha_scale[2]},
      {"_tarno_AlphaRef", &found.alpha_ref},
  };
  GLint location = 0;
  for (const auto& [name, uniform] : names) {
    // The location rises before use, so each name brings a new number, and a match that lands in
    // the wrong field leaves the expected one without it.
    EXPECT_TRUE(builtin_check_uniform(found, name, {++location})) << name;
    EXPECT_EQ(uniform->location, location) << name;
  }
  for (const char* name : {"ClipPlane_1", "_tarno_ClipPlane_6", "_tarno_ClipPlane_", "_tarno_LightSource_-1.ambient",
                           "_tarno_TexSampler_4", "_tarno_TextureMatrix[9]", "_tarno_Front", "_tarno_"}) {
    EXPECT_FALSE(builtin_check_uniform(found, name, {})) << name;
  }
}

}  // namespace
}  // namespace tarno
