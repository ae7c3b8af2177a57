/*
 * Checks that the many typed forms of GL calls agree on one value: how integers become floats,
 * which components are filled in, and how queries convert back. Setters are called in one type and
 * read back in another, either from the layer's current state or through answer_of(), which also
 * measures how much a query wrote. One test replaces the GLES query handlers, so that the lengths
 * of the driver's answers are known.
 */
#include <climits>
#include <cmath>
#include <numeric>

#include "context_state.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// The vector is a temporary, so a pointer from data() holds only until the end of the full
// expression: pass it straight to the call that reads it. The casts allow values that braces would
// refuse as narrowing.
template <class T, class... Values>
std::vector<T> list_of(Values... values) {
  return {static_cast<T>(values)...};
}

// What a query writes, into room that is longer than any answer.
template <class T, class Query, class... Selectors>
std::vector<T> answer_of(Query query, Selectors... selectors) {
  // The length of an answer is found by cutting the trailing values that are still -77. A refused
  // query therefore gives an empty vector, and an answer that really ended in -77 would come out
  // too short. The longest answer expected here has 23 values, well within 40.
  constexpr T untouched = -77;
  std::vector<T> room(40, untouched);
  query(selectors..., room.data());
  while (!room.empty() && room.back() == untouched) room.pop_back();
  return room;
}

TEST(variants, vertex_forms_convert_their_type_and_fill_in_missing_components) {
  // The calls are plain function pointers, which works because the lambdas capture nothing.
  struct form {
    void (*call)();
    int attribute;
    vec4 expected;
  };
  // Colours and normals given as integers are scaled by the largest value of their type: 51 / 255
  // is 0.2, 13107 / 65535 is 0.2 and 64 as a signed byte is 64 / 127. Positions and texture
  // coordinates keep their numbers. The fourth component is filled in with 1, but with 0 for the
  // secondary colour and the fog coordinate.
  const form forms[]{
      {[] { glColor3ub(255, 51, 0); }, attribute_color, {1, 0.2F, 0, 1}},
      {[] { glColor4b(127, -127, 0, 64); }, attribute_color, {1, -1, 0, 64 / 127.0F}},
      {[] { glColor3ui(0xFFFFFFFF, 0, 0x80000000); }, attribute_color, {1, 0, 0.5, 1}},
      {[] { glColor3iv(list_of<GLint>(INT_MAX, INT_MIN, 0).data()); }, attribute_color, {1, -1, 0, 1}},
      {[] { glColor4usv(list_of<GLushort>(0, 65535, 13107, 0).data()); }, attribute_color, {0, 1, 0.2F, 0}},
      {[] { glSecondaryColor3sEXT(32767, 0, -32767); }, attribute_secondary, {1, 0, -1, 0}},
      {[] { glNormal3b(0, -127, 127); }, attribute_normal, {0, -1, 1, 1}},
      {[] { glNormal3d(2, 3, 4); }, attribute_normal, {2, 3, 4, 1}},
      {[] { glTexCoord2s(300, -2); }, attribute_texcoord0, {300, -2, 0, 1}},
      {[] { glMultiTexCoord1i(GL_TEXTURE1, 3); }, attribute_texcoord(1), {3, 0, 0, 1}},
      {[] { glMultiTexCoord3dvARB(GL_TEXTURE2, list_of<double>(1, 2, 3).data()); },
       attribute_texcoord(2),
       {1, 2, 3, 1}},
      {[] { glFogCoordd(2.5); }, attribute_fog, {2.5, 0, 0, 0}},
      {[] { glVertex2ub(200, 7); }, attribute_vertex, {200, 7, 0, 1}},
      {[] { glVertex4bv(list_of<GLbyte>(-1, 2, 3, 4).data()); }, attribute_vertex, {-1, 2, 3, 4}},
  };
  for (const form& row : forms) {
    row.call();
    // Read from the layer's state directly, so no query conversion can hide a wrong value.
    EXPECT_EQ(current_state->current_value(row.attribute), row.expected) << "row " << &row - forms;
  }
}

TEST(variants, generic_attributes_are_normalised_only_by_the_n_forms) {
  const auto value = [] { return answer_of<GLfloat>(glGetVertexAttribfv, 2, GL_CURRENT_VERTEX_ATTRIB); };
  const GLbyte bytes[]{127, -127, 0, 64};
  glVertexAttrib4Nbv(2, bytes);
  EXPECT_THAT(value(), ElementsAre(1, -1, 0, 64 / 127.0F));
  glVertexAttrib4bv(2, bytes);
  EXPECT_THAT(value(), ElementsAre(127, -127, 0, 64));
  glVertexAttrib1sARB(2, 5);
  EXPECT_THAT(value(), ElementsAre(5, 0, 0, 1));
}

TEST(variants, integer_colours_use_the_upper_half_of_the_word_and_other_values_are_plain) {
  const GLint color[]{INT_MAX, 0x40000000, 0xFFFF, INT_MAX};
  // 0x40000000 becomes 0x4000 / 32767, about 0.50002, hence the tolerance.
  const auto is_color = Pointwise(FloatNear(1e-4F), vec4{1, 0.5, 0, 1});
  EXPECT_EQ(printed_by([&] { glMaterialiv(GL_FRONT, GL_DIFFUSE, color); }),
            "glMaterialiv(0404, 1201, [2147483647,...]\n");
  glLightiv(GL_LIGHT1, GL_SPECULAR, color);
  glLightModeliv(GL_LIGHT_MODEL_AMBIENT, color);
  glFogiv(GL_FOG_COLOR, color);
  EXPECT_THAT(answer_of<GLfloat>(glGetMaterialfv, GL_FRONT, GL_DIFFUSE), is_color);
  EXPECT_THAT(answer_of<GLfloat>(glGetFloatv, GL_LIGHT_MODEL_AMBIENT), is_color);
  EXPECT_THAT(answer_of<GLfloat>(glGetFloatv, GL_FOG_COLOR), is_color);
  // The integers that come back show what was kept: INT_MAX has lost its lower 16 bits, and
  // 0xFFFF, which has nothing in the upper half, is 0.
  EXPECT_THAT(answer_of<GLint>(glGetLightiv, GL_LIGHT1, GL_SPECULAR),
              ElementsAre(0x7FFF0000, 0x40000000, 0, 0x7FFF0000));

  glLightfv(GL_LIGHT1, GL_AMBIENT, vec4{2, -2, NAN, 0}.data());
  // Values outside -1 to 1 are clamped on the way back to integers, and NaN reads as 0.
  EXPECT_THAT(answer_of<GLint>(glGetLightiv, GL_LIGHT1, GL_AMBIENT), ElementsAre(0x7FFF0000, INT_MIN, 0, 0));

  // Directions, planes, modes and shininess are no colours, so 1 must stay 1 and not become a tiny
  // fraction.
  glLightiv(GL_LIGHT0, GL_SPOT_DIRECTION, list_of<GLint>(1, -2, 3).data());
  glTexGeniv(GL_T, GL_OBJECT_PLANE, list_of<GLint>(1, 2, 3, 4).data());
  glTexGendv(GL_T, GL_TEXTURE_GEN_MODE, list_of<double>(GL_SPHERE_MAP).data());
  glMateriali(GL_BACK, GL_SHININESS, 20);
  EXPECT_THAT(answer_of<GLint>(glGetLightiv, GL_LIGHT0, GL_SPOT_DIRECTION), ElementsAre(1, -2, 3));
  EXPECT_THAT(answer_of<GLdouble>(glGetTexGendv, GL_T, GL_OBJECT_PLANE), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(answer_of<GLint>(glGetTexGeniv, GL_T, GL_TEXTURE_GEN_MODE), ElementsAre(GL_SPHERE_MAP));
  EXPECT_THAT(answer_of<GLint>(glGetMaterialiv, GL_BACK, GL_SHININESS), ElementsAre(20));
}

TEST(variants, a_double_query_is_as_long_as_the_float_one) {
  constexpr int format_count = 20;
  gles_handlers().glGetIntegerv = [](GLenum pname, GLint* out) {
    if (pname == GL_COMPRESSED_TEXTURE_FORMATS || pname == GL_SHADER_BINARY_FORMATS) {
      std::iota(out, out + format_count, 1);
    } else {
      *out = format_count;
    }
  };
  gles_handlers().glGetFloatv = [](GLenum pname, GLfloat* out) {
    if (pname == GL_NUM_COMPRESSED_TEXTURE_FORMATS) *out = format_count;
    if (pname == GL_BLEND_COLOR) std::fill_n(out, 4, 0.25F);
    if (pname == GL_COMPRESSED_TEXTURE_FORMATS || pname == GL_SHADER_BINARY_FORMATS) std::fill_n(out, format_count, 1);
  };
  // Gives the matrix entries that differ from the identity.
  glTranslated(1, 2, 3);
  const std::pair<GLenum, std::size_t> lengths[]{{GL_MODELVIEW_MATRIX, 16},
                                                 {GL_CURRENT_NORMAL, 3},
                                                 {GL_ALPHA_TEST_REF, 1},
                                                 {GL_BLEND_COLOR, 4},
                                                 {GL_SHADER_BINARY_FORMATS, format_count},
                                                 {GL_COMPRESSED_TEXTURE_FORMATS, format_count + 3}};
  // The float answer must have the length in the table, and the double answer must then equal it
  // value by value. The compressed formats are expected to be three more than the handler's 20,
  // while the shader binary formats stay at 20.
  for (const auto& [pname, length] : lengths) {
    const std::vector<GLfloat> floats = answer_of<GLfloat>(glGetFloatv, pname);
    EXPECT_EQ(floats.size(), length) << pname;
    EXPECT_EQ(answer_of<GLdouble>(glGetDoublev, pname), std::vector<GLdouble>(floats.begin(), floats.end())) << pname;
  }
}

TEST(variants, a_refused_query_writes_nothing) {
  // Braced values are evaluated from left to right, so the query for level -1 is refused last, and
  // its GL_INVALID_VALUE is the error expected below. The others fail on an enum that does not
  // belong to the call, such as a light's name for a clip plane.
  const std::vector<std::size_t> lengths{
      answer_of<GLdouble>(glGetDoublev, 0x1234).size(),
      answer_of<GLdouble>(glGetClipPlane, GL_LIGHT0).size(),
      answer_of<GLdouble>(glGetTexGendv, 0, GL_EYE_PLANE).size(),
      answer_of<GLint>(glGetLightiv, GL_LIGHT0, GL_SHININESS).size(),
      answer_of<GLint>(glGetMaterialiv, GL_FRONT_AND_BACK, GL_AMBIENT).size(),
      answer_of<GLfloat>(glGetTexLevelParameterfv, GL_TEXTURE_2D, -1, GL_TEXTURE_WIDTH).size()};
  EXPECT_THAT(lengths, Each(0));
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_VALUE});
}

}  // namespace
}  // namespace tarno
