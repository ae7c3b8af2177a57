// The workloads as an old program would write them. They are linked over the layer, and over the driver's desktop GL.
#include "bench/models.h"
#include "bench/workloads.h"
#include "demo/scene.h"

namespace tarno {
namespace {

void use_pixel_coordinates() {
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(pixel_projection.data());
  glMatrixMode(GL_MODELVIEW);
}

// A frame that clears the picture first.
template <class Draw>
frame cleared(Draw draw) {
  use_pixel_coordinates();
  return {[draw = std::move(draw)] {
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
  }};
}

// One glBegin/glEnd block, with a colour for each quad.
void draw_quads(std::span<const vertex> vertices) {
  glBegin(GL_QUADS);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto& [position, color, normal, texcoord] = vertices[i];
    if (i % quad_corners == 0) glColor3f(color[0], color[1], color[2]);
    glVertex3f(position[0], position[1], position[2]);
  }
  glEnd();
}

template <class Draw>
void draw_at_each(const std::vector<vec3>& places, Draw draw) {
  for (const auto& [x, y, z] : places) {
    glPushMatrix();
    glTranslatef(x, y, z);
    draw();
    glPopMatrix();
  }
}

void use_colored_arrays(const std::vector<vertex>& vertices) {
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(vertex), &vertices[0].position);
  glColorPointer(3, GL_FLOAT, sizeof(vertex), &vertices[0].color);
}

void use_textured_arrays(const std::vector<vertex>& vertices) {
  use_colored_arrays(vertices);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, sizeof(vertex), &vertices[0].texcoord);
}

frame demo(int /*count*/) {
  demo_init_gl();
  demo_resize(frame_width, frame_height);
  return {[] { demo_draw_scene(pyramid_angle, cube_angle); }};
}

frame blocks(int count) {
  return cleared([grid = quad_grid(count)] {
    for (std::size_t i = 0; i < grid.size(); i += quad_corners) draw_quads({&grid[i], quad_corners});
  });
}

frame one_block(int vertices) {
  return cleared([grid = quad_grid(vertices / quad_corners)] { draw_quads(grid); });
}

frame placed_blocks(int count) {
  return cleared(
      [places = object_places(count), quad = quad_grid(1)] { draw_at_each(places, [&] { draw_quads(quad); }); });
}

frame objects(int count) {
  return cleared(
      [places = object_places(count), cube = small_cube()] { draw_at_each(places, [&] { draw_quads(cube); }); });
}

frame lists(int count) {
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  draw_quads(small_cube());
  glEndList();
  return cleared([places = object_places(count), list] { draw_at_each(places, [list] { glCallList(list); }); });
}

frame arrays(int vertices) {
  return cleared([grid = triangle_grid(vertices / triangle_pair_corners)] {
    use_colored_arrays(grid);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(grid.size()));
  });
}

void set_enabled(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

frame states(int draws) {
  bind_test_texture(small_texture_size);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glLightfv(GL_LIGHT0, GL_POSITION, light_direction.data());
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_END, fog_end);
  glFogfv(GL_FOG_COLOR, fog_color.data());
  return cleared([draws, grid = triangle_grid(draws)] {
    use_textured_arrays(grid);
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, sizeof(vertex), &grid[0].normal);
    for (int i = 0; i < draws; ++i) {
      set_enabled(GL_LIGHTING, (i & state_lit) != 0);
      set_enabled(GL_TEXTURE_2D, (i & state_textured) != 0);
      set_enabled(GL_FOG, (i & state_fogged) != 0);
      glDrawArrays(GL_TRIANGLES, i * triangle_pair_corners, triangle_pair_corners);
    }
  });
}

frame upload(int size) {
  use_pixel_coordinates();
  bind_test_texture(small_texture_size);
  glEnable(GL_TEXTURE_2D);
  return {[size, image = test_image(size, GL_BGRA)] {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_BGRA, GL_UNSIGNED_BYTE, image.data());
          },
          [quad = frame_quad()] {
            use_textured_arrays(quad);
            glDrawArrays(GL_QUADS, 0, quad_corners);
          }};
}

// Each frame compiles the other workload's frame into a display list, calls the list and deletes it.
template <frame (*SetUp)(int)>
frame compiled(int count) {
  return {[inner = SetUp(count)] {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    inner.draw();
    glEndList();
    glCallList(list);
    glDeleteLists(list, 1);
  }};
}

constexpr std::array table{
    workload{"demo", demo},
    workload{"blocks", blocks},
    workload{"objects", objects},
    workload{"lists", lists},
    workload{"arrays", arrays},
    workload{"states", states},
    workload{"upload", upload},
    workload{"one_block", one_block},
    workload{"placed_blocks", placed_blocks},
    workload{"compiled_blocks", compiled<blocks>},
    workload{"compiled_one_block", compiled<one_block>},
    workload{"compiled_placed_blocks", compiled<placed_blocks>},
};

}  // namespace

std::span<const workload> workloads() { return table; }

}  // namespace tarno
