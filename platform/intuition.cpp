// Windows over X11, or off-screen when there is no display.
#include "platform/intuition.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/host_window.h"
#include "platform/png.h"

namespace tarno {
namespace {

// Off-screen there is no close button to end a run, so the close request comes after this many
// swaps unless TARNO_HOST_FRAMES says otherwise.
constexpr long default_off_screen_frames = 600;
constexpr std::uintptr_t largest_side = 32767;  // X11 coordinates have 16 bits

// The signal handler sets this flag and does nothing else, as little more is allowed inside one;
// poll_events turns it into a close request.
constinit volatile std::sig_atomic_t interrupted = 0;

void note_interrupt(int /*signal*/) { interrupted = 1; }

// Leaves alone any handler but `expected`: it is the program's own.
void replace_interrupt_handler(void (*expected)(int), void (*handler)(int)) {
  struct sigaction installed {};
  // Opening a window passes SIG_DFL and note_interrupt, closing one passes them the other way
  // round. If SIGINT is ignored or has another handler, neither call changes it.
  if (sigaction(SIGINT, nullptr, &installed) == 0 && installed.sa_handler == expected) std::signal(SIGINT, handler);
}

// Null when the variable is unset or empty.
const char* environment_text(const char* name) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? text : nullptr;
}

long frame_limit(bool off_screen) {
  if (const char* text = environment_text("TARNO_HOST_FRAMES")) {
    char* end = nullptr;
    const long frames = std::strtol(text, &end, 10);
    // The whole text must be a number above 0: "250" gives 250, while "250x", "0" and "-3" get the
    // message and the default.
    if (*end == '\0' && frames > 0) return frames;
    std::fprintf(stderr, "tarno: TARNO_HOST_FRAMES is not a positive number, and is ignored\n");
  }
  return off_screen ? default_off_screen_frames : 0;
}

Display* open_display() {
  const char* name = environment_text("DISPLAY");
  if (name == nullptr) return nullptr;
  Display* display = XOpenDisplay(name);
  if (display == nullptr) std::fprintf(stderr, "tarno: cannot open display %s, drawing off-screen\n", name);
  return display;
}

int side_of(const TagItem* tags, window_tag tag, std::uintptr_t fallback) {
  // Clamped before the cast, so that 40000 becomes 32767 and a huge value can't turn negative as
  // an int.
  return static_cast<int>(std::min(tag_value(tags, tag, fallback), largest_side));
}

Atom close_button_atom(Display* display) { return XInternAtom(display, "WM_DELETE_WINDOW", False); }

void show_on_display(host_window& window, const TagItem* tags) {
  Display* display = window.display;
  window.x_window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, window.width, window.height, 0, 0, 0);
  // A simple window takes its parent's visual, here the root's default one. choose_config looks
  // for the EGL configuration with this id.
  window.x_visual = XVisualIDFromVisual(DefaultVisual(display, DefaultScreen(display)));
  XSelectInput(display, window.x_window, StructureNotifyMask);

  // Without the tags, both limits equal the opening size, which asks the window manager for a
  // window of fixed size.
  XSizeHints limits{};
  limits.flags = PMinSize | PMaxSize;
  limits.min_width = side_of(tags, WA_MinWidth, window.width);
  limits.min_height = side_of(tags, WA_MinHeight, window.height);
  limits.max_width = side_of(tags, WA_MaxWidth, window.width);
  limits.max_height = side_of(tags, WA_MaxHeight, window.height);
  XSetWMNormalHints(display, window.x_window, &limits);

  // Once this protocol is announced, the close button sends a ClientMessage; otherwise the window
  // manager may cut the X connection, which ends the program.
  if (tag_value(tags, WA_CloseGadget) != 0) {
    Atom close_button = close_button_atom(display);
    XSetWMProtocols(display, window.x_window, &close_button, 1);
  }
  if (const char* title = tag_pointer_value<const char>(tags, WA_Title)) XStoreName(display, window.x_window, title);
  XMapWindow(display, window.x_window);
  XSync(display, False);
}

void request_close(host_window& window) {
  // A window has one close_message, so it can't be queued again before the program has replied. A
  // request made meanwhile is dropped, as is one whose class the program hasn't asked for.
  if ((window.IDCMPFlags & IDCMP_CLOSEWINDOW) == 0 || window.close_message.awaits_reply) return;
  window.close_message.Class = IDCMP_CLOSEWINDOW;
  IExec->PutMsg(&window.port, &window.close_message);
}

void poll_events(host_window& window) {
  if (interrupted != 0) {
    interrupted = 0;
    request_close(window);
  }
  while (window.display != nullptr && XPending(window.display) > 0) {
    XEvent event;
    XNextEvent(window.display, &event);
    if (event.type == ConfigureNotify) {
      window.width = event.xconfigure.width;
      window.height = event.xconfigure.height;
    } else if (event.type == ClientMessage &&
               static_cast<Atom>(event.xclient.data.l[0]) == close_button_atom(window.display)) {
      request_close(window);
    }
  }
}

void save_screenshot(const host_window& window) {
  const auto& frame = window.last_frame;
  // Empty if no frame was swapped or no path was set, so the path isn't null below.
  if (frame.rgba.empty()) return;
  if (save_png(window.screenshot_path, frame.width, frame.height, frame.rgba)) {
    std::printf("tarno: saved the last frame as %s\n", window.screenshot_path);
  } else {
    std::fprintf(stderr, "tarno: cannot write %s\n", window.screenshot_path);
  }
}

Window* open_window(const TagItem* tags) {
  auto window = std::make_unique<host_window>();
  window->width = side_of(tags, WA_InnerWidth, 0);
  window->height = side_of(tags, WA_InnerHeight, 0);
  if (window->width == 0 || window->height == 0) return nullptr;

  window->UserPort = &window->port;
  window->IDCMPFlags = static_cast<std::uint32_t>(tag_value(tags, WA_IDCMP));
  // The port is a part of the window, so the raw pointer in its hook lasts as long as the hook
  // does.
  window->port.poll = [self = window.get()] { poll_events(*self); };
  window->display = open_display();
  window->frames_left = frame_limit(window->display == nullptr);
  window->screenshot_path = environment_text("TARNO_HOST_SCREENSHOT");
  replace_interrupt_handler(SIG_DFL, note_interrupt);
  if (window->display != nullptr) show_on_display(*window, tags);
  return window.release();
}

bool modify_idcmp(Window* window, std::uint32_t classes) {
  if (window == nullptr) return false;
  window->IDCMPFlags = classes;
  return true;
}

void close_window(Window* closing) {
  // Deletes through the derived type, since Window has no virtual destructor.
  const std::unique_ptr<host_window> window(static_cast<host_window*>(closing));
  if (!window) return;
  save_screenshot(*window);
  // The EGL objects use the X connection, so they go before XCloseDisplay, which also destroys the
  // window.
  if (window->release_context) window->release_context();
  if (window->display != nullptr) XCloseDisplay(window->display);
  replace_interrupt_handler(note_interrupt, SIG_DFL);
}

constexpr IntuitionIFace intuition{open_window, modify_idcmp, close_window};

}  // namespace

constinit const IntuitionIFace* const IIntuition = &intuition;

void host_window_count_frame(host_window& window) {
  // From 2, the first swap leaves 1, and the second reaches 0 and asks for the close. At 0 the
  // count rests, so a limit raises one request.
  if (window.frames_left > 0 && --window.frames_left == 0) request_close(window);
}

}  // namespace tarno
