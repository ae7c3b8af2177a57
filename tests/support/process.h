// Runs other programs. For a part of a test in a process of its own, see child_process.h.
//
//   const process_result demo = run_program({TARNO_DEMO}, {"TARNO_HOST_FRAMES=1"});
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace tarno {

// Changes to the environment: "NAME=value" sets a variable and "NAME" removes it. No ZURUZ_* variable is inherited.
using environment = std::vector<std::string>;

struct process_result {
  std::string out;
  std::string err;
  int exit_status = -1;  // when it exited
  int signal = 0;        // when it was killed
};

// A file without a name.
struct file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using temporary_file = std::unique_ptr<std::FILE, file_closer>;

// A program running beside the test. Unless it was waited for, it is terminated at the end of the scope.
class process {
 public:
  explicit process(std::vector<std::string> command, const environment& changes = {}, const std::string& input = {});
  process(const process&) = delete;
  ~process();

  std::string out_so_far() const;
  void send_signal(int signal) const;
  process_result wait();

 private:
  temporary_file out_{std::tmpfile()};
  temporary_file err_{std::tmpfile()};
  pid_t id_ = 0;
};

inline process_result run_program(const std::vector<std::string>& command, const environment& changes = {},
                                  const std::string& input = {}) {
  return process(command, changes, input).wait();
}

}  // namespace tarno
