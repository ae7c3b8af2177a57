// The material scenes compare the layer with desktop GL drawing at once and from a list. Here each is drawn in every
// recording mode of the layer, batches included, and must come out as when each block is drawn at its glEnd.
#include <stdexcept>
#include <string>
#include <string_view>

#include "configuration.h"
#include "context_state.h"
#include "tests/shaders/test_programs.h"
#include "tests/support/driver.h"
#include "tests/support/scene.h"
#include "tests/support/test_main.h"

namespace tarno {
namespace {

// The two numbers go into the configuration; the name serves only the failure messages.
struct recording_options {
  const char* name;
  int begin_end;
  int batch;
};

std::pair<picture, std::vector<reported_number>> draw_under(const recording_options& options, const scene& drawn) {
  // Set before the restart, so that the layer starts anew with these options and keeps nothing of
  // the previous run.
  configuration.begin_end = options.begin_end;
  configuration.batch = options.batch;
  restart_layer();
  // The scene must run before the frame is read, hence a statement of its own.
  std::vector<reported_number> numbers = run_scene(drawn);
  return {read_frame(), std::move(numbers)};
}

std::vector<std::string> material_scene_names() {
  std::vector<std::string> names;
  for (const auto& [file, drawn] : all_scenes()) {
    if (file == "material_scenes") names.push_back(drawn.name);
  }
  return names;
}

// Looks the scene up again by name, since the test parameter is only a string. An unknown name
// throws rather than letting a test pass without drawing.
const scene& material_scene(const std::string& name) {
  for (const auto& [file, drawn] : all_scenes()) {
    if (file == "material_scenes" && drawn.name == name) return drawn;
  }
  throw std::invalid_argument(name);
}

using material_recording = testing::TestWithParam<std::string>;

TEST_P(material_recording, draws_alike_in_every_recording_mode) {
  const scene& drawn = material_scene(GetParam());
  // The reference, with both options 0: every other mode is measured against this one run.
  const auto [expected_frame, expected_numbers] = draw_under({"ZURUZ_BEGINEND=0", 0, 0}, drawn);
  for (const recording_options& options :
       {recording_options{"ZURUZ_BATCH=1", 1, 1}, {"ZURUZ_BEGINEND=1", 1, 0}, {"ZURUZ_BEGINEND=2", 2, 0}}) {
    const auto [frame, numbers] = draw_under(options, drawn);
    // The bytes must agree exactly; same_picture only words the message.
    EXPECT_TRUE(frame.bytes == expected_frame.bytes)
        << options.name << ": " << same_picture(frame, expected_frame).message();
    // Stops the test on unequal counts, as the loop indexes both vectors.
    ASSERT_EQ(numbers.size(), expected_numbers.size()) << options.name;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      EXPECT_EQ(numbers[i].value, expected_numbers[i].value) << options.name << ", number " << i;
    }
  }
}

// Googletest asks for the names when it is initialised, after static initialisers have registered
// the scenes. Each name becomes part of a test name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(scenes, material_recording, testing::ValuesIn(material_scene_names()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

// Only one material colour goes with the vertices of a strip. Another that changes there holds for all of it, with
// its last value.
TEST(material_strips, a_second_colour_holds_for_all_of_the_strip) {
  const auto shade = [](int i) {
    return vec4{0.1F * static_cast<float>(i), 0.8F - 0.1F * static_cast<float>(i), 0.4F, 1};
  };
  const auto glow = [](int i) {
    return vec4{0.05F * static_cast<float>(i), 0, 0.3F - 0.05F * static_cast<float>(i), 1};
  };
  const auto draw = [&](bool glow_per_vertex) {
    restart_layer();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glNormal3f(0, 0, 1);
    // The reference gives the emission once, with the value that the other drawing reaches at its
    // last vertex: glow(5) is {0.25, 0, 0.05, 1}. The diffuse colour changes at each vertex in
    // both.
    if (!glow_per_vertex) glMaterialfv(GL_FRONT, GL_EMISSION, glow(5).data());
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < 6; ++i) {
      glMaterialfv(GL_FRONT, GL_DIFFUSE, shade(i).data());
      if (glow_per_vertex) glMaterialfv(GL_FRONT, GL_EMISSION, glow(i).data());
      const int column = i / 2;
      glVertex2f(-0.9F + 0.35F * static_cast<float>(column), i % 2 == 0 ? -0.8F : 0.8F);
    }
    glEnd();
    vec4 emission{};
    glGetMaterialfv(GL_FRONT, GL_EMISSION, emission.data());
    // Whatever is drawn, the query must answer the last value given inside the block.
    EXPECT_EQ(emission, glow(5));
    return read_frame();
  };
  const picture expected = draw(false);
  // Two empty frames would agree as well, so the reference must show something.
  ASSERT_FALSE(expected.is_one_color());
  const picture frame = draw(true);
  EXPECT_TRUE(frame.bytes == expected.bytes) << same_picture(frame, expected).message();
}

// A program reads the material as a uniform, which has one value for the whole block: the last one given in it. The
// vertex colours go on as they were given.
TEST(material_under_a_program, a_block_has_its_last_material) {
  const auto shade = [](int i) {
    return vec4{0.1F + 0.2F * static_cast<float>(i), 0.8F - 0.1F * static_cast<float>(i), 0.4F, 1};
  };
  const auto quads = [&](bool material_per_quad) {
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
      const auto x = -0.9F + 0.45F * static_cast<float>(i);
      glColor4f(0.2F * static_cast<float>(i), 0.5F, 0.1F, 1);
      glVertex2f(x, -0.8F);
      // Comes after the first vertex of the quad, so a program that saw the material change would
      // give the corners different shares of it.
      if (material_per_quad) glMaterialfv(GL_FRONT, GL_DIFFUSE, shade(i).data());
      glVertex2f(x + 0.4F, -0.8F);
      glColor4f(0.9F, 0.1F, 0.2F * static_cast<float>(i), 1);
      glVertex2f(x + 0.4F, 0.8F);
      glVertex2f(x, 0.8F);
    }
    glEnd();
  };
  const auto draw = [&](const char* mode, bool material_per_quad) {
    restart_layer();
    // Mixes the material with the vertex colour, so that an error in either one changes the
    // picture.
    glUseProgram(make_program(
        "void main() { gl_FrontColor = 0.6 * gl_FrontMaterial.diffuse + 0.4 * gl_Color; gl_Position = gl_Vertex; }",
        "void main() { gl_FragColor = gl_Color; }"));
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // The reference has the last material from the start: shade(3) is {0.7, 0.5, 0.4, 1}.
    if (!material_per_quad) glMaterialfv(GL_FRONT, GL_DIFFUSE, shade(3).data());
    const std::string_view recording = mode;
    // The mode called pending matches neither test and draws its quads with no hint and no list.
    if (recording == "batch") glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
    if (recording == "list") {
      glNewList(1, GL_COMPILE);
      quads(material_per_quad);
      glEndList();
      glCallList(1);
      // The second call draws over the first, so the frame shows the list as it is drawn when
      // called again.
      glCallList(1);
    } else {
      quads(material_per_quad);
    }
    vec4 diffuse{};
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse.data());
    EXPECT_EQ(diffuse, shade(3)) << mode;
    return read_frame();
  };
  for (const char* mode : {"pending", "batch", "list"}) {
    // Made anew in each mode, so the two pictures differ only in where the material was given.
    const picture expected = draw(mode, false);
    ASSERT_FALSE(expected.is_one_color());
    const picture frame = draw(mode, true);
    EXPECT_TRUE(frame.bytes == expected.bytes) << mode << ": " << same_picture(frame, expected).message();
  }
}

}  // namespace
}  // namespace tarno
