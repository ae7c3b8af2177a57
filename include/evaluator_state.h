// The maps and the grid of the evaluators.
#pragma once

#include <vector>

#include "switch_state.h"

namespace tarno {

inline constexpr int max_eval_order = 30;

// A Bézier curve or surface. A curve is a surface of one column.
struct eval_map {
  int dims = 0;  // 1 or 2; 0: no map was given
  int components = 0;
  float u1 = 0;
  float u2 = 1;
  float u_scale = 1;  // from the domain to 0..1
  int uorder = 1;
  float v1 = 0;
  float v2 = 1;
  float v_scale = 1;
  int vorder = 1;
  std::vector<vec4> points{};  // point (i, j) is at i * vorder + j
};

struct evaluator_state {
  float grid_u1 = 0;
  float grid_u2 = 1;
  float grid_du = 1;
  int grid_un = 1;
  float grid_v1 = 0;
  float grid_v2 = 1;
  float grid_dv = 1;
  int grid_vn = 1;
  std::array<eval_map, eval_target_count> map1{};
  std::array<eval_map, eval_target_count> map2{};

  // Maps are evaluated while a display list is compiled, so they obey the enables that the list has recorded so far.
  capability_flags compiled_flags{};
};

}  // namespace tarno
