/*
 * Draws scenes through shader programs and reports numbers from object queries. One group runs a
 * list of realistic shader pairs over the same curved sheet, with lights, fog, texture matrices
 * and planes set; the others each aim at one matter, such as generic attributes, built-in arrays
 * or the errors for bad names. Scenes enter by SCENE or by constants whose initialisers add them.
 * They build on a fresh GL state: draw_pair, for one, multiplies its matrices onto what is there
 * and needs identity ones to start from.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>

#include "tests/shaders/realistic_pairs.h"
#include "tests/shaders/test_programs.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

// Lets a call take a braced list where GL wants a pointer. Values left out are zero, as the fourth
// of the spot direction. The temporary lives until the end of the full expression, so the pointer
// must not be used after the call.
struct floats {
  GLfloat values[4];
  operator const GLfloat*() const { return values; }
};

// GL transforms light positions and spot directions by the model-view matrix of the moment, so
// these are eye coordinates as long as the call comes before a model-view change. GL_LIGHT0 has w
// = 0 and is directional. GL_LIGHT1 has a place, a cone and an attenuation, which at distance 2 is
// 0.6 + 0.4 + 0.2 = 1.2.
void set_lighting() {
  glLightfv(GL_LIGHT0, GL_POSITION, floats{0.5F, 0.5F, 1, 0});
  glLightfv(GL_LIGHT0, GL_AMBIENT, floats{0.3F, 0.1F, 0, 1});
  glLightfv(GL_LIGHT1, GL_POSITION, floats{0.3F, 0.2F, -0.5F, 1});
  glLightfv(GL_LIGHT1, GL_AMBIENT, floats{0, 0.1F, 0.2F, 1});
  glLightfv(GL_LIGHT1, GL_DIFFUSE, floats{1, 0.7F, 0.4F, 1});
  glLightfv(GL_LIGHT1, GL_SPECULAR, floats{0.2F, 0.4F, 0.6F, 1});
  glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, floats{-0.2F, 0, -2});
  glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, 40);
  glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, 2);
  glLightf(GL_LIGHT1, GL_CONSTANT_ATTENUATION, 0.6F);
  glLightf(GL_LIGHT1, GL_LINEAR_ATTENUATION, 0.2F);
  glLightf(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, 0.05F);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, floats{0.4F, 0.3F, 0.1F, 1});
  glMaterialfv(GL_FRONT, GL_EMISSION, floats{0, 0.1F, 0.15F, 1});
  glMaterialfv(GL_FRONT, GL_DIFFUSE, floats{0.5F, 0.3F, 0.2F, 0.9F});
  glMaterialfv(GL_FRONT, GL_SPECULAR, floats{0.3F, 0.4F, 0.5F, 1});
  glMaterialf(GL_FRONT, GL_SHININESS, 6);
  glMaterialfv(GL_BACK, GL_EMISSION, floats{0.3F, 0, 0, 1});
  glMaterialfv(GL_BACK, GL_SPECULAR, floats{0, 0.2F, 0.9F, 1});
  glMaterialf(GL_BACK, GL_SHININESS, 8);
}

// At distance 2.5 the point attenuation is 0.5 + 0.5 + 0.625 = 1.625, which takes the size from 7
// to about 5.5. That is under the fade threshold of 6 and above the minimum of 2.
void set_fog_and_points() {
  glFogfv(GL_FOG_COLOR, floats{0.2F, 0.5F, 0.9F, 1});
  glFogf(GL_FOG_DENSITY, 0.2F);
  glFogf(GL_FOG_START, 2);
  glFogf(GL_FOG_END, 6);
  glPointSize(7);
  glPointParameterf(GL_POINT_SIZE_MIN, 2);
  glPointParameterf(GL_POINT_SIZE_MAX, 9);
  glPointParameterf(GL_POINT_FADE_THRESHOLD_SIZE, 6);
  glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, floats{0.5F, 0.2F, 0.1F});
}

void set_texturing() {
  constexpr GLubyte texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
  glBindTexture(GL_TEXTURE_2D, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  // Level 0 is the only one given, and the default filter would need mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glMatrixMode(GL_TEXTURE);
  glRotatef(20, 0, 0, 1);
  glActiveTexture(GL_TEXTURE1);
  glTranslatef(0.3F, 0.2F, 0);
  glScalef(1, 0.5F, 1);
  glMatrixMode(GL_MODELVIEW);
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, floats{0.1F, 0.9F, 0.8F, 1});
  // Eye planes are multiplied by the inverse of the current model-view matrix: after the
  // translation in draw_pair, the last value of the S plane becomes 0.5 - 0.3 * 0.1 = 0.47. Object
  // planes are kept as given. All four go to unit 1, the active one.
  glTexGenfv(GL_S, GL_EYE_PLANE, floats{0.3F, 0, 0, 0.5F});
  glTexGenfv(GL_Q, GL_EYE_PLANE, floats{0, 0.3F, 0, 0.5F});
  glTexGenfv(GL_T, GL_OBJECT_PLANE, floats{-0.2F, 0.2F, 0, 0.5F});
  glTexGenfv(GL_R, GL_OBJECT_PLANE, floats{0, 0, 0, 0.8F});
  glActiveTexture(GL_TEXTURE0);
}

// A curved sheet in which every attribute varies. The last strip faces away.
void draw_sheet() {
  constexpr int steps = 6;
  for (int row = 0; row < steps; ++row) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int corner = 0; corner <= 2 * steps + 1; ++corner) {
      const int column = corner / 2;
      const float s = static_cast<float>(column) / steps;
      // Corner 0 starts at the upper edge, t = (row + 1) / 6, and corner 1 is at the lower one.
      // The last row swaps them, which turns its winding round.
      const float t = static_cast<float>(row + (corner + (row == steps - 1 ? 0 : 1)) % 2) / steps;
      glColor3f(s, t, 0.3F);
      glSecondaryColor3f(0, 0.2F, 0.5F * s);
      glFogCoordf(t);
      glTexCoord2f(s, t);
      glMultiTexCoord2f(GL_TEXTURE1, t, s);
      glNormal3f(std::sin(2 * s - 1), 0, std::cos(2 * s - 1));
      glVertex3f(1.5F * std::sin(2 * s - 1), 2.4F * t - 1.2F, std::cos(2 * s - 1) - 1);
    }
    glEnd();
  }
}

void draw_pair(const shader_pair& pair) {
  glMatrixMode(GL_PROJECTION);
  glFrustum(-0.5, 0.5, -0.5, 0.5, 1, 10);
  glMatrixMode(GL_MODELVIEW);
  set_lighting();
  set_fog_and_points();
  // Comes after the lights and before the planes: the lights stay in eye coordinates, while the
  // eye planes and the clip plane take this translation in. The rotation and the scale below come
  // later and change neither.
  glTranslatef(0.1F, 0, -2.5F);
  set_texturing();
  constexpr GLdouble plane[] = {0.5, 0.3, 0, 0.7};
  glClipPlane(GL_CLIP_PLANE2, plane);
  glRotatef(15, 1, 1, 1);
  glScalef(0.8F, 0.8F, 0.8F);
  glEnable(GL_RESCALE_NORMAL);

  // The layer is always two-sided for a shader that writes a back colour; desktop GL has to be asked.
  if (std::string{pair.vertex}.find("gl_BackColor") != std::string::npos) glEnable(GL_VERTEX_PROGRAM_TWO_SIDE);
  glUseProgram(make_program(pair.vertex, pair.fragment));
  draw_sheet();
}

// The constant exists for its initialiser, which adds a scene for each pair. The closures refer to
// the elements of realistic_pairs and not to anything local, so they can run later.
const bool pairs_are_added = [] {
  std::vector<scene> scenes;
  for (const shader_pair& pair : realistic_pairs) scenes.push_back({pair.name, [&pair] { draw_pair(pair); }});
  return add_scenes(scenes);
}();

constexpr const char* varying_tint = "varying vec4 tint; void main() { gl_FragColor = tint; }";
constexpr GLshort triangle[] = {-1, -1, 1, -1, 0, 1};

SCENE(generic_attributes_survive_fixed_function_draws) {
  const GLuint program = make_program(
      "attribute vec2 corner; attribute vec4 color; varying vec4 tint;"
      "void main() { tint = color; gl_Position = gl_ModelViewMatrix * vec4(corner / 4.0, 0.0, 1.0); }",
      varying_tint, {{0, "corner"}, {1, "color"}});
  constexpr GLubyte colors[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
  // No buffer is bound yet, so this reads client memory, whereas the null pointer for the colours
  // below means offset 0 in the buffer.
  glVertexAttribPointer(0, 2, GL_SHORT, GL_FALSE, 0, triangle);
  glBindBuffer(GL_ARRAY_BUFFER, 1);
  glBufferData(GL_ARRAY_BUFFER, sizeof colors, colors, GL_STATIC_DRAW);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, nullptr);

  glTranslatef(-0.6F, 0, 0);
  // In round 1 the colour array is off and the triangle takes the yellow current value; in rounds
  // 0 and 2 the array wins. Attribute 0 is still enabled when the fixed-function rectangle is
  // drawn and must not disturb it.
  for (int round = 0; round < 3; ++round) {
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    (round == 1 ? glDisableVertexAttribArray : glEnableVertexAttribArray)(1);
    glVertexAttrib4f(1, 1, 1, 0, 1);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glUseProgram(0);
    glColor3f(0, 1, 1);
    glRectf(-0.2F, 0.5F, 0.2F, 0.75F);
    glTranslatef(0.6F, 0, 0);
  }
}

SCENE(matrix_attribute_from_arrays_and_current_values) {
  const GLuint program = make_program(
      "attribute mat3 mix3; varying vec4 tint;"
      "void main() { tint = vec4(mix3 * gl_Color.rgb, 1.0); gl_Position = gl_Vertex; }",
      varying_tint, {{3, "mix3"}});
  glUseProgram(program);
  // A row of six floats serves one vertex: the first three feed column 0, the last three column 2.
  // Column 1 has no array and takes the current value of location 4. The first vertex gets 0.7 *
  // (1, 0, 0) + 0.9 * (0.2, 0.4, 0.1) + 0.3 * (0, 0, 1) = (0.88, 0.36, 0.39).
  constexpr GLfloat columns[] = {1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0.5F, 0, 0, 0, 1, 1, 0, 0};
  for (const GLuint column : {0, 2}) {
    glVertexAttribPointer(3 + column, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(GLfloat), &columns[column / 2 * 3]);
    glEnableVertexAttribArray(3 + column);
  }
  glVertexAttrib4f(4, 0.2F, 0.4F, 0.1F, 1);
  glVertexPointer(2, GL_SHORT, 0, triangle);
  glEnableClientState(GL_VERTEX_ARRAY);
  glColor3f(0.7F, 0.9F, 0.3F);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

SCENE(uniforms_and_current_values_hold_for_the_blocks_between_them) {
  const GLuint program = make_program(
      "uniform vec2 offsets[8]; uniform mat2 shear; uniform int pick; attribute vec4 color; varying vec4 tint;"
      "void main() { tint = color; gl_Position = vec4(shear * gl_Vertex.xy + offsets[pick], 0.0, 1.0); }",
      varying_tint, {{5, "color"}});
  glUseProgram(program);
  // The program is current, so this just marks it. The uniforms below still take values, and the
  // name ends with glUseProgram(0).
  glDeleteProgram(program);
  // Transposed, the values are rows, so x becomes x + 0.5 * y.
  glUniformMatrix2fv(glGetUniformLocation(program, "shear"), 1, GL_TRUE, floats{1, 0.5F, 0, 1});
  // Two vectors from element 6 on fill 6 and 7. Element 0 is not set and keeps its initial zero.
  glUniform2fv(glGetUniformLocation(program, "offsets[6]"), 2, floats{-0.5F, -0.25F, 0.5F, 0.25F});
  const GLint pick = glGetUniformLocation(program, "pick");
  for (const int element : {0, 6, 7}) {
    glUniform1i(pick, element);
    for (const float bottom : {-0.5F, 0.0F}) {
      // Uniform and attribute change between rectangles without a change of program, so a
      // rectangle drawn late with newer values would land in the wrong place or colour.
      glVertexAttrib4f(5, static_cast<float>(element) / 7, 1 + bottom, element == 6 ? 1 : 0, 1);
      glRectf(-0.125F, bottom, 0.125F, bottom + 0.375F);
    }
  }
  report_number(program_value(program, GL_DELETE_STATUS));
  glUseProgram(0);
  report_number(glIsProgram(program));
}

// The array has an element for each texture coordinate that GL reports, also beyond the units that the device has.
SCENE(every_texture_matrix_that_gl_counts_can_be_read) {
  // The fourth column of a matrix holds its translation, so the sum collects a tenth of (3, 0, 0)
  // and (0, 6, 2). With matrices 4 and 7 still identity, the colour is half of (0.2, 0.6, 1) plus
  // half of (0.3, 0.6, 0.2), that is (0.25, 0.6, 0.6).
  glUseProgram(make_program(
      "void main() { vec4 sum = vec4(0.0);\n"
      "  for (int i = 0; i < gl_MaxTextureCoords; i++) sum += gl_TextureMatrix[i] * vec4(0.0, 0.0, 0.0, 0.1);\n"
      "  gl_FrontColor = 0.5 * (gl_TextureMatrix[7] * gl_Color) + 0.5 * vec4(sum.xyz, 1.0) * gl_TextureMatrix[4];\n"
      "  gl_Position = gl_Vertex; }",
      "void main() { gl_FragColor = gl_Color; }"));
  GLint coordinates = 0;
  glGetIntegerv(GL_MAX_TEXTURE_COORDS, &coordinates);
  report_number(coordinates);
  glMatrixMode(GL_TEXTURE);
  glActiveTexture(GL_TEXTURE1);
  glTranslatef(3, 0, 0);
  glActiveTexture(GL_TEXTURE3);
  glTranslatef(0, 6, 2);
  glActiveTexture(GL_TEXTURE0);
  glMatrixMode(GL_MODELVIEW);
  glColor3f(0.2F, 0.6F, 1);
  glRectf(-0.8F, -0.8F, 0.8F, 0.8F);
}

// GLES links a uniform array only at one size in both stages, whichever elements each of them names.
void draw_builtin_arrays_named_apart() {
  glActiveTexture(GL_TEXTURE1);
  glMatrixMode(GL_TEXTURE);
  glRotatef(30, 0, 0, 1);
  glActiveTexture(GL_TEXTURE3);
  glScalef(0.5F, 2, 1);
  glTranslatef(0.2F, 0.1F, 0.3F);
  glActiveTexture(GL_TEXTURE0);
  glTranslatef(0.4F, -0.3F, 0);
  glMatrixMode(GL_MODELVIEW);
  for (const GLenum unit : {GL_TEXTURE0, GL_TEXTURE3}) {
    glActiveTexture(unit);
    const float shade = unit == GL_TEXTURE0 ? 0.2F : 0.7F;
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, floats{shade, 0.5F, 1 - shade, 1});
    glTexGenfv(GL_S, GL_EYE_PLANE, floats{shade, 0.3F, 0, 0.5F});
    glTexGenfv(GL_Q, GL_OBJECT_PLANE, floats{0.1F, shade, 0.4F, 0});
  }
  glActiveTexture(GL_TEXTURE0);
  constexpr GLdouble low_plane[] = {0.5, 0.3, 0, 0.7};
  constexpr GLdouble high_plane[] = {-0.2, 0.8, 0.4, 0.1};
  glClipPlane(GL_CLIP_PLANE0, low_plane);
  glClipPlane(GL_CLIP_PLANE5, high_plane);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, floats{0.9F, 0.2F, 0.4F, 1});
  glLightfv(GL_LIGHT7, GL_DIFFUSE, floats{0.1F, 0.8F, 0.3F, 1});
  glLightfv(GL_LIGHT7, GL_AMBIENT, floats{0.6F, 0.4F, 0.2F, 1});
  glMaterialfv(GL_FRONT, GL_AMBIENT, floats{0.5F, 0.9F, 0.7F, 1});

  struct builtin_array {
    const char* element;  // %0 is the index
    int last;
  };
  constexpr builtin_array arrays[] = {
      {"gl_TextureMatrix[%0][1]", 1},
      {"gl_TextureMatrix[%0][3]", 3},
      {"gl_TextureMatrixInverse[%0][0]", 3},
      {"gl_TextureMatrixTranspose[%0][3]", 3},
      {"gl_TextureMatrixInverseTranspose[%0][2]", 1},
      {"gl_ClipPlane[%0]", 5},
      {"gl_LightSource[%0].diffuse", 7},
      {"gl_FrontLightProduct[%0].ambient", 7},
      {"gl_TextureEnvColor[%0]", 3},
      {"gl_EyePlaneS[%0]", 3},
      {"gl_ObjectPlaneQ[%0]", 3},
  };
  // Eleven arrays, each drawn twice with the stages swapped, make 22 cells, which fit a grid of
  // five by five. Cell 7, for example, goes to column 2 of row 1.
  constexpr int cell = scene_size / 5;
  int drawn = 0;
  for (const builtin_array& array : arrays) {
    for (const bool last_in_vertex : {true, false}) {
      const auto element = [&](int index) {
        std::string text = array.element;
        // replace gives a reference to the local text. The deduced return type copies it; a
        // reference type would leave it dangling.
        return text.replace(text.find("%0"), 2, std::to_string(index));
      };
      glUseProgram(make_program("void main() { gl_FrontColor = vec4(0.5) + 0.4 * sin(" +
                                    element(last_in_vertex ? array.last : 0) + "); gl_Position = gl_Vertex; }",
                                "void main() { gl_FragColor = gl_Color * (vec4(0.6) + 0.3 * cos(" +
                                    element(last_in_vertex ? 0 : array.last) + ")); }"));
      glViewport(drawn % 5 * cell, drawn / 5 * cell, cell - 2, cell - 2);
      glRectf(-1, -1, 1, 1);
      ++drawn;
    }
  }
}

const bool builtin_arrays_are_added = add_scenes_in_every_recording_mode(
    {{"builtin_arrays_link_whichever_element_each_stage_names", draw_builtin_arrays_named_apart}});

// The texture coordinates have the device's varyings that the colours and the fog coordinate leave, here more than
// the eight that GL counts texture coordinates to.
void draw_with_every_texture_coordinate() {
  // The first pair names coordinate 7 alone; the second fills all eight beside two colours and the
  // fog coordinate. Its alternating sum of the first seven is (0.1 - 0.2 + 0.3 - 0.4 + 0.5 - 0.6 +
  // 0.7) * gl_Vertex = 0.4 * gl_Vertex, so a lost coordinate shifts the colour.
  const std::pair<const char*, const char*> pairs[] = {
      {"void main() { gl_FrontColor = gl_Color; gl_TexCoord[7] = vec4(0.2, 0.9, 0.4, 1.0) * gl_Vertex.x;"
       "  gl_Position = gl_Vertex; }",
       "void main() { gl_FragColor = 0.5 * gl_Color + 0.5 * abs(gl_TexCoord[7]); }"},
      {"void main() { gl_FrontColor = gl_Color; gl_FrontSecondaryColor = vec4(0.3, 0.0, 0.5, 1.0);"
       "  gl_FogFragCoord = gl_Vertex.y;"
       "  gl_TexCoord[0] = 0.1 * gl_Vertex; gl_TexCoord[1] = 0.2 * gl_Vertex; gl_TexCoord[2] = 0.3 * gl_Vertex;"
       "  gl_TexCoord[3] = 0.4 * gl_Vertex; gl_TexCoord[4] = 0.5 * gl_Vertex; gl_TexCoord[5] = 0.6 * gl_Vertex;"
       "  gl_TexCoord[6] = 0.7 * gl_Vertex; gl_TexCoord[7] = 0.8 * gl_Vertex.yxzw;"
       "  gl_Position = gl_Vertex; }",
       "void main() { vec4 sum = abs(gl_TexCoord[0] - gl_TexCoord[1] + gl_TexCoord[2] - gl_TexCoord[3]"
       "    + gl_TexCoord[4] - gl_TexCoord[5] + gl_TexCoord[6]) + abs(gl_TexCoord[7]);"
       "  gl_FragColor = 0.3 * gl_Color + gl_SecondaryColor + 0.1 * sum + vec4(0.0, abs(gl_FogFragCoord), 0.0, 0.0); "
       "}"},
  };
  float left = -1;
  for (const auto& [vertex, fragment] : pairs) {
    glUseProgram(make_program(vertex, fragment));
    glColor3f(0.8F, 0.4F, 0.1F);
    glRectf(left, -0.9F, left + 0.9F, 0.9F);
    left += 1;
  }
}

const bool texture_coordinates_are_added = add_scenes_in_every_recording_mode(
    {{"every_texture_coordinate_beside_the_colours", draw_with_every_texture_coordinate}});

// How much the model-view shortens normals, which a shader reads whether GL_RESCALE_NORMAL is on or not.
SCENE(the_normal_scale_follows_the_model_view) {
  glUseProgram(
      make_program("void main() { gl_FrontColor = vec4(gl_NormalScale / 4.0, 0.0, 0.0, 1.0);"
                   "  gl_Position = gl_Vertex; }",
                   "void main() { gl_FragColor = gl_Color; }"));
  // These give normal scales of 1, 2, 0.5 and 3, and so reds of 0.25, 0.5, 0.125 and 0.75. In the
  // last one the rotation spreads the scaled column over y and z, so that no single matrix element
  // holds the 3.
  const std::function<void()> model_views[] = {
      [] {},
      [] { glScalef(2, 2, 2); },
      [] { glScalef(0.5F, 0.5F, 0.5F); },
      [] {
        glRotatef(30, 1, 0, 0);
        glScalef(1, 1, 3);
      },
  };
  float left = -1;
  for (const GLenum rescale : {GL_FALSE, GL_TRUE}) {
    (rescale ? glEnable : glDisable)(GL_RESCALE_NORMAL);
    for (const auto& model_view : model_views) {
      // The model-view before must not carry over. The bars keep their places because gl_Position
      // leaves the matrix out.
      glLoadIdentity();
      model_view();
      glBegin(GL_QUADS);
      for (const auto& [x, y] : {std::pair{0.0F, -1.0F}, {0.25F, -1.0F}, {0.25F, 1.0F}, {0.0F, 1.0F}}) {
        glVertex2f(left + x, y);
      }
      glEnd();
      left += 0.25F;
    }
  }
}

// A caller may copy as many characters as the length says.
SCENE(active_names_are_cut_to_the_buffer_and_their_length_with_them) {
  const GLuint program = make_program(
      "uniform vec4 longname; attribute vec4 position;"
      "void main() { gl_Position = position + longname; }");
  for (const auto describe : {glGetActiveUniform, glGetActiveAttrib}) {
    // Room for 4 holds three characters of a name and the terminator, so the length is 3 and not
    // 8. With room for 0 there is no terminator to look for, and 0 is reported in its place.
    for (const GLsizei room : {0, 1, 4, 100}) {
      std::array<GLchar, 100> name{};
      name.fill('x');
      GLsizei length = -1;
      GLint size = 0;
      GLenum type = 0;
      describe(program, 0, room, &length, &size, &type, name.data());
      report_numbers({static_cast<double>(length),
                      static_cast<double>(room > 0 ? std::ranges::find(name, '\0') - name.begin() : 0)});
      report_numbers({static_cast<double>(size), static_cast<double>(type)});
    }
  }
}

// Each call's error, as desktop GL gives it: a name of the other kind is refused, an unknown one is no value at all.
SCENE(shader_and_program_names_of_the_wrong_kind_or_none) {
  constexpr GLuint never_made = 777;
  const GLuint shader = make_shader(GL_VERTEX_SHADER, "void main() { gl_Position = gl_Vertex; }");
  const GLuint deleted = make_shader(GL_FRAGMENT_SHADER, "void main() {}");
  glDeleteShader(deleted);
  // The shader reads v[2], which keeps all three elements active, so v[3] is the first one past
  // the end.
  const GLuint program = make_program("uniform vec4 v[3]; void main() { gl_Position = v[2]; }");
  const GLuint unlinked = glCreateProgram();
  const char* const text = "void main() {}";
  GLint number = 0;
  GLfloat value = 0;
  GLchar log[8];
  const std::function<void()> calls[] = {
      [&] { glCompileShader(never_made); },
      [&] { glCompileShader(program); },
      [&] { glCompileShader(deleted); },
      [&] { glCompileShader(0); },
      [&] { glGetShaderiv(program, GL_SHADER_TYPE, &number); },
      [&] { glGetShaderInfoLog(never_made, sizeof log, nullptr, log); },
      [&] { glShaderSource(shader, 0, &text, nullptr); },
      [&] { glShaderSource(shader, -1, &text, nullptr); },
      [&] { glShaderSource(program, 1, &text, nullptr); },
      [&] { glDeleteShader(never_made); },
      [&] { glDeleteShader(program); },
      [&] { glDeleteShader(0); },
      [&] { glDeleteProgram(shader); },
      [&] { glDeleteProgram(never_made); },
      [&] { glDeleteProgram(0); },
      [&] { glLinkProgram(shader); },
      [&] { glLinkProgram(never_made); },
      [&] { glUseProgram(shader); },
      [&] { glUseProgram(never_made); },
      [&] { glAttachShader(program, never_made); },
      [&] { glAttachShader(program, program); },
      [&] { glAttachShader(shader, shader); },
      [&] { glAttachShader(never_made, shader); },
      [&] { glDetachShader(unlinked, deleted); },
      [&] { glGetProgramiv(0, GL_LINK_STATUS, &number); },
      [&] { glGetProgramiv(shader, GL_LINK_STATUS, &number); },
      [&] { glGetProgramInfoLog(never_made, sizeof log, nullptr, log); },
      [&] { glGetUniformLocation(shader, "v"); },
      [&] { glGetUniformLocation(never_made, "v"); },
      [&] { glGetAttribLocation(shader, "v"); },
      [&] { glGetUniformfv(program, 99, &value); },
      [&] { glGetUniformiv(unlinked, 0, &number); },
      [&] { glGetUniformfv(never_made, 0, &value); },
      [&] {
        // glUniform acts on the current program, so one is put in use for this row and taken out
        // again before the next.
        glUseProgram(program);
        glUniform1f(99, 1);
        glUseProgram(0);
      },
      [&] { glValidateProgram(shader); },
      [&] { glGetShaderSource(shader, 0, nullptr, log); },
      [&] { glGetShaderSource(shader, -1, nullptr, log); },
      [&] { glGetShaderInfoLog(shader, 0, nullptr, log); },
      [&] { glGetShaderInfoLog(shader, -1, nullptr, log); },
      [&] { glGetProgramInfoLog(program, -1, nullptr, log); },
  };
  for (const auto& call : calls) {
    call();
    report_number(glGetError());
  }

  // Where v is placed is up to the driver, so just the distance from it is reported. A -1 stays as
  // it is, to keep a refused name apart from an offset.
  const GLint whole = glGetUniformLocation(program, "v");
  for (const char* name : {"v[0]", "v[2]", "v[3]", "v[-1]", "v[x]", "v[1]x", "v[1x]", "v[+1]", "v[ 1]"}) {
    const GLint location = glGetUniformLocation(program, name);
    report_number(location == -1 ? -1 : location - whole);
  }
}

}  // namespace
}  // namespace tarno
