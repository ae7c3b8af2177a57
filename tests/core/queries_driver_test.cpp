// The state queries of desktop GL on a device held to GLES 2.0: what GLES lacks the layer answers, or refuses itself,
// and no query leaves an error in GLES for a later call to report.
#include <climits>
#include <map>
#include <set>

#include "tests/core/helpers.h"
#include "tests/support/driver.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Marks the places a query left alone. An answer equal to it would be taken for unwritten, so it
// is a number that no state here should have.
constexpr GLint unwritten = -12345;

// Returns as many values as the query wrote, none if it was refused: for GL_LINE_WIDTH_RANGE two
// are written and the other 18 erased. Twenty places hold the longest fixed answer, the 16 values
// of a matrix.
std::vector<GLint> integers_of(GLenum pname) {
  std::vector<GLint> values(20, unwritten);
  glGetIntegerv(pname, values.data());
  std::erase(values, unwritten);
  return values;
}

// Asks the device past the layer, to have something to hold the layer's answer against. If the
// device refuses, `unwritten` comes back.
GLint driver_integer(GLenum pname) {
  GLint value = unwritten;
  driver::glGetIntegerv(pname, &value);
  return value;
}

// `count` must be no less than what the device writes for the name, as GL isn't told the size of
// the room. Unwritten places are kept here.
std::vector<GLint> driver_integers(GLenum pname, int count) {
  std::vector<GLint> values(count, unwritten);
  driver::glGetIntegerv(pname, values.data());
  return values;
}

// Changes much of what the layer answers for, away from the defaults.
void set_desktop_state() {
  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_SUM);
  glEnable(GL_AUTO_NORMAL);
  glEnable(GL_MAP2_VERTEX_3);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  glColorMaterial(GL_FRONT_AND_BACK, GL_SPECULAR);
  glLineStipple(3, 0x0F0F);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  // Four segments from 1 to 3 in u and six from 2 to 5 in v, which the table below expects as the
  // domain {1, 3, 2, 5} and the segments {4, 6}.
  glMapGrid2f(4, 1, 3, 6, 2, 5);
  glListBase(7);
  glHint(GL_TEXTURE_COMPRESSION_HINT, GL_NICEST);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_FASTEST);
  // Stays active after the return: the two enables below belong to this unit, and their answers
  // hold for it alone.
  glActiveTexture(GL_TEXTURE2);
  glEnable(GL_TEXTURE_3D);
  glEnable(GL_TEXTURE_GEN_T);
  // The client's active unit is separate from the one above. Using different units shows up a
  // mix-up of the two.
  glClientActiveTexture(GL_TEXTURE1);
  // The arrays and the selection buffer are static since GL keeps their addresses after this
  // function has returned.
  static const GLshort texcoords[8]{};
  glTexCoordPointer(3, GL_SHORT, 12, texcoords);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  // A pointer call takes note of the buffer bound at that moment. So the vertex array must go on
  // reporting 5 after the binding is back at 0, while the colour array, set later, reports 0.
  glBindBuffer(GL_ARRAY_BUFFER, 5);
  glVertexPointer(2, GL_FLOAT, 16, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnableClientState(GL_VERTEX_ARRAY);
  static const GLubyte colors[16]{};
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors);
  static GLuint select_buffer[16];
  glSelectBuffer(16, select_buffer);
  // Leaves one entry on each stack, for a depth of 1 in the answers. The caller has to pop both.
  glPushAttrib(GL_LINE_BIT);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
}

TEST(queries, the_layer_answers_the_desktop_names_that_gles_lacks) {
  set_desktop_state();
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  // Bound for reading alone, so the read and draw bindings have different answers, the new name
  // and 0.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  // An error of the setup would otherwise be blamed on the first name asked.
  ASSERT_EQ(glGetError(), GL_NO_ERROR);

  // Limits that vary by device are worked out from the device itself. GLES counts vectors where
  // desktop GL counts components, hence the factor 4: 8 varying vectors make 32 floats. The other
  // entries are constants of the layer, defaults, or what set_desktop_state and the framebuffer
  // above have set.
  const std::map<GLenum, std::vector<GLint>> answers{
      {GL_MAX_VARYING_FLOATS, {4 * driver_integer(GL_MAX_VARYING_VECTORS)}},
      {GL_MAX_VERTEX_UNIFORM_COMPONENTS, {4 * driver_integer(GL_MAX_VERTEX_UNIFORM_VECTORS)}},
      {GL_MAX_FRAGMENT_UNIFORM_COMPONENTS, {4 * driver_integer(GL_MAX_FRAGMENT_UNIFORM_VECTORS)}},
      {GL_MAX_3D_TEXTURE_SIZE, {driver_integer(GL_MAX_TEXTURE_SIZE)}},
      {GL_LINE_WIDTH_RANGE, driver_integers(GL_ALIASED_LINE_WIDTH_RANGE, 2)},
      {GL_MAX_TEXTURE_COORDS, {8}},
      {GL_MAX_VERTEX_ATTRIBS, {8}},
      {GL_MAX_EVAL_ORDER, {30}},
      {GL_MAX_ATTRIB_STACK_DEPTH, {16}},
      {GL_MAX_CLIENT_ATTRIB_STACK_DEPTH, {16}},
      {GL_MAX_TEXTURE_LOD_BIAS, {2}},
      {GL_MAX_COLOR_ATTACHMENTS, {1}},
      {GL_LINE_WIDTH_GRANULARITY, {1}},
      {GL_POINT_SIZE_GRANULARITY, {1}},
      {GL_TEXTURE_COMPRESSION_HINT, {GL_NICEST}},
      {GL_POLYGON_SMOOTH_HINT, {GL_FASTEST}},
      {GL_FRAGMENT_SHADER_DERIVATIVE_HINT, {GL_DONT_CARE}},
      {GL_POINT_SMOOTH_HINT, {GL_DONT_CARE}},
      {GL_LIGHTING, {1}},
      {GL_COLOR_SUM, {1}},
      {GL_AUTO_NORMAL, {1}},
      {GL_MAP2_VERTEX_3, {1}},
      {GL_MAP1_VERTEX_3, {0}},
      {GL_TEXTURE_3D, {1}},
      {GL_TEXTURE_2D, {0}},
      {GL_TEXTURE_GEN_T, {1}},
      {GL_TEXTURE_COORD_ARRAY, {1}},
      {GL_VERTEX_ARRAY, {1}},
      {GL_NORMAL_ARRAY, {0}},
      {GL_POLYGON_SMOOTH, {0}},
      {GL_VERTEX_PROGRAM_POINT_SIZE, {0}},
      {GL_LIGHT_MODEL_LOCAL_VIEWER, {1}},
      {GL_LIGHT_MODEL_COLOR_CONTROL, {GL_SEPARATE_SPECULAR_COLOR}},
      {GL_COLOR_MATERIAL_FACE, {GL_FRONT_AND_BACK}},
      {GL_COLOR_MATERIAL_PARAMETER, {GL_SPECULAR}},
      {GL_LINE_STIPPLE_PATTERN, {0x0F0F}},
      {GL_LINE_STIPPLE_REPEAT, {3}},
      {GL_POLYGON_MODE, {GL_LINE, GL_LINE}},
      {GL_MAP1_GRID_DOMAIN, {1, 3}},
      {GL_MAP1_GRID_SEGMENTS, {4}},
      {GL_MAP2_GRID_DOMAIN, {1, 3, 2, 5}},
      {GL_MAP2_GRID_SEGMENTS, {4, 6}},
      {GL_LIST_BASE, {7}},
      {GL_LIST_INDEX, {0}},
      {GL_LIST_MODE, {0}},
      {GL_ATTRIB_STACK_DEPTH, {1}},
      {GL_CLIENT_ATTRIB_STACK_DEPTH, {1}},
      {GL_SELECTION_BUFFER_SIZE, {16}},
      {GL_ACTIVE_TEXTURE, {GL_TEXTURE2}},
      {GL_CLIENT_ACTIVE_TEXTURE, {GL_TEXTURE1}},
      {GL_TEXTURE_COORD_ARRAY_SIZE, {3}},
      {GL_TEXTURE_COORD_ARRAY_TYPE, {GL_SHORT}},
      {GL_TEXTURE_COORD_ARRAY_STRIDE, {12}},
      {GL_VERTEX_ARRAY_SIZE, {2}},
      {GL_VERTEX_ARRAY_TYPE, {GL_FLOAT}},
      {GL_VERTEX_ARRAY_STRIDE, {16}},
      {GL_VERTEX_ARRAY_BUFFER_BINDING, {5}},
      {GL_ARRAY_BUFFER_BINDING, {0}},
      {GL_COLOR_ARRAY_SIZE, {4}},
      {GL_COLOR_ARRAY_TYPE, {GL_UNSIGNED_BYTE}},
      {GL_COLOR_ARRAY_BUFFER_BINDING, {0}},
      {GL_NORMAL_ARRAY_TYPE, {GL_FLOAT}},
      {GL_SECONDARY_COLOR_ARRAY_SIZE, {3}},
      {GL_FOG_COORD_ARRAY_STRIDE, {0}},
      {GL_VERTEX_ARRAY_BINDING, {0}},
      {GL_READ_FRAMEBUFFER_BINDING, {static_cast<GLint>(framebuffer)}},
      {GL_DRAW_FRAMEBUFFER_BINDING, {0}},
      {GL_READ_BUFFER, {GL_FRONT}},
      {GL_DRAW_BUFFER0, {GL_FRONT}},
      {GL_RGBA_MODE, {1}},
      {GL_INDEX_MODE, {0}},
      {GL_STEREO, {0}},
      {GL_INDEX_BITS, {0}},
      {GL_ACCUM_RED_BITS, {0}},
      {GL_ACCUM_ALPHA_BITS, {0}},
  };
  for (const auto& [pname, values] : answers) {
    // Checks the number of values too, as integers_of drops the places that weren't written.
    EXPECT_THAT(integers_of(pname), ElementsAreArray(values)) << std::hex << pname;
    EXPECT_EQ(glGetError(), GL_NO_ERROR) << std::hex << pname;

    // The other forms answer the same, and nothing reaches GLES that it would refuse.
    GLboolean flags[20]{};
    glGetBooleanv(pname, flags);
    // As a boolean any value but zero is true: a stipple repeat of 3 gives 1, a list index of 0
    // gives 0.
    EXPECT_EQ(flags[0], values[0] != 0) << std::hex << pname;
    std::vector<float> floats = get_floats(pname);
    // Just the number of floats is compared, not their values.
    EXPECT_EQ(floats.size(), values.size()) << std::hex << pname;
    EXPECT_EQ(glGetError(), GL_NO_ERROR) << std::hex << pname;
    // Asked past the layer, so that an error left behind in GLES can't hide. It stops the test,
    // for the names that follow would tell nothing new.
    ASSERT_EQ(driver::glGetError(), GL_NO_ERROR) << std::hex << pname;
  }
  // Undoes the two pushes of set_desktop_state.
  glPopAttrib();
  glPopClientAttrib();
}

// Whatever the device keeps, desktop GL keeps the clear colour within 0 to 1, also when a list sets it.
TEST(queries, the_clear_colour_is_kept_within_zero_and_one) {
  glClearColor(0.5F, 2, -1, 0.25F);
  EXPECT_THAT(get_floats(GL_COLOR_CLEAR_VALUE), ElementsAre(0.5F, 1, 0, 0.25F));
  // As integers, colours are scaled so that 1 becomes the largest integer and 0 stays 0. How 0.5
  // and 0.25 are rounded is left open.
  EXPECT_THAT(integers_of(GL_COLOR_CLEAR_VALUE), ElementsAre(testing::_, INT_MAX, 0, testing::_));

  glNewList(1, GL_COMPILE);
  // The recorded form has to clamp as well: -3 becomes 0 and 7 becomes 1, while 0.75 lies within
  // the range and stays.
  glClearColor(-3, 0.75F, 7, 1);
  glEndList();
  glCallList(1);
  EXPECT_THAT(get_floats(GL_COLOR_CLEAR_VALUE), ElementsAre(0, 0.75F, 1, 1));
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST(queries, a_texture_compression_hint_is_kept) {
  EXPECT_EQ(get_integer(GL_TEXTURE_COMPRESSION_HINT), GL_DONT_CARE);
  // The hint belongs to this group, so the pop below must bring back GL_DONT_CARE.
  glPushAttrib(GL_HINT_BIT);
  glHint(GL_TEXTURE_COMPRESSION_HINT, GL_FASTEST);
  EXPECT_EQ(get_integer(GL_TEXTURE_COMPRESSION_HINT), GL_FASTEST);
  glPopAttrib();
  EXPECT_EQ(get_integer(GL_TEXTURE_COMPRESSION_HINT), GL_DONT_CARE);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  // GLES 2.0 doesn't know this hint, so passing it on would leave an error there.
  EXPECT_EQ(driver::glGetError(), GL_NO_ERROR);
}

// Desktop names whose state the layer doesn't keep, a name of the imaging subset, and names of nothing.
constexpr GLenum refused_names[] = {
    GL_CURRENT_INDEX,
    GL_CURRENT_RASTER_POSITION,
    GL_CURRENT_RASTER_COLOR,
    GL_CURRENT_RASTER_POSITION_VALID,
    GL_EDGE_FLAG,
    GL_INDEX_ARRAY_TYPE,
    GL_EDGE_FLAG_ARRAY_STRIDE,
    GL_INDEX_CLEAR_VALUE,
    GL_ACCUM_CLEAR_VALUE,
    GL_FEEDBACK_BUFFER_SIZE,
    GL_DEPTH_SCALE,
    GL_MAP_STENCIL,
    GL_DRAW_BUFFER1,
    GL_COLOR_MATRIX,
    GL_NONE,
    0x1234,
};

// Asks for each name in four types. The room is filled beforehand with a value that must survive,
// and the error is read after each form, so that one form can't answer for the next.
TEST(queries, what_the_layer_cannot_answer_is_refused_and_writes_nothing) {
  for (const GLenum pname : refused_names) {
    EXPECT_THAT(integers_of(pname), testing::IsEmpty()) << std::hex << pname;
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM) << std::hex << pname;
    EXPECT_THAT(get_floats(pname), testing::IsEmpty()) << std::hex << pname;
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM) << std::hex << pname;
    // Neither GL_FALSE nor GL_TRUE, so that writing either would show.
    GLboolean flag = 2;
    glGetBooleanv(pname, &flag);
    EXPECT_EQ(flag, 2) << std::hex << pname;
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM) << std::hex << pname;
    GLdouble number = -1;
    glGetDoublev(pname, &number);
    EXPECT_EQ(number, -1) << std::hex << pname;
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM) << std::hex << pname;
    ASSERT_EQ(driver::glGetError(), GL_NO_ERROR) << std::hex << pname;
  }
}

TEST(queries, switches_that_gles_lacks_are_told_by_the_layer) {
  // Fog is the one switch turned on here. Dithering is on by default in GL, and it and the scissor
  // test are the two in the table that GLES 2.0 has as well.
  glEnable(GL_FOG);
  for (const auto& [cap, enabled] : std::map<GLenum, bool>{{GL_FOG, true},
                                                           {GL_POLYGON_SMOOTH, false},
                                                           {GL_POLYGON_OFFSET_LINE, false},
                                                           {GL_INDEX_LOGIC_OP, false},
                                                           {GL_DITHER, true},
                                                           {GL_SCISSOR_TEST, false}}) {
    EXPECT_EQ(glIsEnabled(cap), enabled) << std::hex << cap;
    EXPECT_EQ(glGetError(), GL_NO_ERROR) << std::hex << cap;
  }
  // An unknown name still gets a definite answer, along with the error.
  EXPECT_EQ(glIsEnabled(0x1234), GL_FALSE);
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
  EXPECT_EQ(driver::glGetError(), GL_NO_ERROR);
}

// As many elements as the query writes: the room is filled with a value that no answer has.
template <class Value>
std::vector<double> list_of(void (*query)(GLenum, Value*), GLenum pname) {
  // The query isn't told the size of the room, so the list must have no more than 128 entries.
  std::vector<Value> room(128);
  std::ranges::fill(room, static_cast<Value>(0x55));
  query(pname, room.data());
  std::vector<double> written;
  for (const Value value : room) {
    if (value != static_cast<Value>(0x55)) written.push_back(static_cast<double>(value));
  }
  // Turned into doubles whatever the type asked for, so the lists of different forms can be
  // compared directly.
  return written;
}

// Each once, each taken by an upload of some size, in every form of the query.
TEST(queries, the_compressed_formats_are_those_that_uploads_take) {
  const GLint count = get_integer(GL_NUM_COMPRESSED_TEXTURE_FORMATS);
  const std::vector<double> formats = list_of(glGetIntegerv, GL_COMPRESSED_TEXTURE_FORMATS);
  // The list must be as long as the count announced, since callers size their room by that count.
  ASSERT_EQ(formats.size(), count);
  // A set drops duplicates, so equal sizes mean that no format is listed twice.
  EXPECT_EQ(std::set(formats.begin(), formats.end()).size(), formats.size());
  EXPECT_THAT(formats, testing::IsSupersetOf({GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT,
                                              GL_COMPRESSED_RGBA_S3TC_DXT5_EXT}));
  // The S3TC extension also keeps its DXT1 format with alpha off this list, though uploads may
  // name it.
  EXPECT_THAT(formats, testing::Not(testing::Contains(GL_COMPRESSED_RGBA_S3TC_DXT1_EXT)));
  // Format names are far below 2 to the power 24, so a float holds them exactly.
  EXPECT_EQ(list_of(glGetFloatv, GL_COMPRESSED_TEXTURE_FORMATS), formats);
  EXPECT_EQ(list_of(glGetDoublev, GL_COMPRESSED_TEXTURE_FORMATS), formats);
  // No format is 0, so as booleans the whole list is GL_TRUE.
  EXPECT_EQ(list_of(glGetBooleanv, GL_COMPRESSED_TEXTURE_FORMATS), std::vector<double>(count, GL_TRUE));
  EXPECT_EQ(list_of(glGetFloatv, GL_NUM_COMPRESSED_TEXTURE_FORMATS), std::vector<double>{double(count)});
  EXPECT_EQ(list_of(glGetDoublev, GL_NUM_COMPRESSED_TEXTURE_FORMATS), std::vector<double>{double(count)});
  EXPECT_EQ(list_of(glGetBooleanv, GL_NUM_COMPRESSED_TEXTURE_FORMATS), std::vector<double>{GL_TRUE});
  EXPECT_EQ(glGetError(), GL_NO_ERROR);

  glBindTexture(GL_TEXTURE_2D, 1);
  const std::vector<GLubyte> data(256);
  for (const double format : formats) {
    bool taken = false;
    // The size that a 4 x 4 image needs differs by format, so each is tried in turn: S3TC takes 8
    // bytes for a DXT1 block and 16 for DXT3 or DXT5. The data is as long as the largest size
    // tried. Reading the error also clears it for the next try.
    for (GLsizei size = 1; size <= 256 && !taken; ++size) {
      glCompressedTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLenum>(format), 4, 4, 0, size, data.data());
      taken = glGetError() == GL_NO_ERROR;
    }
    EXPECT_TRUE(taken) << std::hex << static_cast<GLenum>(format);
  }
}

// Every value up to the last enumerant of desktop GL 2.1 and its framebuffer objects, so every name of their state
// tables among them, asked in every form with no glGetError in between.
TEST(queries, leave_no_error_for_an_innocent_call) {
  set_desktop_state();
  constexpr GLenum past_the_names = GL_MAX_VARYING_VECTORS + 1;
  for (GLenum pname = 0; pname < past_the_names; ++pname) {
    // How long these lists are depends on the device, and they might not fit the 32 places below.
    const bool is_list = pname == GL_COMPRESSED_TEXTURE_FORMATS || pname == GL_SHADER_BINARY_FORMATS ||
                         pname == GL_PROGRAM_BINARY_FORMATS;
    if (is_list) continue;
    // Never read: what matters is the error that a query might leave behind. A matrix, with 16
    // values, fits.
    GLint integers[32];
    GLfloat floats[32];
    GLboolean flags[32];
    GLdouble doubles[32];
    glGetIntegerv(pname, integers);
    glGetFloatv(pname, floats);
    glGetBooleanv(pname, flags);
    glGetDoublev(pname, doubles);
    glIsEnabled(pname);
  }
  GLubyte pixel[4];
  // The refusals in the loop are the layer's own and must give way to the outcome of this call. An
  // error still waiting in GLES would come out here as if reading the pixel had failed.
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  glBindTexture(GL_TEXTURE_2D, 1);
  // A second innocent call, this time one that defines a texture.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 4, 4, 0);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  glPopAttrib();
  glPopClientAttrib();
}

}  // namespace
}  // namespace tarno
