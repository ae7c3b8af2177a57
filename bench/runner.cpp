// Times one workload, or saves its picture, through whichever GL library the runner is linked with.
#include <benchmark/benchmark.h>
#include <tarno/gl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "bench/workloads.h"

namespace tarno {
namespace {

// As a binary PPM file.
bool save_picture(const frame& drawn, const char* path) {
  drawn.draw();
  // Must come before the read, or a frame that draws elsewhere would be saved without its result.
  if (drawn.show) drawn.show();
  std::vector<char> rgba(std::size_t{4} * frame_width * frame_height);
  glReadPixels(0, 0, frame_width, frame_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << frame_width << ' ' << frame_height << "\n255\n";
  // GL returns the bottom row first and PPM wants the top one first. Writing 3 of every 4 bytes
  // drops alpha.
  for (int y = frame_height - 1; y >= 0; --y) {
    for (int x = 0; x < frame_width; ++x) file.write(&rgba[4 * (y * frame_width + x)], 3);
  }
  return file.flush().good();
}

void draw_to_the_end(const frame& drawn) {
  drawn.draw();
  // Waits for the commands to complete, so that their work falls inside the timed iteration.
  glFinish();
}

// The registered benchmark function receives only its state, so the frame reaches it through this
// pointer. It points at a local of run_workload, and must be set before the benchmarks run.
constinit const frame* timed_frame = nullptr;

void time_frame(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) draw_to_the_end(*timed_frame);
}
BENCHMARK(time_frame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

bool time_frames(const frame& drawn, int argc, char** argv) {
  timed_frame = &drawn;
  benchmark::Initialize(&argc, argv);
  // One benchmark is registered, so a filter that excludes it gives 0 and counts as failure.
  return benchmark::RunSpecifiedBenchmarks() == 1;
}

}  // namespace

int run_workload(driver_api api, int argc, char** argv) {
  for (const workload& candidate : workloads()) {
    // The count is tested first, so that missing arguments are not read and lead to the usage
    // text.
    if (argc < 3 || candidate.name != argv[1]) continue;
    open_pbuffer(api, frame_width, frame_height);
    glViewport(0, 0, frame_width, frame_height);
    const frame drawn = candidate.set_up(std::atoi(argv[2]));
    draw_to_the_end(drawn);  // the first frame compiles the shaders

    // A leading dash marks a benchmark option, not a file name.
    const bool picture_wanted = argc == 4 && argv[3][0] != '-';
    const bool done = picture_wanted ? save_picture(drawn, argv[3]) : time_frames(drawn, argc, argv);
    return done && glGetError() == GL_NO_ERROR ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  std::fprintf(stderr, "usage: %s WORKLOAD COUNT [PICTURE.ppm | --benchmark_OPTION...]\n", argv[0]);
  return EXIT_FAILURE;
}

}  // namespace tarno
