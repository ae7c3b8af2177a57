/*
 * Draws lit shapes, mostly spheres, to cover the kinds of light, the light model, materials that
 * follow the colour, and the treatment of normals. A scene sets up its lights first, then changes
 * one or two settings from cell to cell and draws the same shape in each. All are registered by
 * the initialiser at the end, before main runs.
 */
#include "tests/fixedfunc/scene_parts.h"

namespace tarno::scene_parts {
namespace {

// Two-sided lighting shows only on back faces, which a closed sphere would hide.
void draw_open_sphere() { draw_sphere(19); }

void directional_light() {
  set_up_lighting();
  in_cells({0.0F, 1.0F, 20.0F, 128.0F}, [](float shininess) {
    glMaterialf(GL_FRONT, GL_SHININESS, shininess);
    draw_sphere();
    glRotatef(40, 0, 1, 0);  // the light stays where it was put
  });
}

void positional_light() {
  set_up_lighting();
  in_cells<values>({{1, 0, 0, 1}, {0.5F, 0.8F, 0, 1}, {0.2F, 0, 0.9F, 1}, {0.3F, 0.3F, 0.3F, 2}}, [](values factors) {
    const float w = factors[3];
    // Dividing by w gives the point (-1, 1, 1.8) in every cell, so the last one, with w = 2 and
    // {-2, 2, 3.6, 2}, differs only by its attenuation.
    set_light(GL_LIGHT0, GL_POSITION, {-w, w, 1.8F * w, w});
    // The enums for constant, linear and quadratic attenuation follow one another.
    for (GLenum i = 0; i < 3; ++i) glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION + i, factors[i]);
    draw_sphere();
  });
}

void spot_light() {
  set_up_lighting();
  set_light(GL_LIGHT0, GL_POSITION, {0.5F, 0.5F, 2.5F, 1});
  set_light(GL_LIGHT0, GL_SPOT_DIRECTION, {-0.4F, -0.2F, -3});
  // A cutoff of 180 means no cone at all, and GL then ignores the exponent, here 30.
  in_cells<std::array<float, 2>>({{15, 0}, {25, 30}, {90, 4}, {180, 30}}, [](auto cutoff_and_exponent) {
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, cutoff_and_exponent[0]);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, cutoff_and_exponent[1]);
    draw_sphere();
  });
}

void eight_lights() {
  set_up_lighting();
  for (GLenum i = 1; i < 8; ++i) {
    const auto n = static_cast<float>(i);
    glEnable(GL_LIGHT0 + i);
    // A position is transformed by the matrix of the moment, so each light lands 45 degrees
    // further round: light 1 at 45, light 7 at 315.
    glRotatef(45, 0, 0, 1);
    // Odd lights have w = 1 and a place; even ones have w = 0 and only a direction.
    set_light(GL_LIGHT0 + i, GL_POSITION, {3, 0, 1, static_cast<float>(i % 2)});
    set_light(GL_LIGHT0 + i, GL_DIFFUSE, {0.03F * n, 0.4F - 0.05F * n, 0.5F, 1});
    set_light(GL_LIGHT0 + i, GL_SPECULAR, {0.3F, 0, 0.04F * n, 1});
  }
  glDisable(GL_LIGHT0);
  draw_sphere();
}

void two_sided_and_local_viewer() {
  set_up_lighting();
  set_light(GL_LIGHT0, GL_POSITION, {0.3F, 0.5F, 2, 1});
  // Bit 0 is two-sided lighting and bit 1 the local viewer, so the four cells show every
  // combination.
  in_cells({0, 1, 2, 3}, [](int switches) {
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, switches & 1);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, switches & 2);
    draw_open_sphere();
  });
}

// Only a texture tells the two apart: it does not darken the separate colour.
void separate_specular() {
  set_up_lighting();
  upload_gradient();
  glEnable(GL_TEXTURE_2D);
  in_cells({0, 1, 2, 3}, [](int switches) {
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, (switches & 1) != 0 ? GL_SEPARATE_SPECULAR_COLOR : GL_SINGLE_COLOR);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, switches & 2);
    draw_open_sphere();
  });
}

scene color_material(const char* name, GLenum mode) {
  // The mode is captured by value because the scene runs long after this call has returned.
  return {std::string("color_material_") + name, [mode] {
            set_up_lighting();
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
            glColorMaterial(GL_FRONT_AND_BACK, mode);
            glEnable(GL_COLOR_MATERIAL);
            draw_open_sphere();
          }};
}

void normals_under_scaling() {
  set_up_lighting();
  glScalef(0.7F, 0.7F, 0.7F);
  // GL_LIGHT1 stands for leaving the normals alone: scaling by 0.7 makes them 1 / 0.7, about 1.43,
  // long. Rescaling mends only uniform scaling, so the uneven scale is kept for GL_NORMALIZE.
  in_cells<GLenum>({GL_LIGHT1, GL_RESCALE_NORMAL, GL_NORMALIZE, GL_NORMALIZE}, [](GLenum cap) {
    if (cap == GL_NORMALIZE) glScalef(1.2F, 0.7F, 1);
    glEnable(cap);
    draw_sphere();
    glDisable(cap);
  });
}

void material_in_each_block() {
  enable_all({GL_LIGHTING, GL_LIGHT0});
  for (const float x : {-0.9F, -0.3F, 0.3F}) {
    glBegin(GL_TRIANGLES);
    // Given before the first vertex, it holds for the whole triangle: red is 0.05 at x = -0.9 and
    // 0.65 at x = 0.3.
    set_material(GL_FRONT, GL_DIFFUSE, {0.5F + x / 2, 0.5F - x / 2, 0.3F, 1});
    glVertex2f(x, -0.8F);
    glVertex2f(x + 0.6F, -0.8F);
    glVertex2f(x + 0.3F, 0.8F);
    glEnd();
  }
}

const bool added = add_direct_and_listed({
    {"directional_light", directional_light},
    {"positional_light", positional_light},
    {"spot_light", spot_light},
    {"eight_lights", eight_lights},
    {"two_sided_and_local_viewer", two_sided_and_local_viewer},
    {"separate_specular", separate_specular},
    color_material("emission", GL_EMISSION),
    color_material("ambient", GL_AMBIENT),
    color_material("diffuse", GL_DIFFUSE),
    color_material("specular", GL_SPECULAR),
    color_material("ambient_and_diffuse", GL_AMBIENT_AND_DIFFUSE),
    {"normals_under_scaling", normals_under_scaling},
    {"material_in_each_block", material_in_each_block},
});

}  // namespace
}  // namespace tarno::scene_parts
