// Runs a part of a test in a new process, right after the layer's start-up: for ZURUZ_* options, once-only messages,
// exit and signal handlers, and a backend with something missing. Works in both test programs.
//
//   const process_result child = run_in_child({"ZURUZ_BATCH=1"}, [] { EXPECT_EQ(configuration.batch, 1); });
//   EXPECT_THAT(child.out, HasSubstr("ZURUZ: Batch mode enabled\n"));
//   EXPECT_EQ(run_in_dying_child({}, [] { raise(SIGSEGV); }).signal, SIGSEGV);
//   run_in_child({without("glClear glFlush")}, [](int row) { ... }, row);  // or without("interface"), ("library")
//
// The body captures nothing, but may take one int, such as a row of a table. The test fails if an expectation in the
// body does; run_in_child also fails unless the child exits with status 0.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "tests/support/process.h"

namespace tarno {

inline constexpr const char* missing_variable = "TARNO_TEST_MISSING";

// An environment entry that takes things away from the recording ogles2.library.
inline std::string without(const std::string& names) { return missing_variable + ('=' + names); }

// Bodies are numbered before main, so that the same number means the same body in the child.
int register_child_body(void (*body)(int));
process_result run_child_body(const environment& changes, int body_number, int argument);

template <class Body>
inline const int child_body_number = register_child_body([]([[maybe_unused]] int argument) {
  if constexpr (std::is_invocable_v<Body, int>) {
    Body{}(argument);
  } else {
    Body{}();
  }
});

template <class Body>
process_result run_in_dying_child(const environment& changes, Body /*body*/, int argument = 0) {
  static_assert(std::is_empty_v<Body>, "the body runs in another process, so it can't capture");
  return run_child_body(changes, child_body_number<Body>, argument);
}

template <class Body>
process_result run_in_child(const environment& changes, Body body, int argument = 0) {
  process_result child = run_in_dying_child(changes, body, argument);
  EXPECT_EQ(child.exit_status, 0) << "signal " << child.signal << " in the child process:\n" << child.out << child.err;
  return child;
}

// Start-up and exit alone.
inline process_result run_in_child(const environment& changes) {
  return run_in_child(changes, [] {});
}

// What `body` prints on standard output, in this process.
template <class Body>
std::string printed_by(Body body) {
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

int count_occurrences(std::string_view text, std::string_view part);

}  // namespace tarno
