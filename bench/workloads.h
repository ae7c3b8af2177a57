// What a runner can draw. The same names are given in desktop GL (gl_workloads.cpp) and in GLES 2.0
// (gles_workloads.cpp).
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "tests/support/pbuffer.h"

namespace tarno {

inline constexpr int frame_width = 640;
inline constexpr int frame_height = 480;

struct frame {
  std::function<void()> draw;    // what is timed
  std::function<void()> show{};  // if that draws nothing, this makes its result visible
};

struct workload {
  std::string_view name;
  frame (*set_up)(int count);  // on a new context
};

std::span<const workload> workloads();

// The command line is WORKLOAD COUNT, and then either the file for a picture or Google Benchmark's options.
int run_workload(driver_api api, int argc, char** argv);

}  // namespace tarno
