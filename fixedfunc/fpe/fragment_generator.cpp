/*
 * Writes the fragment shader for a key as text. Declarations and statements collect in two strings
 * of one shader_writer and are joined at the end, so the order of the emit calls is the order in
 * which the shader runs: clipping, texturing, alpha test, colour sum, fog. The steps after
 * clipping pass their result on in fColor. What they read has to be declared by declare_interface
 * under the same conditions, or the shader won't compile.
 */
#include "fixedfunc/fpe/generators.h"
#include "fixedfunc/fpe/shader_writer.h"
#include "shaders/glsl_conversion.h"

namespace tarno {
namespace {

// In the order of `alpha_func_code`: the operator that holds for what the function refuses.
constexpr std::string_view alpha_rejections[] = {"", "", ">=", "!=", ">", "<=", "==", "<"};

// Fog distances outgrow a half float, so they get highp from a driver that has it. %0 is what is declared.
constexpr std::string_view with_best_precision =
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#endif\n%0precision mediump float;\n";

// Points are textured only as sprites.
std::uint32_t sampled_units(const shader_writer& shader) {
  return shader.points && !shader.key.get(key_field::point_sprite) ? 0 : shader.units;
}

bool combines(const shader_writer& shader, int unit) {
  return shader.key.get(key_field::texenv_mode, unit) == texenv_mode_code::combine;
}

// Codes above never are the ones that compare with the reference value. The two below that bound
// need no operator, which is why alpha_rejections starts with two empty entries, and no
// _tarno_AlphaRef is declared for them.
bool compares_alpha(const fpe_key& key) {
  return key.get(key_field::alpha_test) && key.get(key_field::alpha_func) > alpha_func_code::never;
}

void declare_unit(shader_writer& shader, int unit) {
  const texture_kind_names& kind = shader.kind_of(unit);
  shader.declare("varying %1 _tarno_TexCoord_%0;\nuniform %2 _tarno_TexSampler_%0;\n", unit, kind.coordinate_type,
                 kind.sampler_type);
  // The scales belong to the combine mode alone, so other modes declare no uniform for them even
  // if the key has their bits set.
  if (!combines(shader, unit)) return;
  if (shader.key.get(key_field::rgb_scale_on, unit)) shader.declare("uniform float _tarno_TexEnvRGBScale_%0;\n", unit);
  if (shader.key.get(key_field::alpha_scale_on, unit)) {
    shader.declare("uniform float _tarno_TexEnvAlphaScale_%0;\n", unit);
  }
}

void declare_interface(shader_writer& shader) {
  shader.declare("varying vec4 Color;\n");
  if (shader.two_sided) shader.declare("varying vec4 BackColor;\n");
  shader.declare_secondary_varyings();
  if (shader.fog_by_depth) shader.declare(with_best_precision, "varying vec4 vertex;\n");
  for_each_bit(shader.planes, [&](int plane) { shader.declare("varying mediump float clippedvertex_%0;\n", plane); });
  if (shader.fog_by_coordinate) shader.declare(with_best_precision, "varying float FogCoord;\n");
  for_each_bit(sampled_units(shader), [&](int unit) { declare_unit(shader, unit); });
  if (compares_alpha(shader.key)) shader.declare("uniform float _tarno_AlphaRef;\n");
}

// Each plane adds 0 when the fragment is on its visible side and the negative distance otherwise,
// so a single test covers all planes. With distances 3 and -0.5 the sum is 0 + -0.5, which is
// below 0, and the fragment is discarded.
void emit_clipping(shader_writer& shader) {
  if (shader.planes == 0) return;
  std::string sum;
  for_each_bit(shader.planes,
               [&](int plane) { sum += formatted("%0min(0., clippedvertex_%1)", sum.empty() ? "" : "+", plane); });
  shader.emit("if((%0)<0.) discard;\n", sum);
}

std::string texture_coordinate(const shader_writer& shader, int unit) {
  const fpe_key& key = shader.key;
  if (!shader.sprite_coordinates) return formatted("_tarno_TexCoord_%0", unit);
  std::string sprite =
      key.get(key_field::sprite_origin_lower_left) ? "vec2(gl_PointCoord.x, 1.-gl_PointCoord.y)" : "gl_PointCoord";
  // The vertex shader hands the adjustment on in the varying.
  if (key.get(key_field::texture_adjust_on, unit)) sprite += formatted("*_tarno_TexCoord_%0.xy", unit);
  // A sprite coordinate has two components, but a cube map lookup takes three, so the third is
  // filled with 0.
  return key.get(key_field::texture_kind, unit) == texture_kind_code::cube_map ? formatted("vec3(%0, 0.)", sprite)
                                                                               : sprite;
}

void emit_texturing(shader_writer& shader) {
  const std::uint32_t units = sampled_units(shader);
  bool any_combines = false;
  for_each_bit(units, [&](int unit) {
    shader.emit("vec4 texColor%0 = %1(_tarno_TexSampler_%0, %2);\n", unit, shader.kind_of(unit).lookup,
                texture_coordinate(shader, unit));
    any_combines |= combines(shader, unit);
  });
  // The arguments are shared by all combining units and declared once, since a second declaration
  // in the same scope would be an error.
  if (any_combines) shader.emit("vec4 Arg0, Arg1, Arg2;\n");
  for_each_bit(units, [&](int unit) { emit_texture_environment(shader, unit); });
}

void emit_alpha_test(shader_writer& shader) {
  if (!shader.key.get(key_field::alpha_test)) return;
  const alpha_func_code func = shader.key.get(key_field::alpha_func);
  shader.emit("// Alpha Test, fct=%0\n", func);
  if (func == alpha_func_code::never) shader.emit("discard;\n");
  // For the other functions the shader discards on the opposite condition, comparing both values
  // as whole steps of 1/255. With "greater" and a reference of 0.5, an alpha of 0.5 becomes
  // int(127.75) = 127 on both sides, "<=" holds and the fragment goes.
  if (!compares_alpha(shader.key)) return;
  // At medium precision n/255 times 255 can fall just short of n; the margin keeps it from counting as n - 1.
  shader.emit("if (int(fColor.a*255.+0.25) %0 int(_tarno_AlphaRef*255.+0.25)) discard;\n",
              alpha_rejections[static_cast<int>(func)]);
}

void emit_color_sum(shader_writer& shader) {
  if (!shader.color_sum && !shader.separate_specular) return;
  shader.emit("// Add Secondary color (%0 %1)\n", shader.separate_specular ? "light" : "",
              shader.color_sum ? "secondary" : "");
  // The choice of face stands in parentheses because .rgb would otherwise bind to SecBackColor
  // alone. Alpha is left as it was.
  shader.emit("fColor.rgb += (%0).rgb;\n", shader.two_sided ? "(gl_FrontFacing)?SecColor:SecBackColor" : "SecColor");
  shader.emit("fColor.rgb = clamp(fColor.rgb, 0., 1.);\n");
}

// The factor is the share of the fragment's own colour that remains: 1 means no fog, 0 nothing but
// fog. Linear is what is left when the mode is neither exponential. With an end of 10 and a scale
// of 0.125, a distance of 6 gives (10 - 6) * 0.125 = 0.5.
std::string_view fog_factor(fog_mode_code mode) {
  if (mode == fog_mode_code::exp) return "exp(-gl_Fog.density * fog_c)";
  if (mode == fog_mode_code::exp2) return "exp(-(gl_Fog.density * fog_c)*(gl_Fog.density * fog_c))";
  return "(gl_Fog.end - fog_c) * gl_Fog.scale";
}

void emit_fog(shader_writer& shader) {
  if (!shader.key.get(key_field::fog)) return;
  const fog_mode_code mode = shader.key.get(key_field::fog_mode);
  shader.emit("// Fog On: mode=%0, source=%1\n", mode, shader.fog_by_coordinate);
  // The distance is declared inside main, where a precision statement holds from that point on, so
  // the macro's last line has to bring mediump back for the statements that follow.
  shader.emit(with_best_precision,
              formatted("float fog_c = %0;\n", shader.fog_by_depth ? "abs(vertex.z)" : "FogCoord"));
  shader.emit("float FogF = clamp(%0, 0., 1.);\n", fog_factor(mode));
  shader.emit("fColor.rgb = mix(gl_Fog.color.rgb, fColor.rgb, FogF);\n");
}

std::string header_comment(const shader_writer& shader) {
  return formatted(
      "%0// ** Fragment Shader **\n"
      "// lighting=%1, alpha=%2, secondary=%3, planes=%4, texture=%5, texformat=%6 point=%7\n",
      generated_shader_marker, shader.lighting, shader.key.get(key_field::alpha_test), shader.color_sum,
      shader.plane_digits(), shader.kind_digits(), shader.format_digits(), shader.points);
}

}  // namespace

std::string fpe_fragment_shader(const fpe_key& key) {
  shader_writer shader(key);
  declare_interface(shader);
  emit_clipping(shader);
  shader.emit("vec4 fColor = %0;\n", shader.two_sided ? "(gl_FrontFacing)?Color:BackColor" : "Color");
  emit_texturing(shader);
  emit_alpha_test(shader);
  emit_color_sum(shader);
  emit_fog(shader);
  return formatted("%0%1void main() {\n%2gl_FragColor = fColor;\n}", header_comment(shader), shader.declarations,
                   shader.statements);
}

}  // namespace tarno
