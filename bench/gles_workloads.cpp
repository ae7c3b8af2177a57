// The same frames as someone would write them for GLES 2.0: client arrays that are built once, a program for each
// state, and no call that isn't needed.
#include <cstddef>
#include <numbers>
#include <string>

#include "bench/models.h"
#include "bench/workloads.h"
#include "fixedfunc/matrix_math.h"

namespace tarno {
namespace {

// Every program binds its attributes to these same numbers. Arrays that were set up once therefore
// stay valid when a frame switches programs.
enum location : GLuint { position_location, color_location, normal_location, texcoord_location };

// LIT, TEXTURED and FOGGED are defined as 0 or 1 in front of this text by attach_shader. In the
// lit case a surface that faces the light gets a factor of 1.2 and one that is turned away gets
// 0.2; a channel of 0.5 thus becomes 0.6 or 0.1, and a channel of 1 is cut back from 1.2 to 1.
constexpr const char* vertex_shader = R"(
uniform mat4 mvp, modelview;
uniform mat3 normal_matrix;
uniform vec4 light_direction;
attribute vec4 position, color;
attribute vec3 normal;
attribute vec2 texcoord;
varying vec4 tint;
varying vec2 st;
varying float depth;
void main() {
  gl_Position = mvp * position;
  tint = color;
#if LIT
  tint.rgb = min(color.rgb * (0.2 + max(dot(normal_matrix * normal, light_direction.xyz), 0.0)), 1.0);
#endif
#if TEXTURED
  st = texcoord;
#endif
#if FOGGED
  depth = abs((modelview * position).z);
#endif
})";

// The fog is linear from the eye to fog_end. fog_scale is the reciprocal of that distance, so a
// fragment halfway there is mixed half and half, and one beyond it takes the fog colour entirely.
// Alpha is left as it was.
constexpr const char* fragment_shader = R"(
precision highp float;
uniform sampler2D image;
uniform vec4 fog_color;
uniform float fog_scale;
varying vec4 tint;
varying vec2 st;
varying float depth;
void main() {
  vec4 color = tint;
#if TEXTURED
  color *= texture2D(image, st);
#endif
#if FOGGED
  color.rgb = mix(color.rgb, fog_color.rgb, clamp(depth * fog_scale, 0.0, 1.0));
#endif
  gl_FragColor = color;
})";

void attach_shader(GLuint program, GLenum type, const char* body, int state) {
  // A switch that is off is defined as 0 and not left out, because GLSL ES rejects an undefined
  // name in #if.
  const auto define = [state](const std::string& name, state_bit bit) {
    return "#define " + name + ((state & bit) != 0 ? " 1\n" : " 0\n");
  };
  // For state_lit alone the text begins with LIT 1, TEXTURED 0 and FOGGED 0, each on its own line,
  // and the body follows.
  const std::string source =
      define("LIT", state_lit) + define("TEXTURED", state_textured) + define("FOGGED", state_fogged) + body;
  // Points into `source`, which lives until the function ends. glShaderSource copies the text, so
  // nothing needs to keep it longer.
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

// Leaves the program in use, set up for pixel coordinates.
GLuint build_program(int state = 0) {
  const GLuint program = glCreateProgram();
  attach_shader(program, GL_VERTEX_SHADER, vertex_shader, state);
  attach_shader(program, GL_FRAGMENT_SHADER, fragment_shader, state);
  // Attribute locations take effect when the program is linked, so these calls must come before
  // glLinkProgram.
  glBindAttribLocation(program, position_location, "position");
  glBindAttribLocation(program, color_location, "color");
  glBindAttribLocation(program, normal_location, "normal");
  glBindAttribLocation(program, texcoord_location, "texcoord");
  glLinkProgram(program);
  glUseProgram(program);

  // A uniform that the chosen state leaves unused has the location -1, and GL silently ignores
  // values set there. So the same calls serve every state, but a misspelt name goes unnoticed too.
  const auto uniform = [program](const char* name) { return glGetUniformLocation(program, name); };
  glUniformMatrix4fv(uniform("mvp"), 1, GL_FALSE, pixel_projection.data());
  glUniformMatrix4fv(uniform("modelview"), 1, GL_FALSE, identity_matrix.data());
  glUniformMatrix3fv(uniform("normal_matrix"), 1, GL_FALSE, mat3{1, 0, 0, 0, 1, 0, 0, 0, 1}.data());
  glUniform4fv(uniform("light_direction"), 1, light_direction.data());
  glUniform4fv(uniform("fog_color"), 1, fog_color.data());
  glUniform1f(uniform("fog_scale"), 1 / fog_end);
  return program;
}

// N, the number of components, follows from the type of the member: 3 for a position, 2 for a
// texture coordinate. GL fills in the rest, so a position gets w = 1. The stride leads from
// `first` to the same member of the next vertex, so `first` must lie in the first vertex of the
// array, and that array must live until the draw.
template <std::size_t N>
void use_array(location attribute, const std::array<float, N>& first) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, N, GL_FLOAT, GL_FALSE, sizeof(vertex), first.data());
}

void use_colored_arrays(const std::vector<vertex>& vertices) {
  use_array(position_location, vertices[0].position);
  use_array(color_location, vertices[0].color);
}

// The indices have 16 bits and so reach 65,536 vertices. At four corners each that is 16,384
// quads; 10,000 blocks need 40,000 vertices and fit.
void draw_triangles(const std::vector<GLushort>& indices) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
}

// Matrices are stored column by column, so the offset fills the last column, elements 12 to 14.
mat4 translation(const vec3& to) { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, to[0], to[1], to[2], 1}; }

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// Turns the axis `from` toward the axis `to`.
mat4 rotation(float degrees, int from, int to) {
  mat4 matrix = identity_matrix;
  // In column order 5 * k is the k-th element of the diagonal, and 4 * from + to is row `to` of
  // column `from`. For rotation(d, 2, 0) the cosine goes to elements 10 and 0, the sine to 8 and
  // its negative to 2, which is a turn about the y axis.
  matrix[5 * from] = matrix[5 * to] = std::cos(radians(degrees));
  matrix[4 * from + to] = std::sin(radians(degrees));
  matrix[4 * to + from] = -matrix[4 * from + to];
  return matrix;
}

// A perspective view with a vertical angle of 45 degrees, where zoom is 1 / tan(22.5 degrees),
// about 2.41. The -1 in the third column puts the distance before the eye into w, by which GL then
// divides.
mat4 demo_projection() {
  constexpr float n = 0.1F;
  constexpr float f = 100;
  const float zoom = 1 / std::tan(radians(45) / 2);
  const float aspect = static_cast<float>(frame_width) / frame_height;
  return {zoom / aspect, 0, 0, 0, 0, zoom, 0, 0, 0, 0, (n + f) / (n - f), -1, 0, 0, 2 * n * f / (n - f), 0};
}

// Four sides without a base, 12 vertices in all. The corners of the base alternate between two
// colours, so neighbouring sides agree along the edge they share.
std::vector<vertex> demo_pyramid() {
  const vertex apex{{0, 1, 0}, {1, 0, 0}};
  const vertex a{{-1, -1, 1}, {0, 1, 0}}, b{{1, -1, 1}, {0, 0, 1}};
  const vertex c{{1, -1, -1}, {0, 1, 0}}, d{{-1, -1, -1}, {0, 0, 1}};
  return {apex, a, b, apex, b, c, apex, c, d, apex, d, a};
}

std::vector<vertex> demo_cube() {
  std::vector<vertex> vertices;
  const auto add_face = [&](const vec3& color, int axis, float side) {
    // The four corners go round a face on the x axis, and the swap then turns it to the wanted
    // axis. With axis 1 and side 1 the corner (1, -1, -1) becomes (-1, 1, -1). For axis 0 the swap
    // changes nothing.
    for (vec3 corner : {vec3{side, -1, -1}, vec3{side, 1, -1}, vec3{side, 1, 1}, vec3{side, -1, 1}}) {
      std::swap(corner[0], corner[axis]);
      vertices.push_back({corner, color});
    }
  };
  add_face({0, 1, 0}, 1, 1);
  add_face({1, 0.5F, 0}, 1, -1);
  add_face({1, 0, 0}, 2, 1);
  add_face({1, 1, 0}, 2, -1);
  add_face({0, 0, 1}, 0, -1);
  add_face({1, 0, 1}, 0, 1);
  return vertices;
}

// Writes to the program in use, which must be the one that `mvp` was looked up in. The modelview
// matrix is the right-hand factor, so it is applied to a vertex first.
void place(GLint mvp, const mat4& projection, const mat4& modelview) {
  glUniformMatrix4fv(mvp, 1, GL_FALSE, matrix_mul(projection, modelview).data());
}

frame demo(int /*count*/) {
  const GLint mvp = glGetUniformLocation(build_program(), "mvp");
  // Set once: nothing in the frame changes the depth test.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  return {[mvp, lens = demo_projection(), pyramid = demo_pyramid(), cube = demo_cube(), indices = quad_indices(6)] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The rotation is the right-hand factor, so the pyramid turns about its own axis before it is
    // moved into the view.
    place(mvp, lens, matrix_mul(translation({-1.5F, 0, -6}), rotation(pyramid_angle, 2, 0)));
    use_colored_arrays(pyramid);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(pyramid.size()));
    place(mvp, lens, matrix_mul(translation({1.5F, 0, -6}), rotation(cube_angle, 1, 2)));
    use_colored_arrays(cube);
    draw_triangles(indices);
    glFlush();
  }};
}

// All quads go out in one indexed draw, and the matrix is the one that build_program has set.
frame blocks(int count) {
  build_program();
  return {[grid = quad_grid(count), indices = quad_indices(count)] {
    glClear(GL_COLOR_BUFFER_BIT);
    use_colored_arrays(grid);
    draw_triangles(indices);
  }};
}

frame objects(int count) {
  const GLint mvp = glGetUniformLocation(build_program(), "mvp");
  return {[mvp, places = object_places(count), cube = small_cube(), indices = quad_indices(6)] {
    glClear(GL_COLOR_BUFFER_BIT);
    // Every copy reads the same arrays, so they are set once for a frame and only the matrix
    // changes between the draws.
    use_colored_arrays(cube);
    for (const vec3& to : places) {
      place(mvp, pixel_projection, translation(to));
      draw_triangles(indices);
    }
  }};
}

// White, as the current colour is: there is no colour array.
frame flat_objects(int count) {
  const GLint mvp = glGetUniformLocation(build_program(), "mvp");
  return {[mvp, places = object_places(count), cube = flat_cube(), indices = quad_indices(6)] {
    glClear(GL_COLOR_BUFFER_BIT);
    use_array(position_location, cube[0].position);
    // Without an array the attribute has the constant value given next, for every vertex. If the
    // array stayed enabled, GL would read colours through its pointer instead.
    glDisableVertexAttribArray(color_location);
    glVertexAttrib4f(color_location, 1, 1, 1, 1);
    for (const vec3& to : places) {
      place(mvp, pixel_projection, translation(to));
      draw_triangles(indices);
    }
  }};
}

frame arrays(int vertices) {
  build_program();
  // As in the GL version, vertices that don't fill a pair of triangles are dropped.
  return {[grid = triangle_grid(vertices / triangle_pair_corners)] {
    glClear(GL_COLOR_BUFFER_BIT);
    use_colored_arrays(grid);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(grid.size()));
  }};
}

frame states(int draws) {
  bind_test_texture(small_texture_size);
  std::array<GLuint, state_count> programs{};
  // Each program is compiled during set-up with its uniforms in place, so a change of state in the
  // frame costs one glUseProgram.
  for (int state = 0; state < state_count; ++state) programs[state] = build_program(state);
  return {[draws, programs, grid = triangle_grid(draws)] {
    glClear(GL_COLOR_BUFFER_BIT);
    use_colored_arrays(grid);
    use_array(normal_location, grid[0].normal);
    use_array(texcoord_location, grid[0].texcoord);
    for (int i = 0; i < draws; ++i) {
      // The programs take turns: with eight states, draw 9 uses program 1. The arrays belong to no
      // program and stay as they were set above the loop.
      glUseProgram(programs[i % state_count]);
      glDrawArrays(GL_TRIANGLES, i * triangle_pair_corners, triangle_pair_corners);
    }
  }};
}

frame upload(int size) {
  build_program(state_textured);
  bind_test_texture(small_texture_size);
  // The pixels are RGBA here because core GLES 2.0 has no BGRA format, and it wants the internal
  // format to equal the format of the data.
  return {[size, image = test_image(size, GL_RGBA)] {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
          },
          [quad = frame_quad()] {
            // The shader multiplies the texture by the colour, so the quad needs its colours as
            // well.
            use_colored_arrays(quad);
            use_array(texcoord_location, quad[0].texcoord);
            // GLES has no quads. A fan over the four corners gives the triangles 0, 1, 2 and 0, 2,
            // 3, which cover the same area.
            glDrawArrays(GL_TRIANGLE_FAN, 0, quad_corners);
          }};
}

// The same lighting sum as the GL 2.0 program's, with uniforms and attributes of its own in place
// of the built-in ones that GLES lacks.
constexpr const char* shaded_vertex_shader = R"(
uniform mat4 mvp;
uniform mat3 normal_matrix;
uniform vec3 light;
attribute vec4 position;
attribute vec3 normal;
varying vec4 tint;
void main() {
  gl_Position = mvp * position;
  float diffuse = max(dot(normalize(normal_matrix * normal), light), 0.0);
  tint = vec4(vec3(0.2) + vec3(0.9, 0.7, 0.4) * diffuse, 1.0);
})";

// GLSL ES has no default precision for floats in a fragment shader, so it must be stated.
constexpr const char* shaded_fragment_shader = R"(
precision mediump float;
varying vec4 tint;
void main() { gl_FragColor = tint; })";

// The arguments are byte offsets into the bound vertex buffer, and `first` becomes vertex 0 of the
// next draw.
void use_shaded_arrays(std::size_t first) {
  const auto offset = [first](std::size_t member) {
    return reinterpret_cast<const void*>(first * sizeof(vertex) + member);  // NOLINT(performance-no-int-to-ptr)
  };
  glVertexAttribPointer(position_location, 3, GL_FLOAT, GL_FALSE, sizeof(vertex), offset(offsetof(vertex, position)));
  glVertexAttribPointer(normal_location, 3, GL_FLOAT, GL_FALSE, sizeof(vertex), offset(offsetof(vertex, normal)));
}

frame shaded(int vertices) {
  const GLuint program = glCreateProgram();
  for (const auto& [type, text] :
       {std::pair{GL_VERTEX_SHADER, shaded_vertex_shader}, std::pair{GL_FRAGMENT_SHADER, shaded_fragment_shader}}) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  // Only the two attributes this program has are bound, and again before the link.
  glBindAttribLocation(program, position_location, "position");
  glBindAttribLocation(program, normal_location, "normal");
  glLinkProgram(program);
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "mvp"), 1, GL_FALSE, pixel_projection.data());
  glUniformMatrix3fv(glGetUniformLocation(program, "normal_matrix"), 1, GL_FALSE,
                     mat3{1, 0, 0, 0, 1, 0, 0, 0, 1}.data());
  glUniform3fv(glGetUniformLocation(program, "light"), 1, shader_light.data());

  // Leaves the buffers bound for the frames, which pass offsets and not addresses, and returns the
  // number of indices to draw.
  const GLsizei count = bind_shaded_buffers(vertices);
  glEnableVertexAttribArray(position_location);
  glEnableVertexAttribArray(normal_location);
  return {[vertices, count] {
    glClear(GL_COLOR_BUFFER_BIT);
    use_shaded_arrays(0);
    glDrawArrays(GL_TRIANGLES, 0, shaded_array_part(vertices));
    // The second part is indexed from its own first vertex, so the arrays start there. This also
    // keeps the 16-bit indices small however many vertices come before.
    use_shaded_arrays(shaded_array_part(vertices));
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
  }};
}

// GLES has no display lists: an object's arrays take their place.
constexpr std::array table{workload{"demo", demo},
                           workload{"blocks", blocks},
                           workload{"objects", objects},
                           workload{"lists", objects},
                           workload{"arrays", arrays},
                           workload{"states", states},
                           workload{"upload", upload},
                           workload{"shaded", shaded},
                           workload{"flat_objects", flat_objects},
                           workload{"flat_lists", flat_objects}};

}  // namespace

// Has fewer entries than the GL table. The comparisons that use a workload missing here name
// desktop GL as their yardstick, and this runner is then not started.
std::span<const workload> workloads() { return table; }

}  // namespace tarno
