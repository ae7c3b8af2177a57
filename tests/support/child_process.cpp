/*
 * Runs numbered test bodies in a new process of the same program. The parent starts /proc/self/exe
 * with child_option, the body's number and its argument, and run_requested_child_body recognises
 * these in the child and calls that body from the same list. A failed expectation travels back as
 * failure_mark in the child's output, which the parent turns into a failure of its own test.
 */
#include "tests/support/child_process.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "tests/support/test_main.h"

namespace tarno {
namespace {

constexpr std::string_view child_option = "--child-body";
constexpr std::string_view failure_mark = "[the child's expectations failed]";

// A static inside the function exists as soon as the first body registers, whatever order the
// files' globals are initialized in.
std::vector<void (*)(int)>& child_bodies() {
  static std::vector<void (*)(int)> bodies;
  return bodies;
}

// Says so at once, since the body may go on to end the process.
struct failure_marker : testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed()) std::puts(failure_mark.data());
  }
};

bool sanitizer_complained(const std::string& err) {
  return err.find("Sanitizer:") != std::string::npos || err.find("runtime error:") != std::string::npos;
}

}  // namespace

int register_child_body(void (*body)(int)) {
  child_bodies().push_back(body);
  return static_cast<int>(child_bodies().size()) - 1;
}

process_result run_child_body(const environment& changes, int body_number, int argument) {
  std::vector<std::string> command{std::filesystem::read_symlink("/proc/self/exe"), std::string(child_option),
                                   std::to_string(body_number), std::to_string(argument)};
#ifdef TARNO_EMULATOR
  command.insert(command.begin(), TARNO_EMULATOR);
#endif
  process_result child = run_program(command, changes);
  // The exit status isn't looked at here, since a body run by run_in_dying_child may end its
  // process on purpose.
  if (child.out.find(failure_mark) != std::string::npos || sanitizer_complained(child.err)) {
    ADD_FAILURE() << "in the child process:\n" << child.out << child.err;
  }
  return child;
}

bool run_requested_child_body(int argc, char** argv) {
  if (argc != 4 || argv[1] != child_option) return false;
  // A signal would lose buffered output.
  std::fflush(stdout);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  testing::UnitTest::GetInstance()->listeners().Append(new failure_marker);
  reset_gles();
  child_bodies().at(std::stoi(argv[2]))(std::stoi(argv[3]));
  return true;
}

int count_occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

}  // namespace tarno
