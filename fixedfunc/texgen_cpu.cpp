/*
 * Fills in the texture coordinates of a draw according to the unit's generation modes, or sets
 * GLES up to do it. texgen_generate masks the modes with the enable flags and then picks one path:
 * GLES for normal maps and for reflections where cube maps exist, a CPU loop over all vertices for
 * sphere maps and other reflections, or a separate rule per coordinate for the linear modes. When
 * it answers true, GLES state has been changed for that unit, and texgen_gles1_disable must follow
 * the draw to take it back. The matrices, the current normal and the enable flags are read from
 * the current state at the time of the call.
 */
#include "fixedfunc/texgen_cpu.h"

#include "backend/gles_slot.h"
#include "fixedfunc/matrix_stack.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

// Of OES_texture_cube_map, which generates S, T and R together.
constexpr GLenum texture_gen_str_oes = 0x8D60;

// The values serve as indices into a vec4 and into the arrays of modes and planes, so their order
// must stay S, T, R, Q.
enum coordinate : int { coordinate_s, coordinate_t, coordinate_r, coordinate_q };

// The vertices of a draw, and where their coordinates go.
struct generation {
  // This is a view for the length of one call and owns nothing. coords must be at least as long as
  // vertices, and so must normals unless it is empty.
  const texgen_unit& settings;
  std::span<const vec4> vertices;
  std::span<const vec4> normals;
  std::span<vec4> coords;

  template <class Generate>
  void for_each_vertex(Generate generate) const {
    for (std::size_t i = 0; i < vertices.size(); ++i) generate(i, coords[i]);
  }

  vec4 eye_position(std::size_t i) const {
    return vector4_mul_matrix(vertices[i], current_state->modelview_stack.top());
  }

  // The line of sight to the vertex, mirrored at its surface.
  vec3 reflection(std::size_t i) const {
    const vec4& normal = normals.empty() ? current_state->current_normal : normals[i];
    // The normal is brought to unit length after the matrix, since a scaling matrix would
    // otherwise stretch it and spoil the mirror formula.
    const vec3 n = vector3_normalize(vector3_mul_matrix3(read_floats<3>(normal.data()), current_normal_matrix()));
    const vec3 u = vector3_normalize(read_floats<3>(eye_position(i).data()));
    // The formula is r = u - 2(u·n)n. With u = (0, 0, -1) and n = (0, 0, 1), twice_d is -2 and r
    // is (0, 0, 1), straight back to the eye.
    const float twice_d = 2 * vector_dot3(u, n);
    return {u[0] - twice_d * n[0], u[1] - twice_d * n[1], u[2] - twice_d * n[2]};
  }
};

void texgen_object_linear(const generation& draw, int coordinate) {
  const vec4& plane = draw.settings.object_planes[coordinate];
  draw.for_each_vertex([&](std::size_t i, vec4& out) { out[coordinate] = vector_dot4(draw.vertices[i], plane); });
}

// Each call transforms every vertex anew, which is why S and T together have a function of their
// own below.
void texgen_eye_linear(const generation& draw, int coordinate) {
  const vec4& plane = draw.settings.eye_planes[coordinate];
  draw.for_each_vertex([&](std::size_t i, vec4& out) { out[coordinate] = vector_dot4(plane, draw.eye_position(i)); });
}

// The usual pair, with one transformation of each vertex.
void texgen_eye_linear_st(const generation& draw) {
  draw.for_each_vertex([&](std::size_t i, vec4& out) {
    const vec4 eye = draw.eye_position(i);
    for (const int c : {coordinate_s, coordinate_t}) out[c] = vector_dot4(draw.settings.eye_planes[c], eye);
  });
}

void texgen_sphere_map(const generation& draw) {
  draw.for_each_vertex([&](std::size_t i, vec4& out) {
    vec3 r = draw.reflection(i);
    // This is the sphere map formula of GL with the factor 1/m folded into scale. For r = (0, 0,
    // 1) the sum is (0, 0, 2), its length 2 and scale 0.25, so the vertex gets the centre of the
    // map, (0.5, 0.5).
    r[2] += 1;
    const float scale = 0.5F / std::sqrt(vector_dot3(r, r));
    out = {r[0] * scale + 0.5F, r[1] * scale + 0.5F, 0, 1};
  });
}

void texgen_reflection_map(const generation& draw) {
  draw.for_each_vertex([&](std::size_t i, vec4& out) {
    const auto [x, y, z] = draw.reflection(i);
    out = {x, y, z, 1};
  });
}

// For each coordinate, its mode, or GL_NONE where generation is off.
using mode_list = std::array<GLenum, 4>;

// Works on a copy, so masking a coordinate doesn't lose the mode that the application set for it.
mode_list enabled_modes(int unit) {
  mode_list modes = current_state->texgen[unit].modes;
  for (int c = coordinate_s; c <= coordinate_q; ++c) {
    if (!current_state->enable_flags.texture_gen[unit][c]) modes[c] = GL_NONE;
  }
  return modes;
}

// Tests the coordinates from S to last and ignores those after it. One that is switched off holds
// GL_NONE and so makes the test fail.
bool all_up_to(coordinate last, const mode_list& modes, GLenum mode) {
  return std::count(modes.begin(), modes.begin() + last + 1, mode) == last + 1;
}

void generate_linear(const generation& draw, const mode_list& modes) {
  const bool paired = all_up_to(coordinate_t, modes, GL_EYE_LINEAR);
  if (paired) texgen_eye_linear_st(draw);
  // S and T are already done when they were paired. A coordinate with neither linear mode is not
  // written by this loop.
  for (int c = paired ? coordinate_r : coordinate_s; c <= coordinate_q; ++c) {
    if (modes[c] == GL_EYE_LINEAR) texgen_eye_linear(draw, c);
    if (modes[c] == GL_OBJECT_LINEAR) texgen_object_linear(draw, c);
  }
  // R and Q get their defaults of 0 and 1 when they are not generated, while S and T keep what the
  // caller passed in. coords may be longer than the draw, so the rest is left alone.
  for (vec4& out : draw.coords.first(draw.vertices.size())) {
    if (modes[coordinate_r] == GL_NONE) out[coordinate_r] = 0;
    if (modes[coordinate_q] == GL_NONE) out[coordinate_q] = 1;
  }
}

// The CPU can't apply the texture matrix to what GLES generates, so GLES is lent the matrix for the draw.
bool must_lend_matrix(int unit) {
  // Enabling and disabling both ask this, and must get the same answer. The texture matrix may not
  // change between the two calls, or a lent matrix would stay behind.
  return configuration.no_tex_matrix == 0 && !current_state->texture_stacks[unit].top_is_identity;
}

void texgen_gles1_enable(int unit, GLenum mode) {
  static constinit gles_slot<decltype(glTexGeni)> gles_mode{"glTexGeniOES", "glTexGeni"};
  static constinit gles_slot<decltype(glTexGenfv)> gles_planes{"glTexGenfvOES", "glTexGenfv"};
  static constinit gles_slot<decltype(glEnable)> gles_enable{"glEnable"};
  static constinit gles_slot<decltype(glLoadMatrixf)> gles_load{"glLoadMatrixf"};

  // The generation mode, the enable and the texture matrix all belong to a unit, so the unit has
  // to be selected before any of them is touched.
  const scoped_texture_unit active(unit);
  gles_mode(texture_gen_str_oes, GL_TEXTURE_GEN_MODE, static_cast<GLint>(mode));
  gles_planes.resolve();  // not needed, but its absence is reported with the others
  gles_enable(texture_gen_str_oes);
  if (!must_lend_matrix(unit)) return;
  // current_matrix depends on the matrix mode, so the mode must be set before the next line for it
  // to yield the texture matrix.
  const scoped_matrix_mode matrix_mode(GL_TEXTURE);
  gles_load(current_matrix().data());
}

}  // namespace

bool texgen_generate(int unit, std::span<const vec4> vertices, std::span<const vec4> normals, std::span<vec4> coords) {
  const generation draw{current_state->texgen[unit], vertices, normals, coords};
  const mode_list modes = enabled_modes(unit);
  const unsigned targets = current_state->texture_enabled[unit];
  const bool has_2d = (targets & slot_bit(slot_2d)) != 0;
  const bool reflects = all_up_to(coordinate_r, modes, GL_REFLECTION_MAP);

  // S, T and R must agree, because GLES takes one mode for all three. That is why the mode of S
  // can stand for them.
  if (all_up_to(coordinate_r, modes, GL_NORMAL_MAP) || (reflects && hardware_caps.cube_map)) {
    texgen_gles1_enable(unit, modes[coordinate_s]);
    return true;
  }
  // Sphere and reflection maps are computed here for a unit with a 2D texture enabled. With
  // another target the coordinates stay as they came.
  if (all_up_to(coordinate_t, modes, GL_SPHERE_MAP)) {
    if (has_2d) texgen_sphere_map(draw);
  } else if (reflects) {
    if (has_2d) texgen_reflection_map(draw);
  } else if ((targets & ~slot_bit(slot_cube_map)) != 0) {
    generate_linear(draw, modes);
  }
  return false;
}

void texgen_gles1_disable(int unit) {
  static constinit gles_slot<decltype(glDisable)> gles_disable{"glDisable"};
  static constinit gles_slot<decltype(glLoadIdentity)> gles_identity{"glLoadIdentity"};

  const scoped_texture_unit active(unit);
  gles_disable(texture_gen_str_oes);
  if (!must_lend_matrix(unit)) return;
  const scoped_matrix_mode matrix_mode(GL_TEXTURE);
  // Takes back the lent matrix, since for other draws the CPU applies the texture matrix itself
  // and GLES must not apply it again.
  gles_identity();
}

}  // namespace tarno
