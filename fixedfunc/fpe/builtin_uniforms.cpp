/*
 * Brings the built-in uniforms of a program up to date with the fixed-function state of the
 * context. upload_builtin_uniforms follows the masks and flags in program.builtins, so that whole
 * groups a shader does not use are passed over. The functions below it take or derive each value
 * from current_state and hand it to send, which compares it with the program's uniform_cache and
 * calls GLES only for a change. Since glUniform acts on the program in use, this program has to be
 * the one in use by then.
 */
#include "fixedfunc/fpe/builtin_uniforms.h"

#include <cmath>
#include <numbers>

#include "backend/gles_slot.h"
#include "fixedfunc/matrix_stack.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

// GLES gives -1 for a uniform that is not active. The test is for values that cost something to
// derive; plain ones go straight to send, which does its own.
bool is_used(const builtin_uniform& uniform) { return uniform.location != -1; }

// A vector, a mat3 or a mat4. A built-in's type is known, so it needs none of the checks of glUniform.
template <std::size_t N>
void upload(GLint location, const std::array<float, N>& value) {
  // The length alone picks the function: up to 4 floats are a vector, 16 a mat4 and anything else
  // a mat3. Four floats are thus a vec4 and never a mat2.
  if constexpr (N <= vec4{}.size()) {
    constexpr std::array names{"glUniform1fv", "glUniform2fv", "glUniform3fv", "glUniform4fv"};
    // Each length is its own instance of the template and so has its own slot: 3 floats take
    // names[2]. The vector functions share one signature, so the type of glUniform1fv serves for
    // all four.
    static constinit gles_slot<decltype(glUniform1fv)> gles{names[N - 1], silent};
    gles(location, 1, value.data());
  } else {
    constexpr const char* name = N == mat4{}.size() ? "glUniformMatrix4fv" : "glUniformMatrix3fv";
    static constinit gles_slot<decltype(glUniformMatrix4fv)> gles{name, silent};
    // GLES 2.0 accepts only GL_FALSE here, so transposed forms are computed before they are sent.
    gles(location, 1, GL_FALSE, value.data());
  }
}

void upload(GLint location, float value) { upload(location, std::array{value}); }

void upload(GLint location, GLint value) {
  static constinit gles_slot<decltype(glUniform1iv)> gles{"glUniform1iv", silent};
  gles(location, 1, &value);
}

// Nearly every value is unused or unchanged at nearly every draw, which is found out here without a call.
template <class Value>
[[gnu::always_inline]] inline void send(program_object& program, const builtin_uniform& uniform, const Value& value) {
  // A uniform whose place in the cache is smaller than the value is left alone, which also keeps
  // the compare and the copy within that place.
  if (uniform.cache_bytes < sizeof value) return;
  const void* bytes = &value;
  std::byte* cached = program.uniform_cache.data() + uniform.cache_offset;
  // Bytes are compared, not numbers: a NaN with the same bits counts as unchanged, while 0 and -0
  // differ and cost one more upload.
  if (std::memcmp(cached, bytes, sizeof value) == 0) [[likely]] {
    return;
  }
  // The cache and GLES have to change together. A write to this uniform by another way would leave
  // the cache wrong and later uploads skipped.
  std::memcpy(cached, bytes, sizeof value);
  upload(uniform.location, value);
}

// The ids of the texture matrices lie matrix_form_count apart, so matrix_id_texture0 + 2 *
// matrix_form_count gives unit 2. Everything not named falls to that case, so the normal matrix
// must not be asked for here.
const mat4& matrix_of(int id) {
  switch (id) {
    case matrix_id_modelview: return current_state->modelview_stack.top();
    case matrix_id_projection: return current_state->projection_stack.top();
    case matrix_id_mvp: return current_mvp_matrix();
    default: return current_state->texture_stacks[(id - matrix_id_texture0) / matrix_form_count].top();
  }
}

// The id is also the index of the matrix's first form, with the other forms after it. The normal
// matrix is sent in its plain form only.
void send_matrix_forms(program_object& program, int id) {
  const builtin_uniform* forms = &program.builtins.matrix[id];
  if (id == matrix_id_normal) return send(program, forms[form_plain], current_normal_matrix());

  const mat4& matrix = matrix_of(id);
  send(program, forms[form_plain], matrix);
  if (is_used(forms[form_transpose])) send(program, forms[form_transpose], matrix_transpose(matrix));
  // An inverse is the dearest form, so it is made only if one of the two forms that need it is
  // used, and then once for both.
  if (!is_used(forms[form_inverse]) && !is_used(forms[form_inverse_transpose])) return;

  // The model-view has a function that supplies its inverse, which normal_scale reads too; the
  // others are inverted here.
  const mat4 inverse = id == matrix_id_modelview ? current_inverse_modelview() : matrix_inverse(matrix);
  send(program, forms[form_inverse], inverse);
  send(program, forms[form_inverse_transpose], matrix_transpose(inverse));
}

// What GL_RESCALE_NORMAL would multiply normals by. A shader reads it whether that is enabled or not.
float normal_scale() {
  const mat4& inverse = current_inverse_modelview();
  // Matrices are stored by columns, so the third row is at 2, 6 and 10. A model-view that scales
  // by 2 has an inverse with 0.5 at 10; the length is 0.5 and the result 2, which undoes the
  // halving of the normals.
  const vec3 third_row{inverse[2], inverse[6], inverse[10]};
  const float length_squared = vector_dot3(third_row, third_row);
  constexpr float degenerate = 1e-12F;  // a model-view that flattens everything has no inverse to speak of
  return length_squared < degenerate ? 1 : 1 / std::sqrt(length_squared);
}

vec4 half_vector(const vec4& position) {
  vec3 half = vector3_normalize({position[0], position[1], position[2]});
  // Without a local viewer the eye lies in the direction (0, 0, 1), which is added before
  // normalizing again: a light towards (1, 0, 0) gives about (0.71, 0, 0.71). With one, only the
  // light's direction is sent.
  if (!current_state->light_model_local_viewer) half = vector3_normalize({half[0], half[1], half[2] + 1});
  return {half[0], half[1], half[2], position[3]};
}

float spot_cos_cutoff(int light) {
  constexpr float radians_per_degree = std::numbers::pi_v<float> / 180;
  const float cutoff = current_state->lights[light].spot_cutoff;
  spot_cosine& known = current_state->spot_cosines[light];
  // The cosine is kept with the cutoff it was made from and renewed when that differs, so code
  // that changes a cutoff has nothing to reset. A cutoff of 60 degrees gives 0.5, and 180 gives
  // -1.
  if (known.cutoff != cutoff) known = {cutoff, std::cos(cutoff * radians_per_degree)};
  return known.cosine;
}

void send_light(program_object& program, int index) {
  const light_locations& to = program.builtins.light[index];
  const light_source& light = current_state->lights[index];
  send(program, to.ambient, light.ambient);
  send(program, to.diffuse, light.diffuse);
  send(program, to.specular, light.specular);
  send(program, to.position, light.position);
  // Guarded because the vector takes up to two normalizations, which send could only discard
  // afterwards.
  if (is_used(to.half_vector)) send(program, to.half_vector, half_vector(light.position));
  send(program, to.spot_direction, light.spot_direction);
  send(program, to.spot_exponent, light.spot_exponent);
  send(program, to.spot_cutoff, light.spot_cutoff);
  if (is_used(to.spot_cos_cutoff)) send(program, to.spot_cos_cutoff, spot_cos_cutoff(index));
  send(program, to.constant_attenuation, light.constant_attenuation);
  send(program, to.linear_attenuation, light.linear_attenuation);
  send(program, to.quadratic_attenuation, light.quadratic_attenuation);
}

const material& material_of(int side) {
  return side == side_front ? current_state->front_material : current_state->back_material;
}

// The products are per side and light, so a change to either the material or the light shows up in
// the comparison made by send.
void send_light_product(program_object& program, int side, int index) {
  const light_product_locations& to = program.builtins.light_product[side][index];
  const material& surface = material_of(side);
  const light_source& light = current_state->lights[index];
  send(program, to.ambient, vector4_mul(surface.ambient, light.ambient));
  send(program, to.diffuse, vector4_mul(surface.diffuse, light.diffuse));
  send(program, to.specular, vector4_mul(surface.specular, light.specular));
}

void send_material(program_object& program, int side) {
  const material_locations& to = program.builtins.material[side];
  const material& surface = material_of(side);
  send(program, to.emission, surface.emission);
  send(program, to.ambient, surface.ambient);
  send(program, to.diffuse, surface.diffuse);
  send(program, to.specular, surface.specular);
  send(program, to.shininess, surface.shininess);
  // The alpha of a lit surface is that of its diffuse colour.
  send(program, to.alpha, surface.diffuse[3]);
  // The part of the colour that depends on no light. With GL's defaults, red is 0 + 0.2 * 0.2 =
  // 0.04.
  send(program, program.builtins.scene_color[side],
       vector4_add(surface.emission, vector4_mul(surface.ambient, current_state->light_model_ambient)));
}

void send_lighting(program_object& program) {
  const builtin_locations& to = program.builtins;
  for_each_bit(to.lights_used, [&](int light) { send_light(program, light); });
  // The bits of this mask are sides, not lights; the light products below have one mask of lights
  // for each side.
  for_each_bit(to.materials_used, [&](int side) { send_material(program, side); });
  for (int side = 0; side < side_count; ++side) {
    for_each_bit(to.light_products_used[side], [&](int light) { send_light_product(program, side, light); });
  }
  send(program, to.light_model_ambient, current_state->light_model_ambient);
}

void send_fog(program_object& program, const fog_state& fog) {
  const fog_locations& to = program.builtins.fog;
  send(program, to.color, fog.fog_color);
  send(program, to.density, fog.fog_density);
  send(program, to.start, fog.fog_start);
  send(program, to.end, fog.fog_end);
  // Worked out here so that a shader can multiply instead of divide: a start of 10 and an end of
  // 60 give 0.02.
  send(program, to.scale, 1 / (fog.fog_end - fog.fog_start));
}

// The size of a point under a vertex shader that gives none: limited as in the fixed-function shaders, and for a
// plain point the nearest whole number of pixels, the smaller of two as near.
float derived_point_size(const context_state& state) {
  // The upper limit is applied last, so it wins if the two limits cross.
  const float size = std::min(std::max(state.point_size, state.point_size_min), state.point_size_max);
  if (state.enable_flags.point_sprite || state.enable_flags.point_smooth) return size;
  // 2.5 becomes 2 and 2.6 becomes 3, while 0.3 would become 0 and is raised to 1.
  return std::max(std::ceil(size - 0.5F), 1.0F);
}

// Points that are neither smooth nor sprites are placed on the pixel grid of the viewport; anything else is drawn where
// it is. An empty viewport, which shows nothing, counts as a pixel, so that the shader never divides by 0.
std::array<float, 2> point_grid(const context_state& state, bool points) {
  if (!points || state.enable_flags.point_sprite || state.enable_flags.point_smooth) return {};
  // Half the viewport, as clip space spans 2 units: 640 by 480 gives 320 and 240. The least result
  // is 0.5, so it cannot be mistaken for the zeros returned above.
  return {static_cast<float>(std::max(state.viewport_width, 1)) / 2,
          static_cast<float>(std::max(state.viewport_height, 1)) / 2};
}

void send_point(program_object& program, const context_state& state, bool points) {
  const point_locations& to = program.builtins.point;
  send(program, to.derived_size, derived_point_size(state));
  send(program, to.grid, point_grid(state, points));
  send(program, to.size, state.point_size);
  send(program, to.size_min, state.point_size_min);
  send(program, to.size_max, state.point_size_max);
  send(program, to.fade_threshold_size, state.point_fade_threshold);
  send(program, to.distance_constant_attenuation, state.point_attenuation[0]);
  send(program, to.distance_linear_attenuation, state.point_attenuation[1]);
  send(program, to.distance_quadratic_attenuation, state.point_attenuation[2]);
}

void send_texenv(program_object& program, int unit) {
  const texenv_unit& texenv = current_state->texenv[unit];
  send(program, program.builtins.texenv_color[unit], texenv.color);
  send(program, program.builtins.texenv_rgb_scale[unit], texenv.rgb_scale);
  send(program, program.builtins.texenv_alpha_scale[unit], texenv.alpha_scale);
}

void send_texgen_planes(program_object& program, int unit) {
  const texgen_unit& texgen = current_state->texgen[unit];
  for (int coordinate = 0; coordinate < texgen_coordinate_count; ++coordinate) {
    // The locations are indexed by coordinate and then unit, the state by unit and then
    // coordinate.
    send(program, program.builtins.eye_plane[coordinate][unit], texgen.eye_planes[coordinate]);
    send(program, program.builtins.object_plane[coordinate][unit], texgen.object_planes[coordinate]);
  }
}

// The coordinates of a rectangle texture count the texels of the image as it was given.
void send_tex_adjust(program_object& program, int unit) {
  const auto slot = fpe_texture_target(unit);
  // A unit without a texture target has no image to adjust for, and its uniform keeps the last
  // value.
  if (!slot) return;
  const texture_object& texture = *current_state->bound_texture[unit][*slot];
  std::array<float, 2> adjust = texture.adjust;
  if (slot == slot_rectangle) {
    // Brings texel counts down to the range 0 to 1: with an adjustment of 1 and a width of 200 the
    // factor is 0.005, and texel 100 lands at 0.5.
    adjust[0] /= static_cast<float>(texture.levels[0].width);
    adjust[1] /= static_cast<float>(texture.levels[0].height);
  }
  send(program, program.builtins.tex_adjust[unit], adjust);
}

void send_texturing(program_object& program) {
  const builtin_locations& to = program.builtins;
  for_each_bit(to.texenv_used, [&](int unit) { send_texenv(program, unit); });
  for_each_bit(to.texgen_planes_used, [&](int unit) { send_texgen_planes(program, unit); });
  // A sampler's value is the number of its unit. It is an int and so goes through glUniform1iv, as
  // samplers require.
  for_each_bit(to.samplers_used, [&](int unit) { send(program, to.tex_sampler[unit], unit); });
  for_each_bit(to.tex_adjust_used, [&](int unit) { send_tex_adjust(program, unit); });
}

void send_others(program_object& program, bool points) {
  const context_state& state = *current_state;
  const builtin_locations& to = program.builtins;
  if (is_used(to.normal_scale)) send(program, to.normal_scale, normal_scale());
  for_each_bit(to.clip_planes_used, [&](int plane) { send(program, to.clip_plane[plane], state.clip_planes[plane]); });
  if (to.fog_used) send_fog(program, state);
  if (to.point_used) send_point(program, state, points);
  // Needs no flag of its own, since send drops it if the program has no place for it.
  send(program, to.alpha_ref, state.alpha_ref);
}

}  // namespace

void upload_builtin_uniforms(program_object& program, bool points) {
  const builtin_locations& to = program.builtins;
  // The mask has one bit for each matrix, not for each form, so the bit number is multiplied to
  // get the id of the first form.
  for_each_bit(to.matrices_used, [&](int matrix) { send_matrix_forms(program, matrix * matrix_form_count); });
  if (to.lighting_used) send_lighting(program);
  if (to.texturing_used) send_texturing(program);
  if (to.others_used) send_others(program, points);
}

}  // namespace tarno
