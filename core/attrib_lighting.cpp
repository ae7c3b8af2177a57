// Restoring GL_LIGHTING_BIT.
#include "core/attrib_groups.h"
#include "fixedfunc/matrix_stack.h"

namespace tarno {
namespace {

// The saved values are in eye space already. The model-view is replaced rather than pushed, as its stack may be full.
void restore_placement(GLenum light, const light_source& saved) {
  // glLoadIdentity and glLoadMatrixf act on the current matrix mode, which may be the projection
  // or a texture when the pop comes.
  const scoped_matrix_mode mode(GL_MODELVIEW);
  // A copy, because the next call overwrites the matrix.
  const mat4 modelview = current_matrix();
  glLoadIdentity();
  // GL multiplies a position by the model-view. Under the identity (0, 0, 5, 1) stays as it is,
  // while a translation by -10 along z would make it (0, 0, -5, 1).
  glLightfv(light, GL_POSITION, saved.position.data());
  glLightfv(light, GL_SPOT_DIRECTION, saved.spot_direction.data());
  glLoadMatrixf(modelview.data());
}

void restore_light(GLenum light, const light_source& saved, const light_source& now) {
  if (saved == now) return;
  // Placing a light means replacing and reloading the model-view, so it is left out when just
  // colours or factors differ.
  if (saved.position != now.position || saved.spot_direction != now.spot_direction) restore_placement(light, saved);
  glLightfv(light, GL_AMBIENT, saved.ambient.data());
  glLightfv(light, GL_DIFFUSE, saved.diffuse.data());
  glLightfv(light, GL_SPECULAR, saved.specular.data());
  glLightfv(light, GL_SPOT_CUTOFF, &saved.spot_cutoff);
  glLightfv(light, GL_SPOT_EXPONENT, &saved.spot_exponent);
  glLightfv(light, GL_CONSTANT_ATTENUATION, &saved.constant_attenuation);
  glLightfv(light, GL_LINEAR_ATTENUATION, &saved.linear_attenuation);
  glLightfv(light, GL_QUADRATIC_ATTENUATION, &saved.quadratic_attenuation);
}

void restore_material(GLenum pname, const vec4& front, const vec4& back) {
  // One call serves both faces when they agree. GLES 1.1 accepts no other face than
  // GL_FRONT_AND_BACK.
  if (same_bits(front, back)) return glMaterialfv(GL_FRONT_AND_BACK, pname, front.data());
  glMaterialfv(GL_BACK, pname, back.data());
  glMaterialfv(GL_FRONT, pname, front.data());
}

}  // namespace

void restore_lighting(const server_attrib_entry& entry) {
  const lighting_state& saved = entry.lighting;
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, saved.light_model_ambient.data());
  glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, saved.light_model_two_side ? 1 : 0);
  for (int i = 0; i < hardware_caps.max_lights; ++i) {
    // The present light is passed along so that restore_light can skip one that has not changed.
    restore_light(GL_LIGHT0 + i, saved.lights[i], current_state->lights[i]);
  }

  const material& front = saved.front_material;
  const material& back = saved.back_material;
  // The materials must follow restore_enables, since switching GL_COLOR_MATERIAL on there makes
  // the material follow the current colour.
  restore_material(GL_AMBIENT, front.ambient, back.ambient);
  restore_material(GL_DIFFUSE, front.diffuse, back.diffuse);
  restore_material(GL_SPECULAR, front.specular, back.specular);
  restore_material(GL_EMISSION, front.emission, back.emission);
  // The braces put the shininess in the first element, the one that glMaterialfv reads for this
  // parameter.
  restore_material(GL_SHININESS, {front.shininess}, {back.shininess});
  glShadeModel(entry.shade_model);
}

}  // namespace tarno
