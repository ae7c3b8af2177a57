// The workloads as an old program would write them. They are linked over the layer, and over the driver's desktop GL.
#include <cstddef>

#include "bench/models.h"
#include "bench/strip_workloads.h"
#include "bench/workloads.h"
#include "demo/scene.h"

namespace tarno {
namespace {

// Leaves the modelview matrix selected, because the translations and pushes of the frames must act
// on it and not on the projection.
void use_pixel_coordinates() {
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(pixel_projection.data());
  glMatrixMode(GL_MODELVIEW);
}

// A frame that clears the picture first.
template <class Draw>
frame cleared(Draw draw) {
  // Runs once, while the frame is set up. Only the lambda below is repeated, so a draw must leave
  // the matrices as it needs to find them.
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
    // The colour stays current until it is set again, so setting it at a quad's first corner
    // covers the other corners too.
    if (i % quad_corners == 0) glColor3f(color[0], color[1], color[2]);
    glVertex3f(position[0], position[1], position[2]);
  }
  glEnd();
}

// The push and pop undo each translation, so every place counts from the same origin and the frame
// ends with the matrix it began with.
template <class Draw>
void draw_at_each(const std::vector<vec3>& places, Draw draw) {
  for (const auto& [x, y, z] : places) {
    glPushMatrix();
    glTranslatef(x, y, z);
    draw();
    glPopMatrix();
  }
}

// GL keeps only the addresses and reads the vertices when it draws. The vector must therefore
// outlive the draw, which holds for the frames here because their lambdas own it. It must not be
// empty, since the addresses are taken from its first element.
void use_colored_arrays(const std::vector<vertex>& vertices) {
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(vertex), &vertices[0].position);
  glColorPointer(3, GL_FLOAT, sizeof(vertex), &vertices[0].color);
}

// The texture coordinates come from the same interleaved vertices, so the stride is again a whole
// vertex.
void use_textured_arrays(const std::vector<vertex>& vertices) {
  use_colored_arrays(vertices);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, sizeof(vertex), &vertices[0].texcoord);
}

// Takes no count: the scene is fixed, and so are its two angles, which makes each frame the same.
frame demo(int /*count*/) {
  demo_init_gl();
  demo_resize(frame_width, frame_height);
  return {[] { demo_draw_scene(pyramid_angle, cube_angle); }};
}

// Each quad gets a glBegin/glEnd block of its own, so a count of 10,000 makes 10,000 blocks.
// one_block puts such a grid into a single block instead.
frame blocks(int count) {
  return cleared([grid = quad_grid(count)] {
    for (std::size_t i = 0; i < grid.size(); i += quad_corners) draw_quads({&grid[i], quad_corners});
  });
}

frame one_block(int vertices) {
  // The count is in vertices here. The division rounds down, so vertices that don't fill a quad
  // are dropped.
  return cleared([grid = quad_grid(vertices / quad_corners)] { draw_quads(grid); });
}

// Like blocks, but with a matrix change between any two quads, so neighbouring blocks don't share
// a matrix.
frame placed_blocks(int count) {
  return cleared(
      [places = object_places(count), quad = quad_grid(1)] { draw_at_each(places, [&] { draw_quads(quad); }); });
}

frame objects(int count) {
  return cleared(
      [places = object_places(count), cube = small_cube()] { draw_at_each(places, [&] { draw_quads(cube); }); });
}

// The cube is compiled once during set-up. A frame then only moves the matrix and calls the list,
// and the recorded vertices need no copy in the lambda.
frame lists(int count) {
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  draw_quads(small_cube());
  glEndList();
  return cleared([places = object_places(count), list] { draw_at_each(places, [list] { glCallList(list); }); });
}

// The same object in two dimensions, placed by loading a matrix for each copy in place of a stack.
void draw_flat_quads(std::span<const vertex> vertices) {
  glBegin(GL_QUADS);
  for (const vertex& corner : vertices) glVertex2fv(corner.position.data());
  glEnd();
}

// Loading the identity discards the previous place, so nothing has to be pushed or popped. It also
// discards whatever modelview matrix the caller had, so the places are absolute.
template <class Draw>
void draw_loaded_at_each(const std::vector<vec3>& places, Draw draw) {
  for (const auto& [x, y, z] : places) {
    glLoadIdentity();
    glTranslatef(x, y, z);
    draw();
  }
}

frame flat_objects(int count) {
  return cleared([places = object_places(count), cube = flat_cube()] {
    draw_loaded_at_each(places, [&] { draw_flat_quads(cube); });
  });
}

frame flat_lists(int count) {
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  draw_flat_quads(flat_cube());
  glEndList();
  return cleared([places = object_places(count), list] { draw_loaded_at_each(places, [list] { glCallList(list); }); });
}

// Whole pairs of triangles only: the division drops the vertices left over.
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
  // With this on, the colour array also sets the material, so the lit draws keep the colours of
  // their vertices.
  glEnable(GL_COLOR_MATERIAL);
  // GL transforms the position by the modelview matrix that is current at this call, so later
  // matrix changes don't move the light.
  glLightfv(GL_LIGHT0, GL_POSITION, light_direction.data());
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_END, fog_end);
  glFogfv(GL_FOG_COLOR, fog_color.data());
  return cleared([draws, grid = triangle_grid(draws)] {
    use_textured_arrays(grid);
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, sizeof(vertex), &grid[0].normal);
    for (int i = 0; i < draws; ++i) {
      // The bits of i choose the state. All three switches are set before every draw, even those
      // that already have the right value, and that traffic is part of what is timed.
      set_enabled(GL_LIGHTING, (i & state_lit) != 0);
      set_enabled(GL_TEXTURE_2D, (i & state_textured) != 0);
      set_enabled(GL_FOG, (i & state_fogged) != 0);
      // Draw i takes the i-th pair of triangles, which is why the grid is made with one pair for
      // each draw.
      glDrawArrays(GL_TRIANGLES, i * triangle_pair_corners, triangle_pair_corners);
    }
  });
}

frame upload(int size) {
  use_pixel_coordinates();
  bind_test_texture(small_texture_size);
  glEnable(GL_TEXTURE_2D);
  // The first function replaces the whole image of the bound texture, and the second draws a quad
  // with it. Each owns the data it reads.
  return {[size, image = test_image(size, GL_BGRA)] {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_BGRA, GL_UNSIGNED_BYTE, image.data());
          },
          [quad = frame_quad()] {
            use_textured_arrays(quad);
            glDrawArrays(GL_QUADS, 0, quad_corners);
          }};
}

// The built-in attributes and matrices tie the program to the fixed-function state:
// glVertexPointer and glNormalPointer feed it, and the pixel projection places it. A surface
// turned away from the light gets 0.2 in each channel; one that faces it gets 1.1, 0.9 and 0.6, of
// which the red is clamped to 1.
constexpr const char* shaded_vertex_shader = R"(#version 110
uniform vec3 light;
varying vec4 tint;
void main() {
  gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
  float diffuse = max(dot(normalize(gl_NormalMatrix * gl_Normal), light), 0.0);
  tint = vec4(vec3(0.2) + vec3(0.9, 0.7, 0.4) * diffuse, 1.0);
})";

constexpr const char* shaded_fragment_shader = R"(#version 110
varying vec4 tint;
void main() { gl_FragColor = tint; })";

GLuint shader_of(GLenum type, const char* text) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  return shader;
}

// While a buffer object is bound, GL takes the pointer argument as a byte offset into it. Vertex
// `first` becomes the new vertex 0: its position lies at first * sizeof(vertex) plus the member's
// own offset.
void use_shaded_arrays(std::size_t first) {
  const auto offset = [first](std::size_t member) {
    return reinterpret_cast<const void*>(first * sizeof(vertex) + member);  // NOLINT(performance-no-int-to-ptr)
  };
  glVertexPointer(3, GL_FLOAT, sizeof(vertex), offset(offsetof(vertex, position)));
  glNormalPointer(GL_FLOAT, sizeof(vertex), offset(offsetof(vertex, normal)));
}

// A GL 2.0 program: its own shader, its vertices in a buffer object.
frame shaded(int vertices) {
  use_pixel_coordinates();
  const GLuint program = glCreateProgram();
  glAttachShader(program, shader_of(GL_VERTEX_SHADER, shaded_vertex_shader));
  glAttachShader(program, shader_of(GL_FRAGMENT_SHADER, shaded_fragment_shader));
  glLinkProgram(program);
  glUseProgram(program);
  // glUniform acts on the program in use, so this has to follow glUseProgram, and the location
  // exists only after linking.
  glUniform3fv(glGetUniformLocation(program, "light"), 1, shader_light.data());

  // The buffers have to be bound before use_shaded_arrays, or its offsets would be read as
  // addresses.
  const GLsizei count = bind_shaded_buffers(vertices);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  return {[vertices, count] {
    glClear(GL_COLOR_BUFFER_BIT);
    use_shaded_arrays(0);
    glDrawArrays(GL_TRIANGLES, 0, shaded_array_part(vertices));
    // The indices count from the first vertex after the part that was just drawn by glDrawArrays,
    // so the arrays are moved there first.
    use_shaded_arrays(shaded_array_part(vertices));
    // The null pointer is offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
  }};
}

// A list of the other workload's frame, compiled once and called at each frame.
template <frame (*SetUp)(int)>
frame called(int count) {
  // SetUp runs while the list is open, so the matrix calls it makes are recorded with the drawing
  // and take effect at each glCallList. The inner frame is gone after that statement, which is
  // fine because the list holds its own copy of the vertices.
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  SetUp(count).draw();
  glEndList();
  return {[list] { glCallList(list); }};
}

// Lists of one quad each, called in turn.
frame small_lists(int calls) {
  constexpr int lists = 1000;
  // glGenLists returns a run of consecutive names, so list i is simply first + i.
  const GLuint first = glGenLists(lists);
  const std::vector<vertex> grid = quad_grid(lists);
  for (int i = 0; i < lists; ++i) {
    glNewList(first + i, GL_COMPILE);
    draw_quads({&grid[i * quad_corners], quad_corners});
    glEndList();
  }
  return cleared([first, calls] {
    // The remainder binds tighter than the sum, so the calls wrap round the lists: 2,500 calls go
    // twice through all 1,000 and then through the first 500.
    for (int i = 0; i < calls; ++i) glCallList(first + i % lists);
  });
}

// Each frame compiles the other workload's frame into a display list, calls the list and deletes it.
template <frame (*SetUp)(int)>
frame compiled(int count) {
  // Unlike in `called`, the set-up happens outside the list and only once. Deleting the list at
  // the end of the frame keeps repeated frames from piling up lists.
  return {[inner = SetUp(count)] {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    inner.draw();
    glEndList();
    glCallList(list);
    glDeleteLists(list, 1);
  }};
}

// bench/main.cpp asks for workloads by these names, and builds some of them by putting "compiled_"
// before another name, so both sides have to change together.
constexpr std::array table{
    workload{"demo", demo},
    workload{"blocks", blocks},
    workload{"objects", objects},
    workload{"lists", lists},
    workload{"arrays", arrays},
    workload{"states", states},
    workload{"upload", upload},
    workload{"shaded", shaded},
    workload{"one_block", one_block},
    workload{"placed_blocks", placed_blocks},
    workload{"compiled_blocks", compiled<blocks>},
    workload{"compiled_one_block", compiled<one_block>},
    workload{"compiled_placed_blocks", compiled<placed_blocks>},
    workload{"called_one_block", called<one_block>},
    workload{"small_lists", small_lists},
    workload{"flat_objects", flat_objects},
    workload{"flat_lists", flat_lists},
    workload{"element_strips", element_strips},
    workload{"locked_strips", locked_strips},
    workload{"locked_passes", locked_passes},
};

}  // namespace

std::span<const workload> workloads() { return table; }

}  // namespace tarno
