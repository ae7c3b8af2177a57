// The maps and the grid of the evaluators.
#pragma once

namespace tarno {

struct evaluator_state {};

}  // namespace tarno
