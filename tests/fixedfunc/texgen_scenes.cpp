/*
 * Registers scenes that show generated texture coordinates and the texture matrix on spheres and
 * squares. The helpers set up a view and a gradient, switch on generation for chosen coordinates,
 * and wrap changes of the texture matrix. The view has to come before the eye planes, since these
 * are transformed by the matrix current when they are set. The scenes run after registration,
 * which happens at program start.
 */
#include "tests/fixedfunc/scene_parts.h"

namespace tarno::scene_parts {
namespace {

void set_up_texture(GLenum unit = GL_TEXTURE0) {
  look_at_origin();
  glActiveTexture(unit);
  upload_gradient();
  glEnable(GL_TEXTURE_2D);
  // With GL_REPLACE the picture is the looked-up texel itself, so a wrong coordinate shows
  // directly as a wrong colour.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

void generate(GLint mode, std::initializer_list<GLenum> coords) {
  for (const GLenum coord : coords) {
    glTexGeni(coord, GL_TEXTURE_GEN_MODE, mode);
    // The names of the switches run in the same order as the coordinates, so GL_T leads to
    // GL_TEXTURE_GEN_T.
    glEnable(GL_TEXTURE_GEN_S + coord - GL_S);
  }
}

template <class Change>
void with_texture_matrix(Change change) {
  glMatrixMode(GL_TEXTURE);
  change();
  // The rotations and the drawing that follow expect the model-view matrix to be the current one.
  glMatrixMode(GL_MODELVIEW);
}

// The sphere turns from cell to cell: object planes turn with it, and the other modes stand still.
scene generation_mode(const char* name, GLint mode) {
  return {name, [mode] {
            set_up_texture(GL_TEXTURE2);
            glTexGenfv(GL_S, GL_OBJECT_PLANE, values{0.4F, 0.1F, 0, 0.5F}.data());
            glTexGenfv(GL_T, GL_OBJECT_PLANE, values{0, 0.3F, 0.3F, 0.4F}.data());
            glTexGenfv(GL_S, GL_EYE_PLANE, values{0.1F, -0.4F, 0, 0.5F}.data());
            glTexGenfv(GL_T, GL_EYE_PLANE, values{0.3F, 0, 0.3F, 0.4F}.data());
            generate(mode, {GL_S, GL_T});
            in_cells({0.0F, 50.0F, 70.0F, 90.0F}, [](float angle) {
              glRotatef(angle, 0.3F, 1, 0.5F);
              draw_sphere();
            });
          }};
}

void generated_and_given_coordinates() {
  set_up_texture();
  // S comes from the sphere's own coordinates in the first cell and is generated in the second,
  // while T is generated in both.
  generate(GL_SPHERE_MAP, {GL_T});
  in_cells({false, true}, [](bool both) {
    if (both) generate(GL_OBJECT_LINEAR, {GL_S});
    draw_sphere();
  });
}

// The matrix brings R into view, and Q divides.
void generation_of_r_and_q() {
  set_up_texture();
  with_texture_matrix([] {
    glTranslatef(0.5F, 0.5F, 0);
    glScalef(0.5F, 0.5F, 0.5F);
    glRotatef(70, 1, 1, 0);
  });
  glTexGenfv(GL_R, GL_OBJECT_PLANE, values{0.2F, 0, 0.9F, 0}.data());
  glTexGenfv(GL_R, GL_EYE_PLANE, values{0, 0.5F, -0.5F, 0}.data());
  // This plane gives 1.5 at any vertex whose w is 1, so an S of 0.6 is looked up at 0.4.
  glTexGenfv(GL_Q, GL_OBJECT_PLANE, values{0, 0, 0, 1.5F}.data());
  // GL_OBJECT_LINEAR comes last because it also switches Q on, which would otherwise divide in the
  // cells after it.
  in_cells({GL_NORMAL_MAP, GL_REFLECTION_MAP, GL_EYE_LINEAR, GL_OBJECT_LINEAR}, [](GLint mode) {
    generate(mode, {GL_S, GL_T, GL_R});
    if (mode == GL_OBJECT_LINEAR) generate(mode, {GL_Q});
    draw_sphere();
  });
}

void cube_map() {
  look_at_origin();
  // Unfiltered, since the driver's GLES filters across the edges of the faces and its desktop GL does not.
  for (int face = 0; face < 6; ++face) upload_gradient(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 50 * face, GL_NEAREST);
  glEnable(GL_TEXTURE_CUBE_MAP);
  // A cube map is looked up by direction, so R has to be generated as well as S and T.
  in_cells({GL_NORMAL_MAP, GL_REFLECTION_MAP}, [](GLint mode) {
    generate(mode, {GL_S, GL_T, GL_R});
    draw_sphere();
  });
}

void push_and_rotate() {
  glPushMatrix();
  glRotatef(30, 0, 0, 1);
}

// The driver's desktop GL draws without the texture matrix after a pop, until the matrix changes again.
void pop_and_scale() {
  glPopMatrix();
  glScalef(0.5F, 1.3F, 1);
}

void texture_matrix() {
  set_up_texture();
  const auto translate = [] { glTranslatef(0.3F, -0.2F, 0); };
  // The order matters: the second change leaves a matrix on the stack that the third pops, so the
  // scale applies to the translation without the rotation.
  in_cells<void (*)()>({translate, push_and_rotate, pop_and_scale, glLoadIdentity}, [](auto change) {
    with_texture_matrix(change);
    draw_square();
  });
}

const bool added = add_direct_and_listed({
    generation_mode("object_linear", GL_OBJECT_LINEAR),
    generation_mode("eye_linear", GL_EYE_LINEAR),
    generation_mode("sphere_map", GL_SPHERE_MAP),
    generation_mode("normal_map", GL_NORMAL_MAP),
    generation_mode("reflection_map", GL_REFLECTION_MAP),
    {"generated_and_given_coordinates", generated_and_given_coordinates},
    {"generation_of_r_and_q", generation_of_r_and_q},
    {"cube_map", cube_map},
    {"texture_matrix", texture_matrix},
});

}  // namespace
}  // namespace tarno::scene_parts
