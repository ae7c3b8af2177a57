/*
 * Tests how client arrays of various types become floats, integers or packed colours, with
 * expected values worked out by hand. The quick element readers are then held against the general
 * converter, which serves as their reference. The last test feeds in a type that the converters do
 * not know, both directly and through the GL calls, and compares what is printed.
 */
#include "geometry/array_conversion.h"

#include "tests/support/child_process.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

// Each row reads element 1, and the 9s in front of it would show a wrong stride. Shorts of size 2
// and stride 6 start at byte 6, giving -32767 and 2. Normalized, 51 becomes 51 / 255 = 0.2, and
// the fixed 0x18000 is 98304 / 65536 = 1.5. A missing last component becomes 1, but 0 for the
// secondary colour.
TEST(array_conversion, each_attribute_is_scaled_and_filled_in_its_own_way) {
  const std::array<GLubyte, 8> bytes{9, 9, 9, 9, 255, 51, 0, 102};
  const std::array<GLshort, 6> shorts{9, 9, 9, -32767, 2, 32767};
  const std::array<GLfixed, 2> fixed{9, 0x18000};
  struct row {
    int attribute;
    client_array array;
    vec4 expected;
  };
  for (const row& r : {
           row{attribute_vertex, {2, GL_SHORT, 6, false, shorts.data()}, {-32767, 2, 0, 1}},
           {attribute_normal, {3, GL_SHORT, 0, true, shorts.data()}, {-1, 2.0F / 32767, 1, 1}},
           {attribute_color, {3, GL_UNSIGNED_BYTE, 4, true, bytes.data()}, {1, 0.2F, 0, 1}},
           {attribute_color, {4, GL_UNSIGNED_BYTE, 0, true, bytes.data()}, {1, 0.2F, 0, 0.4F}},
           {attribute_color, {GL_BGRA, GL_UNSIGNED_BYTE, 0, true, bytes.data()}, {0, 0.2F, 1, 0.4F}},
           {attribute_secondary, {3, GL_UNSIGNED_BYTE, 4, true, bytes.data()}, {1, 0.2F, 0, 0}},
           {attribute_texcoord0, {1, GL_FIXED, 0, false, fixed.data()}, {1.5F, 0, 0, 1}},
       }) {
    vec4 value{};
    EXPECT_TRUE(attribute_to_float(r.attribute, r.array, 1, {&value, 1}));
    EXPECT_THAT(value, Pointwise(FloatEq(), r.expected));
  }
}

TEST(array_conversion, integer_destinations_are_cast_or_scaled) {
  const std::array<GLuint, 2> wide{5, 65536 + 5};
  std::array<GLushort, 2> narrow{};
  // The cast keeps the low 16 bits, so 65541 becomes 5 and is not clamped to 65535.
  copy_gl_array({1, GL_UNSIGNED_INT, 0, false, wide.data()}, {0, 2}, {narrow.data(), GL_UNSIGNED_SHORT, 1});
  EXPECT_THAT(narrow, ElementsAre(5, 5));

  const vec3 color{0.5F, 2, -1};
  std::array<GLubyte, 4> packed{};
  pointer_to_ubyte_color({3, GL_FLOAT, 0, true, color.data()}, 0, {&packed, 1});
  // 0.5 * 255 = 127.5 is cut down to 127, 2 and -1 are clamped to 255 and 0, and the missing alpha
  // is filled in as 255.
  EXPECT_THAT(packed, ElementsAre(127, 255, 0, 255));
  // No clamping here: element 1 of an array of size 1 is the 2, and it comes back as it is.
  EXPECT_EQ(fetch_array_element(attribute_color, {1, GL_FLOAT, 0, true, color.data()}, 1), (vec4{2, 0, 0, 1}));
}

// glArrayElement reads the common formats with these, and must see what the draws see, to the last bit.
TEST(array_conversion, the_quick_readers_read_as_the_general_converter) {
  std::array<GLubyte, 256> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<GLubyte>(i);
  // 3e-39F is below the smallest normal float, so a reader that flushes it to zero would be
  // caught; -1.5F and 1e30F would show up clamping.
  std::array<GLfloat, 4> floats{-1.5F, 0.1F, 3e-39F, 1e30F};
  struct format {
    int attribute;
    GLint size;
    GLenum type;
    bool normalized;
  };
  const auto quick = std::to_array<format>({
      {attribute_vertex, 2, GL_FLOAT, false},
      {attribute_vertex, 3, GL_FLOAT, false},
      {attribute_vertex, 4, GL_FLOAT, false},
      {attribute_texcoord(3), 1, GL_FLOAT, false},
      {attribute_normal, 3, GL_FLOAT, true},
      {attribute_color, 3, GL_FLOAT, true},
      {attribute_color, 4, GL_FLOAT, true},
      {attribute_color, 3, GL_UNSIGNED_BYTE, true},
      {attribute_color, 4, GL_UNSIGNED_BYTE, true},
      {attribute_color, GL_BGRA, GL_UNSIGNED_BYTE, true},
  });
  for (const format& f : quick) {
    const bool of_bytes = f.type == GL_UNSIGNED_BYTE;
    // For bytes, a window of four slides over 252 starting points, so the first component runs
    // through 0 to 251 and the fourth through 3 to 254.
    for (std::size_t first = 0; first < (of_bytes ? bytes.size() - 4 : 1); ++first) {
      const void* data = of_bytes ? static_cast<const void*>(&bytes[first]) : floats.data();
      client_array array{f.size, f.type, 0, f.normalized, data};
      array.reader = choose_element_reader(f.attribute, array);
      ASSERT_NE(array.reader.read, nullptr) << "size " << f.size << ", type " << f.type;
      vec4 expected{};
      ASSERT_TRUE(attribute_to_float(f.attribute, array, 0, {&expected, 1}));
      vec4 read{};
      array.reader.read(static_cast<const std::byte*>(data), read);
      // Compares bits, as == would take 0 and -0 for equal. The components that the format leaves
      // out are included.
      EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << "size " << f.size << ", type " << f.type;
    }
  }
  // The rest are left to the general converter.
  for (const format& f : std::to_array<format>({{attribute_color, 4, GL_SHORT, true},
                                                {attribute_vertex, 3, GL_DOUBLE, false},
                                                {attribute_texcoord0, 2, GL_UNSIGNED_BYTE, false},
                                                {attribute_secondary, 3, GL_FLOAT, true},
                                                {attribute_fog, 1, GL_FLOAT, false}})) {
    EXPECT_EQ(choose_element_reader(f.attribute, {f.size, f.type, 0, f.normalized}).read, nullptr) << f.type;
  }
}

TEST(array_conversion, an_unknown_type_is_reported_and_converts_nothing) {
  vec4 value{7, 7, 7, 7};
  const client_array array{3, GL_2_BYTES, 0, false, value.data()};
  const std::string printed = printed_by([&] {
    EXPECT_FALSE(pointer_to_float(array, 0, {&value, 1}));
    EXPECT_FALSE(pointer_to_float_color(array, 0, {&value, 1}));
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(array.size, array.type, array.stride, array.pointer);
    glArrayElement(0);
  });
  // The text is compared whole, so the order of the messages counts, and one message more would
  // fail the test.
  EXPECT_EQ(printed,
            "ZURUZ: copy_gl_array -> unknown type: 1407\nZURUZ: copy_gl_array_convert -> unknown type: 1407\n"
            "ZURUZ: unknown pointer type: 0x1407\n");
  EXPECT_THAT(value, ElementsAre(7, 7, 7, 7));
}

}  // namespace
}  // namespace tarno
