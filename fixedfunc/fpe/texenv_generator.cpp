// The texture environments of the generated fragment shader.
#include <optional>

#include "fixedfunc/fpe/shader_writer.h"

namespace tarno {
namespace {

// In these patterns %0 is the unit.
constexpr std::string_view environment_color = "uniform lowp vec4 _tarno_TextureEnvColor_%0;\n";
// Shared by blend and add, where the texture's alpha scales the fragment's unless the format is
// intensity.
constexpr std::string_view modulate_alpha = "fColor.a *= texColor%0.a;\n";

// In the order of `combine_operand_code`. %0 is the argument and %1 its source.
constexpr std::string_view rgb_operands[] = {"Arg%0.rgb = vec3(%1.a);\n", "Arg%0.rgb = vec3(1. - %1.a);\n",
                                             "Arg%0.rgb = %1.rgb;\n", "Arg%0.rgb = vec3(1.) - %1.rgb;\n"};
// Alpha has only the two operands that read alpha, so the colour operand codes must not be used as
// an index here.
constexpr std::string_view alpha_operands[] = {"Arg%0.a = %1.a;\n", "Arg%0.a = 1. - %1.a;\n"};

// The number of arguments decides how many of the three sources are read and emitted. The alpha
// text stays empty for the two dot products, which have no form of their own for the alpha half.
struct combiner_function {
  int arguments;
  std::string_view rgb;  // %0 is the dot product
  std::string_view alpha = {};
};

// In the order of `combine_function_code`.
constexpr combiner_function combiner_functions[] = {
    {1, "fColor.rgb = Arg0.rgb;\n", "fColor.a = Arg0.a;\n"},
    {2, "fColor.rgb = Arg0.rgb * Arg1.rgb;\n", "fColor.a = Arg0.a * Arg1.a;\n"},
    {2, "fColor.rgb = Arg0.rgb + Arg1.rgb;\n", "fColor.a = Arg0.a + Arg1.a;\n"},
    {2, "fColor.rgb = Arg0.rgb + Arg1.rgb - vec3(0.5);\n", "fColor.a = Arg0.a + Arg1.a - 0.5;\n"},
    {3, "fColor.rgb = Arg0.rgb*Arg2.rgb + Arg1.rgb*(vec3(1.)-Arg2.rgb);\n",
     "fColor.a = Arg0.a*Arg2.a + Arg1.a*(1.-Arg2.a);\n"},
    {2, "fColor.rgb = Arg0.rgb - Arg1.rgb;\n", "fColor.a = Arg0.a - Arg1.a;\n"},
    {2, "fColor.rgb = vec3(%0);\n"},
    {2, "fColor = vec4(%0);\n"},
};

// Equals the sum of (2a-1)(2b-1) over the three channels, so colours stand for vectors with
// components from -1 to 1. A channel of 1 in both arguments adds 4*0.5*0.5 = 1, and a channel of
// 0.5 adds nothing.
constexpr std::string_view dot3_expression =
    "4.*((Arg0.r-0.5)*(Arg1.r-0.5)+(Arg0.g-0.5)*(Arg1.g-0.5)+(Arg0.b-0.5)*(Arg1.b-0.5))";

// The colour or the alpha half of a combiner.
struct combiner_half {
  combine_function_code code;
  int used_arguments;
  std::array<combine_source_code, combine_argument_count> sources{};
  std::array<combine_operand_code, combine_argument_count> operands{};

  const combiner_function& function() const { return combiner_functions[static_cast<int>(code)]; }

  // Looks only at the arguments that the function takes, so a leftover source in an unused one
  // can't switch the combiner off or declare a uniform.
  bool any_source(auto test) const { return std::any_of(sources.begin(), sources.begin() + used_arguments, test); }

  std::string description() const {
    const auto argument = [&](int i) {
      return i < used_arguments ? formatted("%0/%1", sources[i], operands[i]) : "-1/-1";
    };
    return formatted("fct=%0, Src/Op: 0=%1 1=%2 2=%3", code, argument(0), argument(1), argument(2));
  }
};

// The code must be in place before the argument count can be looked up from it. All three
// arguments are copied, and used_arguments tells which of them count.
combiner_half read_half(const fpe_key& key, int unit, auto function, const auto& sources, const auto& operands) {
  combiner_half half{key.get(function, unit), 0};
  half.used_arguments = half.function().arguments;
  for (int i = 0; i < combine_argument_count; ++i) {
    half.sources[i] = key.get(sources[i], unit);
    half.operands[i] = key.get(operands[i], unit);
  }
  return half;
}

// The unit whose texel a source stands for, if it is a texel.
std::optional<int> unit_of_source(combine_source_code source, int own_unit) {
  // Relies on the order of the codes: the ones that name a texel come before `constant`, and the
  // numbered ones follow each other from texture0, so texture0 + 2 gives unit 2.
  if (source >= combine_source_code::constant) return std::nullopt;
  if (source == combine_source_code::texture) return own_unit;
  return static_cast<int>(source) - static_cast<int>(combine_source_code::texture0);
}

// With two-sided lighting the primary colour depends on the side that faces the viewer, which is
// known only in the fragment shader. What remains after the other cases is the running result,
// fColor.
std::string fpe_texenv_source(combine_source_code source, int unit, bool two_sided) {
  if (const auto sampled = unit_of_source(source, unit)) return formatted("texColor%0", *sampled);
  if (source == combine_source_code::constant) return formatted("_tarno_TextureEnvColor_%0", unit);
  if (source == combine_source_code::primary_color) return two_sided ? "((gl_FrontFacing)?Color:BackColor)" : "Color";
  return "fColor";
}

void emit_combine(shader_writer& shader, int unit) {
  using namespace key_field;
  const fpe_key& key = shader.key;
  const combiner_half rgb = read_half(key, unit, combine_rgb_function, combine_rgb_source, combine_rgb_operand);
  combiner_half alpha = read_half(key, unit, combine_alpha_function, combine_alpha_source, combine_alpha_operand);
  // This function writes all four channels, so the alpha half is dropped whole: its sources are
  // not tested, its arguments are not emitted and its function doesn't overwrite the result.
  if (rgb.code == combine_function_code::dot3_rgba) alpha.used_arguments = 0;
  const auto any_source = [&](auto test) { return rgb.any_source(test) || alpha.any_source(test); };

  shader.emit(" //  Combine RGB: %0\n //  Combine Alpha: %1\n", rgb.description(), alpha.description());
  // Naming a unit without a texture turns the environment off.
  const auto is_unsampled = [&](auto source) {
    // With units 0 and 2 textured the mask is 5, and a source naming unit 1 gives 5 >> 1 & 1 = 0,
    // so it is unsampled. A source that is no texel is tested as the combiner's own unit.
    return (shader.units >> unit_of_source(source, unit).value_or(unit) & 1) == 0;
  };
  if (any_source(is_unsampled)) return;
  // Declared once however many arguments read it, since a second declaration of the same uniform
  // would not compile.
  if (any_source([](auto source) { return source == combine_source_code::constant; })) {
    shader.declare_late(environment_color, unit);
  }

  const auto emit_argument = [&](const combiner_half& half, const std::string_view* patterns, int i) {
    if (i >= half.used_arguments) return;
    shader.emit(patterns[static_cast<int>(half.operands[i])], i,
                fpe_texenv_source(half.sources[i], unit, shader.two_sided));
  };
  // The arguments of both halves are written before either function. The functions assign fColor,
  // which an argument may still have to read as the result of the previous unit.
  for (int i = 0; i < combine_argument_count; ++i) {
    emit_argument(rgb, rgb_operands, i);
    emit_argument(alpha, alpha_operands, i);
  }
  // Only the dot product patterns have a place for the expression.
  shader.emit(rgb.function().rgb, dot3_expression);
  if (alpha.used_arguments > 0) shader.emit(alpha.function().alpha);
  // The scales come after the functions and before the caller's clamp, so a scaled value above 1
  // is cut off only at the end.
  if (key.get(rgb_scale_on, unit)) shader.emit("fColor.rgb *= _tarno_TexEnvRGBScale_%0;\n", unit);
  if (key.get(alpha_scale_on, unit)) shader.emit("fColor.a *= _tarno_TexEnvAlphaScale_%0;\n", unit);
}

}  // namespace

// The texture format decides which channels a unit may touch: an alpha texture leaves the colour
// alone, while RGB and luminance leave the alpha alone.
void emit_texture_environment(shader_writer& shader, int unit) {
  const texenv_mode_code mode = shader.key.get(key_field::texenv_mode, unit);
  const texture_format_code format = shader.key.get(key_field::texture_format, unit);
  const bool has_color = format != texture_format_code::alpha;
  const bool has_alpha = format != texture_format_code::rgb && format != texture_format_code::luminance;
  const bool is_intensity = format == texture_format_code::intensity;
  // The suffix goes on both sides of an assignment. Modulate on unit 0 gives "fColor.rgb *=
  // texColor0.rgb;" for an RGB texture, and works on the whole vector when the format has both
  // colour and alpha.
  const std::string_view channels = !has_alpha ? ".rgb" : !has_color ? ".a" : "";

  shader.emit("// Texture %0 active: %1, texenv=%2, format=%3\n", unit, shader.key.get(key_field::texture_kind, unit),
              mode, format);
  // The modes that only mix colours return early: their result needs no clamp.
  switch (mode) {
    case texenv_mode_code::modulate: return shader.emit("fColor%1 *= texColor%0%1;\n", unit, channels);
    case texenv_mode_code::decal:
      return shader.emit("fColor.rgb = mix(fColor.rgb, texColor%0.rgb, texColor%0.a);\n", unit);
    case texenv_mode_code::blend:
      shader.declare_late(environment_color, unit);
      if (has_color) {
        shader.emit("fColor.rgb = mix(fColor.rgb, _tarno_TextureEnvColor_%0.rgb, texColor%0.rgb);\n", unit);
      }
      // Without alpha in the texture, the incoming alpha passes through unchanged.
      if (!has_alpha) return;
      return shader.emit(
          is_intensity ? "fColor.a = mix(fColor.a, _tarno_TextureEnvColor_%0.a, texColor%0.a);\n" : modulate_alpha,
          unit);
    case texenv_mode_code::add:
      if (has_color) shader.emit("fColor.rgb += texColor%0.rgb;\n", unit);
      // Needs no test of has_alpha: a texture without alpha is sampled with alpha 1, and
      // multiplying by that changes nothing.
      shader.emit(is_intensity ? "fColor.a += texColor%0.a;\n" : modulate_alpha, unit);
      break;
    case texenv_mode_code::replace: shader.emit("fColor%1 = texColor%0%1;\n", unit, channels); break;
    case texenv_mode_code::combine: emit_combine(shader, unit); break;
  }
  shader.emit("fColor = clamp(fColor, 0., 1.);\n");
}

}  // namespace tarno
