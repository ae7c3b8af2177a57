#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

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
  // Elements of each array of texture matrices, by form (plain, inverse, transpose, inverse-transpose); 0 where
  // neither stage names it. GLES links only arrays of one size.
  std::array<int, 4> texture_matrix_elements{};
  // The uniforms that each stage declares, sorted. Those of both get one precision.
  std::vector<std::string> vertex_uniforms{};
  std::vector<std::string> fragment_uniforms{};

  bool operator==(const shader_needs&) const = default;
};

// Both sorted, each name once.
inline std::vector<std::string> united_names(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> names;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(names));
  return names;
}

inline std::array<int, 4> larger_elements(const std::array<int, 4>& a, const std::array<int, 4>& b) {
  std::array<int, 4> larger{};
  std::transform(a.begin(), a.end(), b.begin(), larger.begin(), [](int x, int y) { return std::max(x, y); });
  return larger;
}

// The least that covers both.
inline shader_needs merged_needs(const shader_needs& a, const shader_needs& b) {
  const auto larger = [&](int shader_needs::*field) { return a.*field > b.*field ? a.*field : b.*field; };
  return {larger(&shader_needs::color_varyings),
          larger(&shader_needs::secondary_varyings),
          larger(&shader_needs::fog_varying),
          larger(&shader_needs::max_texcoord),
          larger(&shader_needs::normal_matrix_mediump),
          larger(&shader_needs::modelview_mediump),
          larger(&shader_needs::mvp_mediump),
          a.other_matrices_mediump | b.other_matrices_mediump,
          larger_elements(a.texture_matrix_elements, b.texture_matrix_elements),
          united_names(a.vertex_uniforms, b.vertex_uniforms),
          united_names(a.fragment_uniforms, b.fragment_uniforms)};
}

}  // namespace tarno
