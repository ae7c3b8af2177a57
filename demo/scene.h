// The demo's pyramid and cube, in desktop GL alone.
#pragma once

namespace tarno {

void demo_init_gl();
void demo_resize(int width, int height);

// One frame, from the clear to the flush. The angles are in degrees.
void demo_draw_scene(float pyramid_angle, float cube_angle);

}  // namespace tarno
