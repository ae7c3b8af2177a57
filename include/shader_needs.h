#pragma once

namespace tarno {

// How many faces a colour has varyings for.
enum varying_faces : int { faces_none, faces_front, faces_front_and_back };

// What a converted shader declares, and so what the other stage of its program has to match.
// A conversion only raises the fields; a link takes the largest of each.
struct shader_needs {
  int color_varyings = faces_none;
  int secondary_varyings = faces_none;
  int fog_varying = 0;
  int max_texcoord = -1;  // highest element of the texture coordinate array, -1 without one
  // 1 when a fragment shader had to declare the matrix at mediump.
  int normal_matrix_mediump = 0;
  int modelview_mediump = 0;
  int mvp_mediump = 0;
  // The same for each of the other matrices, one bit for each. A link takes the union.
  unsigned other_matrices_mediump = 0;

  bool operator==(const shader_needs&) const = default;
};

// The least that covers both.
constexpr shader_needs merged_needs(const shader_needs& a, const shader_needs& b) {
  const auto larger = [&](int shader_needs::*field) { return a.*field > b.*field ? a.*field : b.*field; };
  return {larger(&shader_needs::color_varyings),        larger(&shader_needs::secondary_varyings),
          larger(&shader_needs::fog_varying),           larger(&shader_needs::max_texcoord),
          larger(&shader_needs::normal_matrix_mediump), larger(&shader_needs::modelview_mediump),
          larger(&shader_needs::mvp_mediump),           a.other_matrices_mediump | b.other_matrices_mediump};
}

}  // namespace tarno
