// Has the three runners take turns at each workload, and prints the tables. Arguments choose workloads by name, or the
// second table as "growth".
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace tarno {
namespace {

// Other work on the machine only ever adds time, so each figure is the least of many short measurements.
constexpr int rounds = 5;
// Each round asks a runner for this many, so a figure in the comparison is the least of 5 * 12 =
// 60 measurements.
constexpr int repetitions = 12;
constexpr int growth_rounds = 2;
constexpr int growth_repetitions = 3;  // the heap may still be growing in the first
// Kept as text because it is only ever pasted into an argument of the runner.
constexpr const char* seconds_per_repetition = "0.004";

// The values index runner_names and the arrays of times, so the names must stay in this order and
// runner_count must stay last.
enum runner : int { layer, gles, desktop, runner_count };
constexpr std::array<const char*, runner_count> runner_names{"bench_layer", "bench_gles", "bench_desktop"};

struct job {
  std::string workload;
  int count = 0;
};

// Targets are the largest allowed ratio of the layer's time to the yardstick's. An empty overhead
// target prints dashes for ratio and target, though the times are still measured. Naming desktop
// as the yardstick also keeps the GLES runner out of the whole row.
struct comparison {
  const char* title;
  const char* workload;
  int count;
  double rendering_target;                // against hand-written GLES
  std::optional<double> overhead_target;  // against desktop GL
  runner rendering_yardstick = gles;      // a game's frame has no hand-written GLES counterpart
};

constexpr std::array comparisons{
    comparison{"the demo's frame", "demo", 1, 1.1, 1.0},
    comparison{"10,000 one-quad blocks", "blocks", 10'000, 1.25, 1.0},
    comparison{"1,000 immediate objects", "objects", 1'000, 1.25, 0.8},
    comparison{"1,000 display list calls", "lists", 1'000, 1.25, 1.0},
    comparison{"1,000 2D objects", "flat_objects", 1'000, 1.25, 0.8},
    comparison{"1,000 2D list calls", "flat_lists", 1'000, 1.25, 1.0},
    comparison{"60,000 array vertices", "arrays", 60'000, 1.1, 1.5},
    comparison{"1,000 draws in 8 states", "states", 1'000, 1.25, 1.5},
    comparison{"1024 x 1024 BGRA upload", "upload", 1024, 2.5, std::nullopt},
    comparison{"100,000 shaded vertices", "shaded", 100'000, 1.1, std::nullopt},
    comparison{"20,000 strips by element", "element_strips", 20'000, 1.1, 0.8, desktop},
    comparison{"20,000 strips, locked", "locked_strips", 20'000, 1.1, 0.8, desktop},
    comparison{"2,000 surfaces, 3 passes", "locked_passes", 2'000, 1.1, 1.25, desktop},
};

// The driver works in the calling thread alone: with a thread of its own, its no-op mode overruns client arrays.
// The heap keeps what is freed. Otherwise large frames would time the kernel's page faults, which vary widely.
environment environment_with(const char* noop) {
  return {noop, "GALLIUM_THREAD=0", "LP_NUM_THREADS=0", "MALLOC_MMAP_MAX_=0", "MALLOC_TRIM_THRESHOLD_=4000000000"};
}

environment rendering() { return environment_with("GALLIUM_NOOP=0"); }
environment calls_only() { return environment_with("GALLIUM_NOOP=1"); }

// Ends the whole benchmark, so callers can go on as if their check had held.
[[noreturn]] void give_up(runner who, const job& what, const std::string& reason) {
  std::fprintf(stderr, "%s %s %d: %s\n", runner_names[who], what.workload.c_str(), what.count, reason.c_str());
  std::exit(EXIT_FAILURE);
}

std::string path_of(runner who) { return std::string(TARNO_BENCH_DIRECTORY "/") + runner_names[who]; }

// Puts the runner's path, the workload and the count before the given arguments, in the order the
// runner receives them. Any exit status but 0 ends the benchmark with the runner's error output.
std::string run(runner who, const job& what, std::vector<std::string> arguments, const environment& variables) {
  arguments.insert(arguments.begin(), {path_of(who), what.workload, std::to_string(what.count)});
  const process_result result = run_program(arguments, variables);
  if (result.exit_status != 0) give_up(who, what, "failed\n" + result.err);
  return result.out;
}

// The file is named after runner and workload, so the pictures of all runners stay side by side
// for a look after a mismatch. A file that can't be opened gives an empty result.
std::vector<unsigned char> picture_of(runner who, const job& what) {
  const std::string path = path_of(who) + '_' + what.workload + ".ppm";
  run(who, what, {path}, rendering());
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Times of different pictures would mean nothing. Rounding may differ, and so may a few pixels on edges.
void require_same_pictures(const job& what, bool with_gles) {
  constexpr int rounding = 2;
  const std::vector<unsigned char> reference = picture_of(desktop, what);
  // Counts bytes and not pixels, the few of the file's header included. A black background adds
  // nothing, so the limits below follow the amount that was drawn.
  const auto lit = std::count_if(reference.begin(), reference.end(), [](int level) { return level != 0; });
  // Two empty pictures would agree perfectly, so at least one byte in a hundred must be lit.
  if (lit < std::ssize(reference) / 100) give_up(desktop, what, "draws next to nothing");

  for (const runner who : {layer, gles}) {
    if (who == gles && !with_gles) continue;
    const std::vector<unsigned char> picture = picture_of(who, what);
    if (picture.size() != reference.size()) give_up(who, what, "left no picture");
    int different = 0;
    // The bytes are widened to int before they are subtracted, so a negative difference is kept
    // and abs sees its true size. Levels of 100 and 102 still agree; 100 and 103 count as one
    // difference.
    for (std::size_t i = 0; i < picture.size(); ++i) different += std::abs(picture[i] - reference[i]) > rounding;
    // The division rounds down: 250,999 lit bytes allow 250 differences, and fewer than 1,000
    // allow none.
    if (different > lit / 1000) give_up(who, what, "its picture in " TARNO_BENCH_DIRECTORY " is not desktop GL's");
  }
}

// Processor time of one frame, in microseconds.
double least_time(runner who, const job& what, const environment& variables, int repeats) {
  const std::string report =
      run(who, what,
          {"--benchmark_format=csv", std::string("--benchmark_min_time=") + seconds_per_repetition,
           "--benchmark_repetitions=" + std::to_string(repeats)},
          variables);
  // The quote right after process_time ties the pattern to the single repetitions; the summary
  // rows have a suffix such as _mean there and are passed over. From a row that goes on with
  // 100,5.1,4.9, it takes 4.9.
  const std::regex row("process_time\",[^,]*,[^,]*,([^,]*),");  // name, iterations, real time, processor time
  std::vector<double> times;
  for (std::sregex_iterator match(report.begin(), report.end(), row), end; match != end; ++match) {
    times.push_back(std::stod((*match)[1]));
  }
  // Must come before the minimum, which would otherwise dereference the end of an empty vector.
  if (times.empty()) give_up(who, what, "reported no time\n" + report);
  return *std::min_element(times.begin(), times.end());
}

// Larger than any time, so the first measurement replaces it in std::min. Where it remains, the
// runner was left out.
constexpr double not_measured = std::numeric_limits<double>::infinity();

void print_times(const job& what, const environment& variables, runner yardstick, std::optional<double> target,
                 bool with_gles) {
  std::array<double, runner_count> least{not_measured, not_measured, not_measured};
  for (int round = 0; round < rounds; ++round) {
    // The runners alternate within a round, so a slow spell of the machine doesn't fall on one of
    // them alone.
    for (const runner who : {layer, gles, desktop}) {
      if (who == gles && !with_gles) continue;
      least[who] = std::min(least[who], least_time(who, what, variables, repetitions));
    }
  }
  for (const double time : least) {
    if (time == not_measured) {
      std::printf(" %8s", "-");
    } else {
      // Fewer decimals for larger times keep the column narrow: 0.5 prints as 0.500, 42.37 as 42.4
      // and 1234.6 as 1235.
      std::printf(" %8.*f", time < 1 ? 3 : time < 100 ? 1 : 0, time);
    }
  }
  // The yardstick must be a runner that was measured. print_comparison sees to that: it leaves
  // GLES out only when desktop is the yardstick.
  const double ratio = least[layer] / least[yardstick];
  if (target) {
    // A ratio of 1.31 against a target of 1.25 gets the mark. A missed target is only shown, and
    // the run goes on.
    std::printf(" %6.2fx %5.2fx%c", ratio, *target, ratio > *target ? '!' : ' ');
  } else {
    // As wide as the ratio and target above, so the columns still line up.
    std::printf(" %7s %6s ", "-", "-");
  }
}

void print_comparison_heading() {
  std::puts(
      "Microseconds of processor time for a frame. The pictures are checked to agree. ! marks a missed target.\n"
      "A frame without a GLES column compares its rendering with desktop GL.\n");
  std::printf("%-25s| %-42s| %s\n", "", "rendering", "call overhead (GALLIUM_NOOP=1)");
  std::printf("%-25s", "workload");
  for (const char* ratio : {"/GLES", "/desk."}) {
    std::printf("| %8s %8s %8s %7s %6s ", "layer", "GLES", "desktop", ratio, "target");
  }
  std::puts("");
}

void print_comparison(const comparison& row) {
  const job what{row.workload, row.count};
  const bool with_gles = row.rendering_yardstick == gles;
  // Before any timing, so a wrong picture ends the run without figures for it.
  require_same_pictures(what, with_gles);
  std::printf("%-25s|", row.title);
  print_times(what, rendering(), row.rendering_yardstick, row.rendering_target, with_gles);
  std::printf("|");
  // Call overhead is judged against desktop GL in every row, whatever the yardstick for rendering
  // was.
  print_times(what, calls_only(), desktop, row.overhead_target, with_gles);
  std::puts("");
}

void print_growth_row(const char* title, const char* mode, const std::string& workload, const char* batch) {
  environment variables = calls_only();
  // The batch setting is added to the variables of the calls-only mode, so these rows leave out
  // the cost of rendering.
  variables.emplace_back(batch);
  constexpr std::array counts{1'000, 10'000, 100'000, 1'000'000};
  std::array<double, counts.size()> least{};
  least.fill(not_measured);
  for (int round = 0; round < growth_rounds; ++round) {
    for (std::size_t i = 0; i < counts.size(); ++i) {
      // Turns microseconds for a frame into nanoseconds for an item: 50 microseconds for 10,000
      // items are 5 ns each. Numbers that stay level along the row mean that the cost grows in
      // step with the count; fixed costs show most at 1,000.
      least[i] = std::min(least[i],
                          least_time(layer, {workload, counts[i]}, variables, growth_repetitions) * 1000 / counts[i]);
    }
  }
  std::printf("%-32s%-14s", title, mode);
  for (const double time : least) std::printf(" %9.1f", time);
  std::puts("");
}

void print_growth_heading() {
  std::puts(
      "\nThe layer's call overhead in nanoseconds for each item. A display list is compiled, called and deleted in "
      "each\n"
      "frame, but for the two rows of lists that are called, which were compiled before.\n");
  std::printf("%-32s%-14s %9s %9s %9s %9s\n", "items", "recorded as", "1,000", "10,000", "100,000", "1,000,000");
}

void print_growth() {
  constexpr std::array<std::array<const char*, 2>, 3> shapes{{{"vertices in one block", "one_block"},
                                                              {"one-quad blocks", "blocks"},
                                                              {"blocks, a matrix change each", "placed_blocks"}}};
  for (const auto& [title, workload] : shapes) {
    print_growth_row(title, "pending", workload, "ZURUZ_BATCH=0");
    // The empty title marks a further row of the group above.
    print_growth_row("", "batch", workload, "ZURUZ_BATCH=1");
    // The name is put together here, so each shape in the list needs a "compiled_" entry in the
    // table of bench/gl_workloads.cpp.
    print_growth_row("", "display list", std::string("compiled_") + workload, "ZURUZ_BATCH=0");
  }
  print_growth_row("vertices in one list, called", "display list", "called_one_block", "ZURUZ_BATCH=0");
  // The items are calls here: the number of lists stays the same while the calls grow.
  print_growth_row("calls of 1,000 one-quad lists", "display list", "small_lists", "ZURUZ_BATCH=0");
}

// A game's frame of short strips, each strip an item.
void print_strip_growth() {
  // These workloads draw directly and have no row for a display list; the locked strips are
  // measured without the batch only.
  print_growth_row("strips by element", "pending", "element_strips", "ZURUZ_BATCH=0");
  print_growth_row("", "batch", "element_strips", "ZURUZ_BATCH=1");
  print_growth_row("strips, locked", "pending", "locked_strips", "ZURUZ_BATCH=0");
}

}  // namespace
}  // namespace tarno

int main(int argc, char** argv) {
  const auto chosen = [&](const std::string& name) {
    // Without arguments everything is chosen. The comparison with a std::string goes by content,
    // not by the address of the argument.
    return argc == 1 || std::count(argv + 1, argv + argc, name) != 0;
  };
  // A row takes a while to measure, and without a buffer each figure shows as soon as it is known.
  std::setbuf(stdout, nullptr);
  tarno::print_comparison_heading();
  for (const tarno::comparison& row : tarno::comparisons) {
    // A name that matches no row is passed over silently, and only the headings appear.
    if (chosen(row.workload)) tarno::print_comparison(row);
  }
  // The two tables share this heading. "growth" prints both, while "strip_growth" prints the
  // strips alone.
  if (chosen("growth") || chosen("strip_growth")) tarno::print_growth_heading();
  if (chosen("growth")) tarno::print_growth();
  if (chosen("growth") || chosen("strip_growth")) tarno::print_strip_growth();
}
