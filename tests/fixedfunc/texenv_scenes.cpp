/*
 * Registers scenes that draw textured squares under many settings of the texture environment, from
 * the plain modes on several formats to the combiner's functions, sources, operands and scales.
 * The initialiser of the last constant adds them at program start, and their functions run later.
 * A scene gives its units distinct textures and colours through set_up_unit, then changes the
 * environment from cell to cell. Environment calls reach the active unit alone, so the unit to be
 * varied must be set up last.
 */
#include "tests/fixedfunc/scene_parts.h"

namespace tarno::scene_parts {
namespace {

constexpr int unit_count = 4;

void set_env(GLenum pname, GLenum value) { glTexEnvi(GL_TEXTURE_ENV, pname, static_cast<GLint>(value)); }

// Leaves the unit active, with a texture and an environment colour that no other unit has.
void set_up_unit(int unit, GLenum mode, GLint format = GL_RGBA8) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, unit + 1);
  // Formats other than the two with full colour get equal red, green and blue, so it does not
  // matter how the three are reduced to one channel.
  const bool grey = format != GL_RGBA8 && format != GL_RGB8;
  upload_image<4>(GL_TEXTURE_2D, format, GL_NEAREST, [=](int x, int y) {
    // Depends on the unit too: the texel at x = 1 has red 80 on unit 0 and 100 on unit 2.
    const int red = 20 + 60 * x + 10 * unit;
    return std::array{red, grey ? red : 230 - 70 * y, grey ? red : 60 * unit + 20 * y, 250 - 50 * y - 15 * x};
  });
  glEnable(GL_TEXTURE_2D);
  set_env(GL_TEXTURE_ENV_MODE, mode);
  // Unit 2 has a shift of 0.3 and so the colour (0.4, 0.5, 0.9, 0.6). Up to unit 3 the components
  // stay between 0 and 1.
  const float shift = 0.15F * static_cast<float>(unit);
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, values{0.1F + shift, 0.8F - shift, 0.9F, 0.3F + shift}.data());
}

scene mode_on_each_format(const char* name, GLenum mode) {
  // The mode is captured by value, because the scene runs after this function has returned.
  return {std::string(name) + "_on_each_format", [mode] {
            in_cells<GLint>({GL_RGBA8, GL_RGB8, GL_INTENSITY8, GL_LUMINANCE8_ALPHA8, GL_LUMINANCE8, GL_ALPHA8},
                            [mode](GLint format) {
                              if (mode == GL_DECAL && format != GL_RGBA8 && format != GL_RGB8) return;  // undefined
                              set_up_unit(0, mode, format);
                              draw_square();
                            });
          }};
}

void combiner_functions() {
  set_up_unit(0, GL_COMBINE);
  // Colour and alpha get different functions in each pair, so mixing up the two would show.
  // GL_DOT3_RGBA writes alpha as well, which overrides the GL_ADD beside it.
  in_cells<std::array<GLenum, 2>>({{GL_REPLACE, GL_MODULATE},
                                   {GL_MODULATE, GL_ADD},
                                   {GL_ADD, GL_ADD_SIGNED},
                                   {GL_ADD_SIGNED, GL_INTERPOLATE},
                                   {GL_INTERPOLATE, GL_SUBTRACT},
                                   {GL_SUBTRACT, GL_REPLACE},
                                   {GL_DOT3_RGB, GL_MODULATE},
                                   {GL_DOT3_RGBA, GL_ADD},
                                   {GL_DOT3_RGB_EXT, GL_REPLACE}},
                                  [](auto functions) {
                                    set_env(GL_COMBINE_RGB, functions[0]);
                                    set_env(GL_COMBINE_ALPHA, functions[1]);
                                    draw_square();
                                  });
}

void combiner_starts_by_modulating() {
  set_up_unit(0, GL_COMBINE);
  in_cells({false, true}, [](bool set_color_function) {
    // The first cell shows the combiner with no function chosen. The second changes colour alone,
    // and alpha goes on modulating.
    if (set_color_function) set_env(GL_COMBINE_RGB, GL_ADD);
    draw_square();
  });
}

// Unit 1 of three interpolates, so that all three arguments count.
void set_up_interpolation() {
  // Unit 1 comes after unit 2 so that it is the active one for the calls below and in the callers'
  // cells.
  set_up_unit(0, GL_MODULATE);
  set_up_unit(2, GL_DECAL);
  set_up_unit(1, GL_COMBINE);
  set_env(GL_COMBINE_RGB, GL_INTERPOLATE);
  set_env(GL_COMBINE_ALPHA, GL_INTERPOLATE);
}

void combiner_sources() {
  static constexpr std::array<GLenum, 7> sources{GL_TEXTURE,  GL_CONSTANT, GL_PRIMARY_COLOR, GL_PREVIOUS,
                                                 GL_TEXTURE0, GL_TEXTURE1, GL_TEXTURE2};
  set_up_interpolation();
  // The first cell gives colour GL_TEXTURE, GL_CONSTANT and GL_PRIMARY_COLOR, and alpha entries 3,
  // 5 and 0: GL_PREVIOUS, GL_TEXTURE1 and GL_TEXTURE. Over seven cells an argument meets each
  // source once.
  in_cells<GLenum>({0, 1, 2, 3, 4, 5, 6}, [](GLenum first) {
    for (GLenum n = 0; n < 3; ++n) {
      set_env(GL_SRC0_RGB + n, sources[(first + n) % sources.size()]);
      set_env(GL_SRC0_ALPHA + n, sources[(first + 2 * n + 3) % sources.size()]);
    }
    draw_square(3);
  });
}

void combiner_operands() {
  set_up_interpolation();
  // Relies on the four operand names being consecutive. Colour steps through them, while the bits
  // of pick choose plain or inverted alpha: pick 5 inverts the alpha of arguments 0 and 2.
  in_cells<GLenum>({0, 1, 2, 3, 4, 5, 6, 7}, [](GLenum pick) {
    for (GLenum n = 0; n < 3; ++n) {
      set_env(GL_OPERAND0_RGB + n, GL_SRC_COLOR + (pick + n) % 4);
      set_env(GL_OPERAND0_ALPHA + n, GL_SRC_ALPHA + (pick >> n & 1));
    }
    draw_square(3);
  });
}

// The last unit shows that the result is clamped before it is passed on.
void combiner_scales() {
  set_up_unit(0, GL_MODULATE);
  set_up_unit(2, GL_MODULATE);
  set_up_unit(1, GL_COMBINE);
  in_cells<std::array<GLenum, 2>>({{2, 1}, {1, 2}, {4, 2}, {2, 4}}, [](auto scales) {
    set_env(GL_RGB_SCALE, scales[0]);
    set_env(GL_ALPHA_SCALE, scales[1]);
    draw_square(3);
  });
}

void four_units_switched_off_in_turn() {
  constexpr std::array<GLenum, unit_count> modes{GL_BLEND, GL_ADD, GL_MODULATE, GL_BLEND};
  for (int unit = 0; unit < unit_count; ++unit) set_up_unit(unit, modes[unit]);
  in_cells<GLenum>({GL_TEXTURE1, GL_TEXTURE0, GL_TEXTURE3, GL_TEXTURE2}, [](GLenum unit) {
    // Drawn before switching off, so the cells show four, three, two and one units, the last being
    // unit 2 alone.
    draw_square(unit_count);
    glActiveTexture(unit);
    glDisable(GL_TEXTURE_2D);
  });
}

const bool added = add_direct_and_listed({
    mode_on_each_format("modulate", GL_MODULATE),
    mode_on_each_format("add", GL_ADD),
    mode_on_each_format("decal", GL_DECAL),
    mode_on_each_format("blend", GL_BLEND),
    mode_on_each_format("replace", GL_REPLACE),
    mode_on_each_format("combine", GL_COMBINE),
    {"combiner_functions", combiner_functions},
    {"combiner_starts_by_modulating", combiner_starts_by_modulating},
    {"combiner_sources", combiner_sources},
    {"combiner_operands", combiner_operands},
    {"combiner_scales", combiner_scales},
    {"four_units_switched_off_in_turn", four_units_switched_off_in_turn},
});

}  // namespace
}  // namespace tarno::scene_parts
