/*
 * Tests the layer that looks up GLES2 functions by name and forwards calls to them through typed
 * slots. Tests that need only lookup and forwarding run in this process and read the recorded
 * calls. Those that take something away or close the backend run in a child process, which keeps
 * the change out of the other tests and lets the printed text be checked.
 */
#include "backend/ogles2.h"

#include "platform/ogles2.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* opened_line = "ZURUZ: OGLES2 Library and Interface open successfuly\n";
constexpr const char* closed_line = "ZURUZ: OGLES2 Library and Interface closed\n";

// Neither the library nor its interface is held.
bool all_given_back() {
  const Library* library = load_ogles2_library();
  // The null checks come first because either pointer may be absent, and what was never there
  // counts as given back.
  return library == nullptr ||
         (library->open_count == 0 && (library->main_interface == nullptr || library->main_interface->use_count == 0));
}

template <class Result, class... Parameters>
void call_with_zeros(gles_slot<Result(Parameters...)> slot) {
  // Each argument is value-initialised, so numbers are 0 and pointers null, whatever the
  // signature.
  slot(Parameters{}...);
}

TEST(backend, each_name_leads_to_its_own_slot) {
  gles_handlers() = {};
#define CHECK_SLOT(name)                             \
  call_with_zeros(gles_slot<decltype(name)>{#name}); \
  EXPECT_EQ(count_calls(#name), 1) << #name;
  // A slot that led to another function would leave its own name's count at 0; the total then
  // shows that no slot made an extra call.
  TARNO_GLES2_FUNCTIONS(CHECK_SLOT)
#undef CHECK_SLOT
  EXPECT_EQ(gles_calls().size(), 142U);
}

TEST(backend, forwarders_pass_arguments_and_results_unchanged) {
  gles_handlers().glGetUniformLocation = [](GLuint, const GLchar*) { return 41; };
  EXPECT_EQ(gles_slot<decltype(glGetUniformLocation)>{"glGetUniformLocation"}(300, "tint"), 41);
  gles_slot<decltype(glSampleCoverage)>{"glSampleCoverage"}(0.25F, GL_TRUE);
  // The recorder writes the 300 in hexadecimal (256 + 44 = 0x12C) and GL_TRUE as 1.
  EXPECT_THAT(gles_calls(), ElementsAre("glGetUniformLocation(0x12C, \"tint\")", "glSampleCoverage(0.25, 1)"));
}

TEST(backend, only_whole_gles2_names_are_found) {
  // Near misses: wrong case, a name cut short, one letter too many, and a function outside GLES2.
  for (const char* name : {"glgetprogramiv", "glGetProgram", "glClearColorx", "glShadeModel", ""}) {
    EXPECT_EQ(ogles2_lookup(name), nullptr) << name;
  }
}

TEST(backend, a_missing_function_is_skipped_and_warned_of_once) {
  const process_result child = run_in_child({without("glCreateProgram glFlush")}, [] {
    gles_slot<decltype(glCreateProgram)> create{"glCreateProgram"};
    EXPECT_EQ(create(), 0U);
    EXPECT_EQ(create(), 0U);
    gles_slot<decltype(glFlush)>{"glFlush", silent}();
    gles_slot<decltype(glFinish)>{"glFinish"}();
    EXPECT_THAT(gles_calls(), ElementsAre("glFinish()"));
  });
  EXPECT_EQ(count_occurrences(child.out, "ZURUZ: warning, gles_glCreateProgram is NULL\n"), 1);
  // The two calls of create give one line and the silent glFlush slot none, so the total is 1 as
  // well.
  EXPECT_EQ(count_occurrences(child.out, "is NULL"), 1);
}

TEST(backend, without_library_or_interface_the_layer_warns_and_calls_nothing) {
  for (const auto& [missing, warning] : {std::pair{"library", "ZURUZ: Warning, cannot open ogles2 Library!\n"},
                                         std::pair{"interface", "ZURUZ: Warning, cannot openogles2 Interface!\n"}}) {
    const process_result child = run_in_child({without(missing), "ZURUZ_NOBANNER=1"}, [] {
      EXPECT_EQ(backend_handle, nullptr);
      EXPECT_TRUE(all_given_back());
      gles_slot<decltype(glClear)>{"glClear"}(GL_COLOR_BUFFER_BIT);
      EXPECT_THAT(gles_calls(), IsEmpty());
    });
    const std::string from_start_up = "ZURUZ: warning, gles_glGetIntegerv is NULL\n";
    // Equality fixes the order too: start-up, the child's own call, then exit, with no opened
    // line.
    EXPECT_EQ(child.out, warning + from_start_up + "ZURUZ: warning, gles_glClear is NULL\n" + closed_line);
  }
}

TEST(backend, after_closing_nothing_is_found_and_known_forwarders_are_skipped) {
  const process_result child = run_in_child({}, [] {
    gles_slot<decltype(glCreateProgram)> create{"glCreateProgram"};
    EXPECT_NE(create(), 0U);
    ogles2_close();
    EXPECT_TRUE(all_given_back());
    EXPECT_NE(backend_handle, nullptr);
    EXPECT_EQ(ogles2_lookup("glClear"), nullptr);
    // This slot already reached its function before the close, yet now it yields 0, records no
    // second call and prints no warning.
    EXPECT_EQ(create(), 0U);
    EXPECT_EQ(count_calls("glCreateProgram"), 1);
  });
  EXPECT_THAT(child.out, HasSubstr(opened_line));
  EXPECT_THAT(child.out, Not(HasSubstr("is NULL")));
  EXPECT_EQ(count_occurrences(child.out, closed_line), 2);  // once more at exit
}

}  // namespace
}  // namespace tarno
