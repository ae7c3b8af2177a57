/*
 * Supplies an ogles2.library in which each function writes its call down as text and then asks a
 * replaceable handler for the answer. The texts and the handlers live in one recording, which
 * reset_gles() renews between tests. The functions look their handler up at each call, so one that
 * a test installs takes effect from the next call on.
 */
#include "tests/support/recording_gles.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/ogles2.h"
#include "tests/support/allocations.h"
#include "tests/support/child_process.h"
#include "tests/support/test_main.h"

namespace tarno {
namespace {

struct recording {
  std::vector<std::string> calls;
  gles_handler_table handlers = fake_driver_handlers();
};

// Never destroyed, since exit handlers make GL calls too.
recording& current_recording() {
  static auto* const instance = new recording;
  return *instance;
}

template <class Result, class... Parameters>
Result record(const call_text<Result(Parameters...)>& text, const std::function<Result(Parameters...)>& handler,
              Parameters... arguments) {
  const uncounted_allocations ours;
  // The text is stored before the handler runs, so a handler that reads gles_calls() finds its own
  // call last.
  current_recording().calls.push_back(text(arguments...));
  // Calling an empty std::function would throw. Result() is zero or null, and is also valid for
  // void.
  return handler ? handler(arguments...) : Result();
}

bool is_missing(const std::string& name) {
  const char* missing = std::getenv(missing_variable);
  // The spaces on both sides make only whole names match: "glClear" isn't found in "glClearColor
  // glEnable". If the variable is unset, nothing is missing.
  return missing != nullptr && (" " + std::string(missing) + " ").find(" " + name + " ") != std::string::npos;
}

template <class T>
std::string formatted(const char* format, T value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), format, value);
  return text.data();
}

}  // namespace

Library* load_ogles2_library() {
  // Each load fills the same two objects again, and so follows the present value of the variable
  // that names what is missing.
  static constinit OGLES2IFace interface;
  static constinit Library library;
// The lambda captures nothing, so it converts to the plain function pointer that the interface
// holds.
#define TARNO_RECORD(name)                                                                                           \
  interface.name = [](OGLES2IFace*, auto... values) { return record(call::name, gles_handlers().name, values...); }; \
  if (is_missing(#name)) interface.name = nullptr;
  TARNO_GLES2_FUNCTIONS(TARNO_RECORD)
#undef TARNO_RECORD
  library.main_interface = is_missing("interface") ? nullptr : &interface.head;
  return is_missing("library") ? nullptr : &library;
}

// Assigns into the same object, so a reference from gles_handlers() stays valid but then sees the
// default handlers.
void reset_gles() { current_recording() = {}; }

std::vector<std::string> gles_calls() { return current_recording().calls; }

std::vector<std::string> gles_calls(std::string_view function) {
  std::vector<std::string> calls = gles_calls();
  // Compares all that precedes the parenthesis, so "glClear" doesn't select "glClearColor(...)".
  std::erase_if(calls, [&](std::string_view text) { return text.substr(0, text.find('(')) != function; });
  return calls;
}

int count_calls(std::string_view function) { return static_cast<int>(gles_calls(function).size()); }

void clear_gles_calls() { current_recording().calls.clear(); }

gles_handler_table& gles_handlers() { return current_recording().handlers; }

std::string argument_text(long long value) { return std::to_string(value); }
// 255 reads "255" and 256 reads "0x100", which keeps small names and counts decimal and shows
// enums and masks as in the GL headers.
std::string argument_text(unsigned value) { return formatted(value < 256 ? "%u" : "0x%X", value); }
std::string argument_text(float value) { return formatted("%g", static_cast<double>(value)); }
std::string argument_text(const char* name) { return name != nullptr ? '"' + std::string(name) + '"' : "null"; }
std::string argument_text(const void* pointer) { return pointer != nullptr ? "ptr" : "null"; }
// Without the cast this overload would call itself without end.
std::string argument_text(void* pointer) { return argument_text(static_cast<const void*>(pointer)); }

std::string join_call(const char* function, const std::vector<std::string>& arguments) {
  std::string text = std::string(function) + '(';
  // The address, not the value, tells which argument is first, so equal arguments still get their
  // comma: "f(1, 1)".
  for (const std::string& argument : arguments) text += (&argument == arguments.data() ? "" : ", ") + argument;
  return text + ')';
}

}  // namespace tarno
