// unit_tests run over this ogles2.library, which draws nothing and records every call. A plain TEST starts with a
// fresh context_state, the start-up configuration and hardware_caps, no calls, and the default handlers.
//
//   glClear(GL_COLOR_BUFFER_BIT);
//   EXPECT_THAT(gles_calls(), ElementsAre("glClear(0x4000)"));
//   EXPECT_THAT(gles_calls("glBindTexture"), Contains(call::glBindTexture(GL_TEXTURE_2D, 1)));
//   EXPECT_EQ(count_calls("glDrawArrays"), 0);
//   gles_handlers().glGetIntegerv = [&](GLenum, GLint* value) { *value = 7; };  // answer, or look at pointers
//
// In a call's text, unsigned values from 256 on are hexadecimal and other numbers decimal; a name is quoted, and any
// other pointer reads "ptr" or "null". What the default handlers answer is in fake_driver.h. To go without some
// functions, the interface or the library, see child_process.h.
#pragma once

#include <gmock/gmock.h>
#include <tarno/gl.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/fake_driver.h"

namespace tarno {

std::vector<std::string> gles_calls();
std::vector<std::string> gles_calls(std::string_view function);
int count_calls(std::string_view function);
void clear_gles_calls();

// A call is recorded, and then goes to its handler; without one it answers zero.
gles_handler_table& gles_handlers();

std::string argument_text(long long value);
std::string argument_text(unsigned value);
std::string argument_text(float value);
std::string argument_text(const char* name);
std::string argument_text(const void* pointer);
std::string argument_text(void* pointer);
inline std::string argument_text(char* buffer) { return argument_text(static_cast<void*>(buffer)); }
inline std::string argument_text(int value) { return argument_text(static_cast<long long>(value)); }
inline std::string argument_text(long value) { return argument_text(static_cast<long long>(value)); }
std::string join_call(const char* function, const std::vector<std::string>& arguments);

template <class Function>
struct call_text;
template <class Result, class... Parameters>
struct call_text<Result(Parameters...)> {
  const char* function;
  std::string operator()(Parameters... arguments) const { return join_call(function, {argument_text(arguments)...}); }
};

// call::glEnable(GL_BLEND) is the text that this call is recorded as.
namespace call {
#define TARNO_CALL_TEXT(name) inline constexpr call_text<decltype(::name)> name{#name};
TARNO_GLES2_FUNCTIONS(TARNO_CALL_TEXT)
#undef TARNO_CALL_TEXT
}  // namespace call

}  // namespace tarno
