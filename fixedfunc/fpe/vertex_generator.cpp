/*
 * Writes the text of a vertex shader for one state key. The interface is declared first, then the
 * statements of main follow for position, colour, texture coordinates, point size and fog
 * coordinate. As they are written, they note in shared flags whether they read the eye-space
 * `vertex` or `normal`, and add uniforms that turn out to be needed. The start of main and the
 * default precision depend on those flags, so the text is put together only at the end. A new
 * statement that reads either variable must therefore set its flag.
 */
#include <optional>
#include <utility>

#include "fixedfunc/fpe/generators.h"
#include "fixedfunc/fpe/shader_writer.h"
#include "shaders/glsl_conversion.h"

namespace tarno {
namespace {

constexpr std::string_view component_letters = "xyzw";
// Indexed by coordinate, for the names of the plane uniforms: coordinate 0 of unit 1 in eye space
// reads _tarno_EyePlaneS_1.
constexpr std::string_view plane_letters = "STRQ";
constexpr int coordinate_q = 3;
constexpr int no_generation_code = 5;  // in comments

// What the statements so far rely on.
struct vertex_writer : shader_writer {
  using shader_writer::shader_writer;

  // With fog by depth `vertex` is a varying, so it has to be written even if no other statement
  // reads it. The initialiser can use the switch because the base is constructed first.
  bool uses_vertex = fog_by_depth;  // in eye space
  bool uses_normal = lighting;
  // Set once main declares the temporary of that map. It depends only on the vertex and the
  // normal, so all units and coordinates share it.
  bool has_sphere = false;
  bool has_reflection = false;
};

// Color is declared whatever the key holds, so the declarations are not empty by the time a late
// uniform is inserted among them.
void declare_interface(vertex_writer& shader) {
  shader.declare("varying vec4 Color;\n");
  for_each_bit(shader.planes, [&](int plane) {
    shader.declare("uniform highp vec4 _tarno_ClipPlane_%0;\nvarying mediump float clippedvertex_%0;\n", plane);
  });
  if (shader.lighting) declare_lighting(shader);
  if (shader.two_sided) shader.declare("varying vec4 BackColor;\n");
  shader.declare_secondary_varyings();
  if (shader.fog_by_depth) shader.declare("varying vec4 vertex;\n");
  if (shader.fog_by_coordinate) shader.declare("varying float FogCoord;\n");
  for_each_bit(shader.units, [&](int unit) {
    shader.declare("varying %0 _tarno_TexCoord_%1;\n", shader.kind_of(unit).coordinate_type, unit);
    if (shader.key.get(key_field::texture_matrix_on, unit)) {
      shader.declare("uniform highp mat4 _tarno_TextureMatrix_%0;\n", unit);
    }
  });
}

void emit_position(vertex_writer& shader) {
  for_each_bit(shader.planes, [&](int plane) {
    // The plane is applied in eye space. The result is positive on the side that GL keeps and
    // negative on the side it clips.
    shader.emit("clippedvertex_%0 = dot(vertex, _tarno_ClipPlane_%0);\n", plane);
    shader.uses_vertex = true;
  });
  shader.emit("gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;\n");
}

void emit_color(vertex_writer& shader) {
  const fpe_key& key = shader.key;
  if (shader.lighting) {
    // Masked with the lights in use, so a positional light that is off doesn't count: positional
    // bits 10 and lights 01 give 0. Directional lights need the vertex position only if the viewer
    // is local.
    const bool positional = (key.get_all(key_field::light_positional) & shader.lights) != 0;
    shader.uses_vertex |= positional || (shader.lights != 0 && key.get(key_field::local_viewer));
    return emit_lighting(shader);
  }
  shader.emit("Color = gl_Color;\n");
  if (shader.color_sum) shader.emit("SecColor = gl_SecondaryColor;\nSecColor = clamp(SecColor, 0., 1.);\n");
  // GL clamps the colour here. One that goes straight to the framebuffer is clamped there.
  if (shader.units != 0 || shader.color_sum || key.get(key_field::fog) || key.get(key_field::alpha_test)) {
    shader.emit("Color = clamp(Color, 0., 1.);\n");
  }
}

// Empty means that the coordinate comes from the vertex's own attribute. The comparison below
// relies on the two linear modes having the lowest codes, as only they can produce q.
std::optional<texgen_mode_code> generation_mode(const fpe_key& key, int unit, int coordinate) {
  if (!key.get(key_field::texgen_on[coordinate], unit)) return std::nullopt;
  const texgen_mode_code mode = key.get(key_field::texgen_mode[coordinate], unit);
  // The maps are made of directions, which have no fourth component.
  if (coordinate == coordinate_q && mode > texgen_mode_code::object_linear) return std::nullopt;
  return mode;
}

// The sphere map formula of GL, r.xy / (2 * length(r + (0, 0, 1))) + 0.5. A vertex straight ahead
// whose normal faces the viewer reflects to (0, 0, 1), z becomes 2, and the result is (0.5, 0.5),
// the centre of the map.
void emit_sphere_map(vertex_writer& shader) {
  shader.uses_vertex = shader.uses_normal = true;
  if (std::exchange(shader.has_sphere, true)) return;
  shader.emit("vec3 tmpsphere = reflect(normalize(vertex.xyz), normal);\ntmpsphere.z+=1.0;\n");
  shader.emit("tmpsphere.xy = tmpsphere.xy*(0.5*inversesqrt(dot(tmpsphere, tmpsphere))) + vec2(0.5);");
}

// Kept apart from tmpsphere, which starts as the same vector but is then changed in place.
void emit_reflection(vertex_writer& shader) {
  shader.uses_vertex = shader.uses_normal = true;
  if (std::exchange(shader.has_reflection, true)) return;
  shader.emit("vec3 tmpreflect = reflect(normalize(vertex.xyz), normal);\n");
}

// Gives the expression for one coordinate, after adding what that needs to the shader.
std::string generated_coordinate(vertex_writer& shader, int unit, int coordinate) {
  const char component = component_letters[coordinate];
  // Declares the uniform as well as naming it, so it may run only once for each unit and
  // coordinate, as it does in the loop of emit_generation.
  const auto distance_to_plane = [&](std::string_view space, std::string_view position) {
    const std::string plane = formatted("_tarno_%0Plane%1_%2", space, plane_letters[coordinate], unit);
    shader.declare_late("uniform vec4 %0;\n", plane);
    return formatted("dot(%0, %1)", position, plane);
  };
  if (const auto mode = generation_mode(shader.key, unit, coordinate)) {
    switch (*mode) {
      case texgen_mode_code::eye_linear: shader.uses_vertex = true; return distance_to_plane("Eye", "vertex");
      case texgen_mode_code::object_linear: return distance_to_plane("Object", "gl_Vertex");
      case texgen_mode_code::sphere_map: emit_sphere_map(shader); return formatted("tmpsphere.%0", component);
      case texgen_mode_code::normal_map: shader.uses_normal = true; return formatted("normal.%0", component);
      case texgen_mode_code::reflection_map: emit_reflection(shader); return formatted("tmpreflect.%0", component);
    }
  }
  // Reached when generation is off for this coordinate or when its mode can't produce it.
  return formatted("gl_MultiTexCoord%0.%1", unit, component);
}

// A unit counts as soon as one of its coordinates has generation on, even if its mode is then
// turned down for q. The remaining coordinates are copied from the attribute.
std::uint32_t generating_units(const fpe_key& key) {
  std::uint32_t units = 0;
  for (const auto& enabled : key_field::texgen_on) units |= key.get_all(enabled);
  return units;
}

// Gives the name of the vector that holds the unit's coordinates.
std::string emit_generation(vertex_writer& shader, int unit, bool has_matrix) {
  if ((generating_units(shader.key) >> unit & 1) == 0) return formatted("gl_MultiTexCoord%0", unit);

  const auto code = [&](int coordinate) {
    const auto mode = generation_mode(shader.key, unit, coordinate);
    return mode ? static_cast<int>(*mode) : no_generation_code;
  };
  shader.emit("//  texgen %0 / %1 / %2 / %3\n", code(0), code(1), code(2), code(3));
  if (has_matrix) shader.emit("tmp_tcoor=vec4(0., 0., 0., 1.);\n");
  // A matrix mixes all the coordinates, so each must be filled in before the multiplication.
  // Without one, only those that the sampler takes are needed: two for "xy", three for "xyz".
  const int count = has_matrix ? texgen_coordinate_count : static_cast<int>(shader.kind_of(unit).swizzle.size());
  for (int coordinate = 0; coordinate < count; ++coordinate) {
    // The expression is made before emit appends anything, so a temporary that it needs, such as
    // tmpsphere, is declared above the line that reads it.
    shader.emit("tmp_tcoor.%0=%1;\n", component_letters[coordinate], generated_coordinate(shader, unit, coordinate));
  }
  return "tmp_tcoor";
}

void emit_texture_coordinate(vertex_writer& shader, int unit) {
  const bool has_matrix = shader.key.get(key_field::texture_matrix_on, unit);
  const bool adjusted = shader.key.get(key_field::texture_adjust_on, unit);
  const std::string_view swizzle = shader.kind_of(unit).swizzle;

  shader.emit("// texture %0 active: %1 %2 %3\n", unit, shader.key.get(key_field::texture_kind, unit),
              has_matrix ? "with matrix" : "", adjusted ? "npot adjusted" : "");
  const std::string source = emit_generation(shader, unit, has_matrix);
  if (has_matrix) {
    shader.emit("tmp_tex = (_tarno_TextureMatrix_%0 * %1);\n", unit, source);
    // A matrix may be projective, hence the division: (2, 4, 0, 2) becomes (1, 2) for a
    // two-dimensional texture.
    shader.emit("_tarno_TexCoord_%0 = tmp_tex.%1 / tmp_tex.q;\n", unit, swizzle);
  } else {
    shader.emit("_tarno_TexCoord_%0 = %1.%2;\n", unit, source, swizzle);
  }
  if (!adjusted) return;
  shader.declare_late("uniform vec2 _tarno_TexAdjust_%0;\n", unit);
  // A sprite has no use for the varying, so it carries the factors to the fragment shader.
  shader.emit("_tarno_TexCoord_%0.xy %1 _tarno_TexAdjust_%0;\n", unit, shader.sprite_coordinates ? "=" : "*=");
}

// The temporaries are declared once for all units. The tests look at the whole key and not just at
// the units in use, so a variable may be declared without being used, but not used without being
// declared.
void emit_texturing(vertex_writer& shader) {
  shader.emit("// texturing\n");
  if (generating_units(shader.key) != 0) shader.emit("vec4 tmp_tcoor;\n");
  if (shader.key.get_all(key_field::texture_matrix_on) != 0) shader.emit("vec4 tmp_tex;\n");
  for_each_bit(shader.units, [&](int unit) { emit_texture_coordinate(shader, unit); });
}

// The size is divided by the square root of a quadratic in the eye distance. With only a quadratic
// factor of 0.25, a point of size 10 at distance 4 gets 10 / sqrt(4) = 5 before the clamp.
void emit_point_size(vertex_writer& shader) {
  shader.uses_vertex = true;
  shader.emit("float ps_d = length(vertex.xyz);\n");
  shader.emit(
      "gl_PointSize = clamp(gl_Point.size*inversesqrt(gl_Point.distanceConstantAttenuation + "
      "ps_d*(gl_Point.distanceLinearAttenuation + ps_d*gl_Point.distanceQuadraticAttenuation)), "
      "gl_Point.sizeMin, gl_Point.sizeMax);\n");
  // GLES draws every point as a sprite. A plain point of desktop GL is a whole number of pixels wide, the nearest
  // to its size and the smaller of two as near.
  if (!shader.key.get(key_field::point_sprite) && !shader.key.get(key_field::point_smooth)) {
    // Rounds halves down: 2.5 gives 2 and 2.6 gives 3. The max keeps a size of 0.3, which would
    // round to 0, at one pixel.
    shader.emit("gl_PointSize = max(ceil(gl_PointSize - 0.5), 1.);\n");
    shader.declare("uniform highp vec2 %0;\n", point_grid_name);
    shader.emit(point_grid_snap);
  }
}

// The first statements of main, known once the others are written.
std::string eye_space_statements(const vertex_writer& shader) {
  std::string text;
  if (shader.uses_vertex) {
    // With fog by depth the varying itself is assigned. A type in front would declare a local of
    // the same name and leave the varying unwritten.
    text += formatted("%0vertex = gl_ModelViewMatrix * gl_Vertex;\n", shader.fog_by_depth ? "" : "vec4 ");
  }
  if (shader.uses_normal) {
    // Rescaling is treated as normalising, which gives the same result for the case it is meant
    // for, unit normals under a uniform scale.
    const bool unit_length = shader.key.get(key_field::normalize) || shader.key.get(key_field::rescale_normal);
    text += formatted(unit_length ? "vec3 normal = normalize(%0);\n" : "vec3 normal = %0;\n",
                      "gl_NormalMatrix * gl_Normal");
  }
  return text;
}

// The converter makes mediump the default, which may be a half float: too coarse for positions and texture
// coordinates, and the square of a distance of 256 overflows it. Vertex shaders always have highp.
std::string_view default_precision(const vertex_writer& shader) {
  const bool only_colors = !shader.uses_vertex && !shader.uses_normal && !shader.fog_by_coordinate && shader.units == 0;
  return only_colors ? "" : "precision highp float;\n";
}

std::string header_comment(const vertex_writer& shader) {
  return formatted(
      "%0// ** Vertex Shader **\n// ligthting=%1 (twosided=%2, separate=%3, color_material=%4)\n"
      "// secondary=%5, planes=%6\n// texture=%7, point=%8\n",
      generated_shader_marker, shader.lighting, shader.two_sided, shader.separate_specular, shader.color_material,
      shader.color_sum, shader.plane_digits(), shader.kind_digits(), shader.points);
}

}  // namespace

std::string fpe_vertex_shader(const fpe_key& key) {
  vertex_writer shader(key);
  declare_interface(shader);
  emit_position(shader);
  emit_color(shader);
  emit_texturing(shader);
  if (shader.points) emit_point_size(shader);
  if (shader.fog_by_coordinate) shader.emit("FogCoord = gl_FogCoord;\n");
  // The helpers called here only read the writer, whose flags are final by now. The precision
  // stands before the declarations because it applies only to what follows it.
  return formatted("%0%1%2\nvoid main() {\n%3%4}\n", header_comment(shader), default_precision(shader),
                   shader.declarations, eye_space_statements(shader), shader.statements);
}

}  // namespace tarno
