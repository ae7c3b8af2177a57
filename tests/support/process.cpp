/*
 * Runs a program by fork and exec with its standard streams on unnamed files, so it can't stall on
 * a full pipe and its output can be read while it runs. The constructor prepares everything before
 * the fork, wait() collects the status and the output, and the destructor terminates a program
 * that wasn't waited for.
 */
#include "tests/support/process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace tarno {
namespace {

constexpr int cannot_run_status = 127;

std::string contents(const temporary_file& file) {
  std::string text;
  std::array<char, 4096> chunk{};
  // The child shares the file offset, so pread names its own: a read that moved the offset would
  // change where the child writes next.
  for (ssize_t size;
       (size = pread(fileno(file.get()), chunk.data(), chunk.size(), static_cast<off_t>(text.size()))) > 0;) {
    text.append(chunk.data(), size);
  }
  return text;
}

std::string_view name_of(std::string_view variable) { return variable.substr(0, variable.find('=')); }

std::vector<std::string> changed_environment(const environment& changes) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!name_of(*variable).starts_with("ZURUZ_")) variables.emplace_back(*variable);
  }
  for (const std::string& change : changes) {
    // Removing the old entry first lets the last change of a name win: "A=1" followed by "A"
    // leaves no A.
    std::erase_if(variables, [&](const std::string& variable) { return name_of(variable) == name_of(change); });
    // "NAME" equals its own name and only removes; "NAME=" doesn't, and sets an empty value.
    if (change != name_of(change)) variables.push_back(change);
  }
  return variables;
}

// The pointers lead into `texts`, which must outlive them unchanged. The extra element stays null
// and ends the list for exec.
std::vector<char*> null_terminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers(texts.size() + 1);
  for (std::size_t i = 0; i < texts.size(); ++i) pointers[i] = texts[i].data();
  return pointers;
}

// However the tests were started, the program can be interrupted and leaves no core file.
void reset_signal_behaviour() {
  // A signal that is ignored stays ignored across exec, so the default has to be put back here.
  for (const int signal : {SIGINT, SIGQUIT}) std::signal(signal, SIG_DFL);
  const rlimit none{};
  setrlimit(RLIMIT_CORE, &none);
}

}  // namespace

process::process(std::vector<std::string> command, const environment& changes, const std::string& input) {
  const temporary_file in(std::tmpfile());
  std::fwrite(input.data(), 1, input.size(), in.get());
  // Also flushes the buffered input to the file, and the child inherits the offset of zero.
  std::rewind(in.get());
  std::vector<std::string> variables = changed_environment(changes);
  const std::vector<char*> arguments = null_terminated(command);
  const std::vector<char*> variable_pointers = null_terminated(variables);

  id_ = fork();
  // The parent leaves here, and so does a failed fork with -1, for which send_signal() does
  // nothing and wait() gives an empty result.
  if (id_ != 0) return;
  dup2(fileno(in.get()), STDIN_FILENO);
  dup2(fileno(out_.get()), STDOUT_FILENO);
  dup2(fileno(err_.get()), STDERR_FILENO);
  reset_signal_behaviour();
  execvpe(arguments[0], arguments.data(), variable_pointers.data());
  std::perror(arguments[0]);
  // Reached only if exec failed. Unlike exit, _exit runs no exit handlers and doesn't write the
  // parent's buffered output a second time.
  _exit(cannot_run_status);
}

process::~process() {
  send_signal(SIGTERM);
  wait();
}

std::string process::out_so_far() const { return contents(out_); }

void process::send_signal(int signal) const {
  // kill() with 0 or -1 would reach a whole group of processes, the test among them.
  if (id_ > 0) kill(id_, signal);
}

process_result process::wait() {
  int status = 0;
  // The id is given up before waiting, so a second wait() returns at once and the destructor can't
  // signal a later process with the same id.
  if (id_ <= 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) return {};
  return {contents(out_), contents(err_), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

}  // namespace tarno
