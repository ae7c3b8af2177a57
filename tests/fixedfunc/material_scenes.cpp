// Materials that follow the current colour, and materials that change from vertex to vertex.
#include "tests/fixedfunc/scene_parts.h"
#include "tests/shaders/test_programs.h"

namespace tarno::scene_parts {
namespace {

void draw_open_sphere() { draw_sphere(19); }

// Both materials as the queries answer them.
void report_materials() {
  for (const GLenum face : {GL_FRONT, GL_BACK}) {
    for (const GLenum pname : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION}) {
      values answer{};
      glGetMaterialfv(face, pname, answer.data());
      report_numbers(answer, 1e-6);
    }
  }
}

// Colours that reach the material without drawing anything.
void color_in_a_block(values first, values last) {
  glBegin(GL_TRIANGLES);
  glColor4fv(first.data());
  glVertex3f(0, 0, 0);
  glVertex3f(0, 0, 0);
  glColor4fv(last.data());
  glVertex3f(0, 0, 0);
  glEnd();
}

// The colour that is followed stays when following stops. Lit or not.
void color_material_leaves_its_last_colour() {
  set_up_lighting();
  in_cells({0, 1, 2, 3}, [](int way) {
    set_up_materials(0.03F * static_cast<float>(way));
    glColor4f(0.9F, 0.6F, 0.2F, 1);
    if (way == 2) glDisable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glColor4f(0.3F, 0.8F, 0.5F, 0.9F);
    if (way == 3) color_in_a_block({0.2F, 0.4F, 0.9F, 1}, {0.9F, 0.3F, 0.7F, 0.8F});
    glDisable(GL_COLOR_MATERIAL);
    if (way == 0) glColor4f(0.1F, 0.1F, 0.9F, 1);
    glEnable(GL_LIGHTING);
    report_materials();
    draw_sphere();
  });
}

// The last glColorMaterial names the only faces that follow; the others keep what they have. The picture is of the
// front material, and the queries tell of the back one.
void color_material_follows_the_faces_named() {
  set_up_lighting();
  in_cells({0, 1, 2, 3}, [](int way) {
    set_up_materials(0.03F * static_cast<float>(way));
    switch (way) {
      case 0:
        glColorMaterial(GL_FRONT, GL_DIFFUSE);
        glColorMaterial(GL_BACK, GL_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        break;
      case 1:
        glColorMaterial(GL_FRONT, GL_EMISSION);
        glEnable(GL_COLOR_MATERIAL);
        color_in_a_block({0.1F, 0.2F, 0.6F, 1}, {0.2F, 0.3F, 0.1F, 1});
        glColorMaterial(GL_BACK, GL_SPECULAR);
        break;
      case 2:
        glColorMaterial(GL_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glColor4f(0.3F, 0.8F, 0.5F, 0.9F);
        set_material(GL_FRONT_AND_BACK, GL_DIFFUSE, {0.7F, 0.7F, 0.1F, 1});
        break;
      default:
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glColor4f(1, 1, 1, 1);
        glEnable(GL_COLOR_MATERIAL);
        break;
    }
    draw_open_sphere();
    glDisable(GL_COLOR_MATERIAL);
    report_materials();
  });
}

// Lit from the front, so that the colours are those of the materials.
void light_flat() {
  enable_all({GL_LIGHTING, GL_LIGHT0});
  glNormal3f(0, 0, 1);
}

values shade(int i, float alpha = 1) {
  const auto f = static_cast<float>(i);
  return {0.2F + 0.15F * f, 0.9F - 0.2F * f, 0.3F + 0.1F * (f - 2) * (f - 2), alpha};
}

// At the start of each primitive, and at each vertex.
void a_material_for_each_quad_and_vertex() {
  light_flat();
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    const auto x = -0.9F + 0.45F * static_cast<float>(i);
    set_material(GL_FRONT, GL_DIFFUSE, shade(i));
    glVertex2f(x, 0.1F);
    glVertex2f(x + 0.4F, 0.1F);
    glVertex2f(x + 0.4F, 0.9F);
    glVertex2f(x, 0.9F);
  }
  glEnd();
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < 6; ++i) {
    const int triangle = i / 3;
    set_material(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, shade(i % 5));
    glVertex2f(-0.9F + 0.9F * static_cast<float>(triangle) + 0.4F * static_cast<float>(i % 3 == 1),
               i % 3 == 2 ? -0.1F : -0.9F);
  }
  glEnd();
}

// A strip whose last vertices take another colour, a fan whose emission changes at each vertex, and a lit line.
void a_material_along_strips() {
  light_flat();
  glBegin(GL_QUAD_STRIP);
  for (int i = 0; i < 10; ++i) {
    const int column = i / 2;
    if (i == 8) set_material(GL_FRONT, GL_DIFFUSE, {0.9F, 0.8F, 0.1F, 1});
    glVertex2f(-0.9F + 0.2F * static_cast<float>(column), i % 2 == 0 ? 0.2F : 0.9F);
  }
  glEnd();
  glBegin(GL_TRIANGLE_FAN);
  glVertex2f(-0.5F, -0.5F);
  for (int i = 0; i < 5; ++i) {
    set_material(GL_FRONT, GL_EMISSION, shade(i));
    const auto angle = 0.5F * static_cast<float>(i);
    glVertex2f(-0.5F + 0.4F * std::cos(angle), -0.5F + 0.4F * std::sin(angle));
  }
  glEnd();
  glBegin(GL_LINE_STRIP);
  for (int i = 0; i < 4; ++i) {
    set_material(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, shade(i));
    glVertex2f(i == 1 || i == 2 ? 0.8F : 0.2F, i < 2 ? -0.8F : -0.2F);
  }
  glEnd();
}

void a_strip_fading_away() {
  glColor3f(0.2F, 0.3F, 0.8F);
  glRectf(-1, -0.2F, 1, 0.2F);
  light_flat();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBegin(GL_TRIANGLE_STRIP);
  for (int i = 0; i < 10; ++i) {
    const int column = i / 2;
    set_material(GL_FRONT, GL_DIFFUSE, {0.9F, 0.6F, 0.2F, 1 - static_cast<float>(column) / 4});
    glVertex2f(-0.9F + 0.45F * static_cast<float>(column), i % 2 == 0 ? -0.6F : 0.6F);
  }
  glEnd();
}

// Quads whose corners have colours of their own, and whose diffuse material changes at the second corner of each.
void quads_with_colors_and_materials(float bottom, float top) {
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    const auto x = -0.9F + 0.45F * static_cast<float>(i);
    glColor4fv(shade(4 - i).data());
    glVertex2f(x, bottom);
    set_material(GL_FRONT, GL_DIFFUSE, shade(i));
    glColor4f(0.9F, 0.2F * static_cast<float>(i), 0.1F, 1);
    glVertex2f(x + 0.4F, bottom);
    glVertex2f(x + 0.4F, top);
    glColor4f(0.1F, 0.3F, 0.2F * static_cast<float>(i), 1);
    glVertex2f(x, top);
  }
  glEnd();
}

// A program that passes the vertex colours on draws them, whatever the materials do. Without it, the same calls light
// each corner with its own material; both alternate within one list or batch.
void a_program_passes_the_colours_on_while_materials_change() {
  const GLuint program = make_program("void main() { gl_FrontColor = gl_Color; gl_Position = ftransform(); }",
                                      "void main() { gl_FragColor = gl_Color; }");
  light_flat();
  glUseProgram(program);
  quads_with_colors_and_materials(0.5F, 0.9F);
  glUseProgram(0);
  quads_with_colors_and_materials(0.0F, 0.4F);
  glUseProgram(program);
  quads_with_colors_and_materials(-0.5F, -0.1F);
  glUseProgram(0);
  quads_with_colors_and_materials(-0.95F, -0.55F);
}

const bool added = add_scenes_in_every_recording_mode({
    {"color_material_leaves_its_last_colour", color_material_leaves_its_last_colour},
    {"color_material_follows_the_faces_named", color_material_follows_the_faces_named},
    {"a_material_for_each_quad_and_vertex", a_material_for_each_quad_and_vertex},
    {"a_material_along_strips", a_material_along_strips},
    {"a_strip_fading_away", a_strip_fading_away},
    {"a_program_passes_the_colours_on_while_materials_change", a_program_passes_the_colours_on_while_materials_change},
});

// From its second call a list is drawn from what GLES keeps of it. The last call is the one that shows.
const bool called_again = add_scenes({
    {"a_program_passes_the_colours_on_from_a_list_called_twice",
     [] {
       glNewList(1, GL_COMPILE);
       a_program_passes_the_colours_on_while_materials_change();
       glEndList();
       glCallList(1);
       glCallList(1);
     }},
    {"a_program_passes_the_colours_on_from_a_list_compiled_and_executed",
     [] {
       glNewList(1, GL_COMPILE_AND_EXECUTE);
       a_program_passes_the_colours_on_while_materials_change();
       glEndList();
       glCallList(1);
     }},
});

}  // namespace
}  // namespace tarno::scene_parts
