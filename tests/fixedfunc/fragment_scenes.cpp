// Fog, the alpha test and the clip planes.
#include "tests/fixedfunc/scene_parts.h"

namespace tarno::scene_parts {
namespace {

// From 3 to 15 units away; the fog coordinates run across it instead.
void draw_wall() {
  glBegin(GL_TRIANGLE_STRIP);
  for (const float depth : {0.0F, -12.0F}) {
    for (const float y : {-1.0F, 1.0F}) {
      glColor4f(1, 0.5F + y / 2, 0, 0.8F);
      glFogCoordf(6 + 5 * y);
      glVertex3f(-1 - depth / 2, y, depth - 3);
    }
  }
  glEnd();
}

scene fog_modes(const char* name, GLint source) {
  return {name, [source] {
            glMatrixMode(GL_PROJECTION);
            glFrustum(-0.4, 0.4, -0.4, 0.4, 1, 20);
            glEnable(GL_FOG);
            glFogi(GL_FOG_COORD_SRC, source);
            glFogfv(GL_FOG_COLOR, values{0.2F, 0.4F, 0.9F, 0.1F}.data());
            glFogf(GL_FOG_DENSITY, 0.17F);
            glFogf(GL_FOG_START, 4);
            glFogf(GL_FOG_END, 9);
            in_cells({GL_EXP2, GL_LINEAR, GL_EXP}, [](GLint mode) {
              glFogi(GL_FOG_MODE, mode);
              draw_wall();
            });
          }};
}

void alpha_test() {
  // A column of the texture for each alpha: two below the reference, one at it and one above.
  upload_image<4>(GL_TEXTURE_2D, GL_RGBA8, GL_NEAREST, [](int x, int y) {
    return std::array{255, 80 * y, 80 * x, 51 * x + 51};
  });
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  enable_all({GL_TEXTURE_2D, GL_ALPHA_TEST});
  in_cells<GLenum>({GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS},
                   [](GLenum func) {
                     glAlphaFunc(func, 0.6F);
                     draw_square();
                   });
}

// The references that cut-outs use, on texels that are wholly clear and wholly opaque.
void alpha_test_at_the_ends() {
  upload_image<4>(GL_TEXTURE_2D, GL_RGBA8, GL_NEAREST, [](int x, int y) { return std::array{255, 80 * y, 0, 85 * x}; });
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  enable_all({GL_TEXTURE_2D, GL_ALPHA_TEST});
  in_cells<std::pair<GLenum, float>>({{GL_GREATER, 0}, {GL_NOTEQUAL, 0}, {GL_EQUAL, 1}, {GL_LESS, 1}}, [](auto test) {
    glAlphaFunc(test.first, test.second);
    draw_square();
  });
}

// Each plane is given under another model-view, and stays where that put it.
void clip_planes() {
  look_at_origin();
  glPushMatrix();
  for (GLenum i = 0; i < 6; ++i) {
    glRotatef(60, 0, 0.2F, 1);
    glTranslatef(0.02F, 0, 0);
    glClipPlane(GL_CLIP_PLANE0 + i, std::array<GLdouble, 4>{1, 0, -0.2, 0.7}.data());
  }
  glPopMatrix();
  in_cells({0b000001, 0b100100, 0b011011, 0b111111}, [](int planes) {
    for (int i = 0; i < 6; ++i) ((planes >> i & 1) != 0 ? glEnable : glDisable)(GL_CLIP_PLANE0 + i);
    draw_sphere();
  });
}

void lit_textured_clipped_and_fogged() {
  look_at_origin();
  upload_gradient();
  glClipPlane(GL_CLIP_PLANE3, std::array<GLdouble, 4>{1, 1, -1, 0.6}.data());
  glFogf(GL_FOG_DENSITY, 0.2F);
  glFogfv(GL_FOG_COLOR, values{0.5F, 0.5F, 1, 1}.data());
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
  enable_all({GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL, GL_TEXTURE_2D, GL_CLIP_PLANE3, GL_FOG});
  draw_sphere();
}

const bool added = add_direct_and_listed({
    fog_modes("fog_by_depth", GL_FRAGMENT_DEPTH),
    fog_modes("fog_by_coordinate", GL_FOG_COORD),
    {"alpha_test", alpha_test},
    {"alpha_test_at_the_ends", alpha_test_at_the_ends},
    {"clip_planes", clip_planes},
    {"lit_textured_clipped_and_fogged", lit_textured_clipped_and_fogged},
});

}  // namespace
}  // namespace tarno::scene_parts
