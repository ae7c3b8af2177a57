/*
 * Sets up the library in child processes under chosen environment variables, and compares what
 * each child prints, how it ends and what its configuration holds with what is expected. Checks of
 * the library's state run as lambdas inside the child, while checks of its output run in the
 * parent on the returned result. Single options are driven by one table, and the tests of exit and
 * signals share a fixture that puts an xrefresh script of its own at the front of PATH.
 */
#include "core/startup.h"

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "context_state.h"
#include "tests/core/helpers.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using record = configuration_record;

// These two lines are all that is printed when the banner is off. They are compared letter for
// letter, so they must keep the library's exact wording.
const std::string opened = "ZURUZ: OGLES2 Library and Interface open successfuly\n";
const std::string closed = "ZURUZ: OGLES2 Library and Interface closed\n";

TEST(startup, announces_its_steps_once_and_in_order) {
  // The library already starts by itself in a child, so this call of configuration_init is a
  // second one and must print nothing more. The value "yes" doesn't silence the banner, as 1 does
  // in the next test.
  const process_result child = run_in_child({"ZURUZ_NOBANNER=yes", "ZURUZ_BATCH=2", "ZURUZ_FPS=1", "ZURUZ_NOHIGHP=1",
                                             "ZURUZ_BLENDCOLOR=1", "ZURUZ_FASTMATH=1", "ZURUZ_GLQUERIES=0"},
                                            [] { configuration_init(); });
  // The pattern has to match the whole output, so a repeated, added or misplaced line fails. The
  // dots after "built on" leave room for a date and time that change with each build.
  EXPECT_THAT(child.out, MatchesRegex("ZURUZ: Initialising tarno\n"
                                      "ZURUZ: Batch mode disabled, merging of list disabled too\n"
                                      "ZURUZ: v1.0.5 built on ... .. .... ..:..:..\n"
                                      "ZURUZ: fps counter enabled\n"
                                      "ZURUZ: Using GLES 2.0 backend\n" +
                                      opened +
                                      "ZURUZ: Do not use HIGHP in fragment shader even if detected\n"
                                      "ZURUZ: Hardware test disabled, nothing activated...\n"
                                      "ZURUZ: Export a .faked. glBlendColor\n"
                                      "ZURUZ: Targeting OpenGL 2.0\n"
                                      "ZURUZ: No FastMath on this platform\n"
                                      "ZURUZ: Dont't expose fake glQueries functions\n"
                                      "ZURUZ: Current folder is:/[^\n]*\n" +
                                      closed));
}

TEST(startup, no_banner_leaves_only_the_backends_lines) {
  EXPECT_EQ(run_in_child({"ZURUZ_NOBANNER=1", "ZURUZ_SHRINK=3", "ZURUZ_VERSION=1.3"}).out, opened + closed);
}

struct option_case {
  environment variables;
  // A pointer to member lets each row name the int that its variables should change.
  int record::*field;
  int value;
  const char* message;  // null: the last variable must print nothing
};

// The last variable of a row is the one under test, and those before it set the scene.
// ZURUZ_SHRINK=10 is stored and announced, while 11 leaves 0 and prints nothing. After ZURUZ_ES=1,
// ZURUZ_GL=30 leaves 15.
const option_case option_cases[] = {
    {{"ZURUZ_BATCH=1"}, &record::batch, 1, "Batch mode enabled"},
    {{"ZURUZ_BATCH=2"}, &record::merge_lists, 0, "merging of list disabled too"},
    {{"ZURUZ_ES=3"}, &record::es_version, 2, nullptr},
    {{"ZURUZ_ES=1"}, &record::es_version, 1, "Using GLES 1.1 backend"},
    {{"ZURUZ_GL=21"}, &record::gl_version, 21, "Targeting OpenGL 2.1"},
    {{"ZURUZ_ES=1", "ZURUZ_GL=30"}, &record::gl_version, 15, nullptr},
    {{"ZURUZ_SHRINK=10"}, &record::shrink, 10, "mode 10 selected"},
    {{"ZURUZ_SHRINK=11"}, &record::shrink, 0, nullptr},
    {{"ZURUZ_BEGINEND=0"}, &record::begin_end, 0, "Don't try to merge"},
    {{"ZURUZ_BEGINEND="}, &record::begin_end, 1, nullptr},
    {{"ZURUZ_AVOID24BITS=1"}, &record::avoid_24bits, 2, "Avoid 24bits textures"},
    {{"ZURUZ_SRGB=1"}, &record::npot, 1, nullptr},
    {{"ZURUZ_NPOT=1"}, &record::npot, 1, nullptr},
    {{"ZURUZ_NPOT=2"}, &record::npot, 2, "Expose GL_ARB_texture_non_power_of_two"},
    {{"ZURUZ_ES=1", "ZURUZ_NPOT=1"}, &record::npot, 1, "Expose limited NPOT"},
    {{"ZURUZ_MIPMAP=1", "ZURUZ_FORCENPOT=1"}, &record::mipmap, 3, "Forcing NPOT support by"},
    {{"ZURUZ_ES=1", "ZURUZ_NPOT=2", "ZURUZ_FORCENPOT=1"}, &record::mipmap, 0, "WARNIN, No Limited"},
};

TEST(startup, options_take_exact_values_and_ignore_the_rest) {
  for (int row = 0; row < std::ssize(option_cases); ++row) {
    // This copies the row, so the pop_back below doesn't alter the table that the check reads.
    auto [variables, field, value, message] = option_cases[row];
    SCOPED_TRACE(variables.back());
    // The lambda captures nothing: the child is given the row's number and looks the row up again.
    const auto check = [](int i) { EXPECT_EQ(configuration.*option_cases[i].field, option_cases[i].value); };
    const std::string out = run_in_child(variables, check, row).out;
    variables.pop_back();
    if (message != nullptr) {
      EXPECT_THAT(out, HasSubstr(message));
    } else {
      // Without its last variable the row gives the output to compare with. For ZURUZ_ES=1 and
      // ZURUZ_GL=30 the second child runs with ZURUZ_ES=1 alone, and equal output shows that
      // ZURUZ_GL=30 printed nothing.
      EXPECT_EQ(out, run_in_child(variables).out);
    }
  }
}

TEST(startup, the_version_text_is_the_users_and_is_cut_to_fit) {
  // The %s must come out as typed in all three places, which fails if the user's text is ever used
  // as a format string.
  const process_result child = run_in_child({"ZURUZ_VERSION=1.3%s"}, [] {
    EXPECT_STREQ(reinterpret_cast<const char*>(glGetString(GL_VERSION)), "1.3%s tarno wrapper");
  });
  EXPECT_THAT(child.out, HasSubstr("ZURUZ: Overide version string with \"1.3%s\" (should be in the form of \"1.x\")\n"
                                   "ZURUZ: Targeting OpenGL 1.3%s\n"));
  // Of 200 nines 48 remain. The comparison through data() reads up to the terminating null, so it
  // also shows that the null follows the 48th character.
  run_in_child({"ZURUZ_VERSION=" + std::string(200, '9')},
               [] { EXPECT_EQ(configuration.version_string.data(), std::string(48, '9')); });
}

TEST(startup, gles1_has_smaller_limits_and_no_emulation) {
  EXPECT_EQ(get_integer(GL_MAX_TEXTURE_UNITS), 4);
  run_in_child({"ZURUZ_ES=1"}, [] {
    EXPECT_EQ(get_integer(GL_MAX_TEXTURE_UNITS), 2);
    EXPECT_EQ(get_integer(GL_MAX_TEXTURE_IMAGE_UNITS), 0);
    EXPECT_EQ(get_integer(GL_NUM_EXTENSIONS), 41);
    // GLES 1.1 has no such key, so code that reads it must first test that it is there.
    EXPECT_FALSE(current_state->fpe_key);
  });
}

TEST(startup, without_a_backend_calls_warn_once_and_the_context_still_works) {
  const process_result child = run_in_child({without("library")}, [] {
    // The second frame repeats each call, so a warning given per call instead of per function
    // would be counted twice below.
    for (int frame = 0; frame < 2; ++frame) {
      glClear(GL_COLOR_BUFFER_BIT);
      glPushAttrib(GL_ALL_ATTRIB_BITS);
      glEnable(GL_FOG);
      give_triangle();
      glPopAttrib();
      glFlush();
    }
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
    // Each glPopAttrib has to undo the glEnable of its frame even though no backend receives it.
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    EXPECT_THAT(gles_calls(), IsEmpty());
  });
  EXPECT_EQ(count_occurrences(child.out, "ZURUZ: warning, gles_glClear is NULL\n"), 1);
  EXPECT_THAT(child.out, EndsWith(closed));
}

// Children find an xrefresh that only says that it ran.
class exit_handlers : public testing::Test {
 protected:
  exit_handlers() {
    // mkdtemp replaces the X's inside folder_ itself, so the later uses of folder_ see the real
    // name.
    EXPECT_NE(mkdtemp(folder_.data()), nullptr);
    std::ofstream(folder_ + "/xrefresh") << "#!/bin/sh\necho refreshed\n";
    // The script needs the execute bit, or the search through PATH would not run it.
    chmod((folder_ + "/xrefresh").c_str(), S_IRWXU);
  }
  ~exit_handlers() override { std::filesystem::remove_all(folder_); }

  // The folder goes first, so its xrefresh is found before an installed one. The parent's own PATH
  // must be set, as it is appended.
  environment with(const char* option) const { return {option, "PATH=" + folder_ + ":" + std::getenv("PATH")}; }

 private:
  std::string folder_ = testing::TempDir() + "xrefresh.XXXXXX";
};

TEST_F(exit_handlers, the_screen_is_refreshed_after_the_backend_has_closed) {
  EXPECT_THAT(run_in_child(with("ZURUZ_XREFRESH=1")).out, EndsWith(closed + "refreshed\n"));
  EXPECT_THAT(run_in_child(with("ZURUZ_STACKTRACE=1")).out, EndsWith(closed));
}

TEST_F(exit_handlers, a_fatal_signal_refreshes_once_and_still_kills) {
  const auto die = [](int signal) { std::raise(signal); };
  for (const int signal : {SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGINT, SIGQUIT, SIGTERM}) {
    const process_result child = run_in_dying_child(with("ZURUZ_XREFRESH=1"), die, signal);
    // The parent must still see death by the same signal, so a handler that refreshes and then
    // exits normally would fail here.
    EXPECT_EQ(child.signal, signal);
    // A refresh made both by the signal handler and at exit would count two.
    EXPECT_EQ(count_occurrences(child.out, "refreshed\n"), 1) << signal;
  }
  const process_result child = run_in_dying_child(with("ZURUZ_STACKTRACE=1"), die, SIGSEGV);
  EXPECT_EQ(child.signal, SIGSEGV);
  EXPECT_THAT(child.out, Not(HasSubstr("refreshed\n")));
}

TEST_F(exit_handlers, signals_are_caught_only_on_request) {
  const auto check = [](int crashes_are_caught) {
    // std::signal returns the handler it replaces, so setting the default also tells what was
    // installed before.
    EXPECT_EQ(std::signal(SIGSEGV, SIG_DFL) != SIG_DFL, crashes_are_caught != 0);
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
  };
  run_in_child({}, check, 0);
  run_in_child({"ZURUZ_STACKTRACE=1"}, check, 1);
}

}  // namespace
}  // namespace tarno
