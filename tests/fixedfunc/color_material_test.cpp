// Materials that follow the current colour, as the queries tell. The pictures are in material_scenes.cpp.
#include "context_state.h"
#include "tests/support/recording_gles.h"
#include "tests/support/test_main.h"

namespace tarno {
namespace {

// The three colours differ from each other in all four components, so a material that mixes two of
// them matches none.
constexpr vec4 red{0.9F, 0.1F, 0.2F, 1};
constexpr vec4 blue{0.1F, 0.2F, 0.9F, 0.5F};
constexpr vec4 given{0.3F, 0.6F, 0.3F, 0.7F};

// The face must be GL_FRONT or GL_BACK, since GL refuses both at once here. After a refused query
// the answer stays all zero, which no case expects.
vec4 material_of(GLenum face, GLenum pname) {
  vec4 answer{};
  glGetMaterialfv(face, pname, answer.data());
  return answer;
}

struct follow_case {
  const char* name;
  // A plain function pointer takes only lambdas without captures, so the cases use the constants
  // above.
  void (*calls)();
  GLenum face;
  GLenum pname;
  vec4 expected;
};

TEST(color_material, the_material_follows_the_colour_as_it_becomes_current) {
  const std::initializer_list<follow_case> cases{
      {"the colour current at the enable",
       [] {
         // Cases that set no mode rely on GL's initial one, ambient and diffuse on both faces.
         glColor4fv(red.data());
         glEnable(GL_COLOR_MATERIAL);
       },
       GL_BACK, GL_AMBIENT, red},
      {"lighting plays no part",
       [] {
         glDisable(GL_LIGHTING);
         glEnable(GL_COLOR_MATERIAL);
         glColor4fv(blue.data());
       },
       GL_FRONT, GL_DIFFUSE, blue},
      {"the last colour stays",
       [] {
         glEnable(GL_COLOR_MATERIAL);
         glColor4fv(red.data());
         glDisable(GL_COLOR_MATERIAL);
         glColor4fv(blue.data());
       },
       GL_FRONT, GL_AMBIENT, red},
      {"a mode set while following takes the colour",
       [] {
         glColor4fv(red.data());
         glEnable(GL_COLOR_MATERIAL);
         // Setting the mode copies the current colour at once, with no new glColor call.
         glColorMaterial(GL_FRONT, GL_EMISSION);
       },
       GL_FRONT, GL_EMISSION, red},
      {"a face that is not named stops",
       [] {
         glEnable(GL_COLOR_MATERIAL);
         glColorMaterial(GL_FRONT, GL_DIFFUSE);
         glColor4fv(red.data());
         // From here the back face follows, so blue goes there and the front face keeps red.
         glColorMaterial(GL_BACK, GL_DIFFUSE);
         glColor4fv(blue.data());
       },
       GL_FRONT, GL_DIFFUSE, red},
      {"the face named follows",
       [] {
         glColorMaterial(GL_FRONT, GL_DIFFUSE);
         // The second mode replaces the first instead of adding to it.
         glColorMaterial(GL_BACK, GL_SPECULAR);
         glEnable(GL_COLOR_MATERIAL);
         glColor4fv(blue.data());
       },
       GL_BACK, GL_SPECULAR, blue},
      {"a material given for what follows is dropped",
       [] {
         glEnable(GL_COLOR_MATERIAL);
         glColor4fv(red.data());
         glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, given.data());
       },
       GL_FRONT, GL_DIFFUSE, red},
      {"a material given for what doesn't follow is kept",
       [] {
         glEnable(GL_COLOR_MATERIAL);
         glColorMaterial(GL_FRONT, GL_AMBIENT);
         // Ambient follows the colour and ignores this call, but diffuse doesn't follow and must
         // take its half of it.
         glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, given.data());
       },
       GL_FRONT, GL_DIFFUSE, given},
      {"the last colour of a waiting block",
       [] {
         glEnable(GL_COLOR_MATERIAL);
         glBegin(GL_TRIANGLES);
         glColor4fv(red.data());
         glVertex2f(0, 0);
         // Blue comes after the last vertex, so it must reach the material although no vertex
         // carries it.
         glColor4fv(blue.data());
         glEnd();
       },
       GL_FRONT, GL_DIFFUSE, blue},
      {"a colour in a list that is compiled is not current yet: the one at the enable is",
       [] {
         // The enable takes GL's initial colour, white, and the red that is only recorded must not
         // replace it.
         glEnable(GL_COLOR_MATERIAL);
         glNewList(1, GL_COMPILE);
         glColor4fv(red.data());
         glEndList();
       },
       GL_FRONT, GL_DIFFUSE, vec4{1, 1, 1, 1}},
      {"it is when the list runs",
       [] {
         glNewList(1, GL_COMPILE);
         glEnable(GL_COLOR_MATERIAL);
         glColor4fv(red.data());
         // The list stops following before it ends, so red must have been copied while it ran.
         glDisable(GL_COLOR_MATERIAL);
         glEndList();
         glCallList(1);
       },
       GL_BACK, GL_DIFFUSE, red},
  };
  for (const follow_case& tried : cases) {
    // Each case starts from fresh state, so colours, modes and lists of the one before can't leak
    // in.
    restart_layer();
    tried.calls();
    EXPECT_EQ(material_of(tried.face, tried.pname), tried.expected) << tried.name;
    // This comes after the query, so it covers errors of the query as well as of the calls.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << tried.name;
  }
}

}  // namespace
}  // namespace tarno
