#include <csignal>
#include <cstdlib>
#include <initializer_list>

#include "backend/ogles2.h"
#include "core/startup.h"

namespace tarno {
namespace {

// system() is not reentrant, so a signal that arrives while the command runs must not start it again.
void run_xrefresh() {
  static constinit volatile std::sig_atomic_t started = 0;
  if (started != 0) return;
  started = 1;
  [[maybe_unused]] const int status = std::system("xrefresh");
}

// The default action comes back first: the program ends even if the damage that raised the signal trips the command.
void fatal_signal_handler(int signal) {
  std::signal(signal, SIG_DFL);
  if (configuration.xrefresh) run_xrefresh();
  std::raise(signal);
}

void catch_signals(std::initializer_list<int> signals) {
  for (const int signal : signals) std::signal(signal, fatal_signal_handler);
}

}  // namespace

void install_exit_handlers() {
  if (configuration.xrefresh || configuration.stacktrace) catch_signals({SIGBUS, SIGFPE, SIGILL, SIGSEGV});
  if (configuration.xrefresh) {
    catch_signals({SIGINT, SIGQUIT, SIGTERM});
    std::atexit(run_xrefresh);
  }
  std::atexit(ogles2_close);  // the last to be registered runs first
}

}  // namespace tarno
