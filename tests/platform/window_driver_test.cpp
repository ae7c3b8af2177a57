/*
 * Opens windows and GL contexts in child processes, so that a raised SIGINT reaches the child and
 * the parent can judge its output and how it ended. The tests share open_window, whose size the
 * context test finds again in the viewport, and take_close_request, which takes at most one
 * message from the window's port.
 */
#include <csignal>

#include "platform/intuition.h"
#include "platform/ogles2.h"
#include "tests/support/child_process.h"
#include "tests/support/driver.h"

namespace tarno {
namespace {

using testing::HasSubstr;

Window* open_window() {
  const auto tags =
      std::to_array<TagItem>({{WA_InnerWidth, 33}, {WA_InnerHeight, 17}, {WA_IDCMP, IDCMP_CLOSEWINDOW}, {TAG_DONE, 0}});
  return IIntuition->OpenWindowTags(tags.data());
}

// Whether a close request was waiting.
bool take_close_request(Window* window) {
  auto* message = static_cast<IntuiMessage*>(IExec->GetMsg(window->UserPort));
  if (message != nullptr) IExec->ReplyMsg(message);
  return message != nullptr && message->Class == IDCMP_CLOSEWINDOW;
}

TEST(window, ctrl_c_is_a_close_request_only_while_it_is_open) {
  const process_result child = run_in_dying_child({"DISPLAY"}, [] {
    Window* window = open_window();
    // With the window open, the signal must turn into one message in its port: the first take
    // finds it, the second finds the port empty.
    std::raise(SIGINT);
    EXPECT_TRUE(take_close_request(window));
    EXPECT_FALSE(take_close_request(window));
    IIntuition->CloseWindow(window);
    std::puts("window closed");
    std::raise(SIGINT);
  });
  // A child killed by the first signal would pass the check on child.signal too; this text proves
  // that it lived until the window was closed.
  EXPECT_THAT(child.out, HasSubstr("window closed"));
  EXPECT_EQ(child.signal, SIGINT);
}

TEST(window, leaves_ctrl_c_to_the_programs_own_handler) {
  run_in_child({"DISPLAY"}, [] {
    static volatile std::sig_atomic_t handled = 0;
    // Installed before the window opens, so opening it must leave a handler that is already there
    // in place.
    std::signal(SIGINT, [](int) { handled = 1; });
    Window* window = open_window();
    std::raise(SIGINT);
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(take_close_request(window));
    IIntuition->CloseWindow(window);
  });
}

TEST(window, a_context_has_the_buffers_asked_for_or_is_refused) {
  const process_result child = run_in_child({"DISPLAY=no such display"}, [] {
    OGLES2IFace* gles = get_ogles2_interface(IExec->OpenLibrary(ogles2_library_name, 0));
    Window* window = open_window();
    std::uint32_t error = 0;
    const auto create = [&](std::uintptr_t depth_bits) {
      const auto tags = std::to_array<TagItem>({{ogles2_tag_window, tag_pointer(window)},
                                                {ogles2_tag_depth_bits, depth_bits},
                                                {ogles2_tag_stencil_bits, 8},
                                                {TAG_DONE, 0}});
      return gles->ogles2_create_context(gles, &error, tags.data());
    };
    EXPECT_EQ(create(200), nullptr);
    EXPECT_NE(error, 0U);
    // The refused call left error nonzero, so the check for 0 also shows that a successful call
    // resets it.
    gles->ogles2_make_current(gles, create(16));
    EXPECT_EQ(error, 0U);

    std::array<GLint, 4> values{};
    driver::glGetIntegerv(GL_VIEWPORT, values.data());
    EXPECT_THAT(values, testing::ElementsAre(0, 0, 33, 17));
    for (const auto& [buffer, bits] : {std::pair{GL_DEPTH_BITS, 16}, std::pair{GL_STENCIL_BITS, 8}}) {
      driver::glGetIntegerv(buffer, values.data());
      // A configuration may have more bits than were asked for, so only the lower bound is fixed.
      EXPECT_GE(values[0], bits);
    }
    IIntuition->CloseWindow(window);
    gles->ogles2_swap_buffers(gles);  // finds no context
  });
  EXPECT_THAT(child.err, HasSubstr("drawing off-screen"));
}

}  // namespace
}  // namespace tarno
