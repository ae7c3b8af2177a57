// The current matrix, and the matrices that are derived from the stacks when someone reads them.
#pragma once

#include "context_state.h"
#include "fixedfunc/matrix_math.h"

namespace tarno {

const mat4& current_mvp_matrix();
const mat4& current_inverse_modelview();
const mat3& current_normal_matrix();

}  // namespace tarno
