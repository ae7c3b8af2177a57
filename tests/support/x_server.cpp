/*
 * Watches and controls windows as a client of an X server that runs as a process of its own. The
 * constructor learns the display number from the server's output and connects; the other methods
 * use that connection. What happens in other processes is awaited by polling, with a limit on the
 * time. If the start fails, display_ stays null and wait_for_window() gives nothing.
 */
#include "tests/support/x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tarno {
namespace {

// Tries the condition at once and then about every 10 ms, and gives up after a minute. The time is
// checked only between tries, so one that blocks isn't cut short.
template <class Condition>
bool eventually(Condition holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// For what Xlib allocates. unique_ptr doesn't call XFree on null, so an answer without data needs
// no special case.
template <class T>
using x_pointer = std::unique_ptr<T, int (*)(void*)>;

Atom close_atom(Display* display) { return XInternAtom(display, "WM_DELETE_WINDOW", False); }

::Window first_window(Display* display) {
  ::Window ignored = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  // The children come in stacking order, so the first is the lowest; without any, `children` stays
  // null and the count 0.
  XQueryTree(display, DefaultRootWindow(display), &ignored, &ignored, &children, &count);
  const x_pointer<::Window> owner(children, XFree);
  return count > 0 ? children[0] : 0;
}

std::string title_of(Display* display, ::Window window) {
  char* title = nullptr;
  XFetchName(display, window, &title);
  const x_pointer<char> owner(title, XFree);
  return title != nullptr ? title : "";
}

bool takes_close_requests(Display* display, ::Window window) {
  Atom* protocols = nullptr;
  int count = 0;
  // A window without this property leaves null and 0, and the count below runs over an empty
  // range.
  XGetWMProtocols(display, window, &protocols, &count);
  const x_pointer<Atom> owner(protocols, XFree);
  return std::count(protocols, protocols + count, close_atom(display)) > 0;
}

}  // namespace

x_server::x_server() {
  // The line break shows that the number is complete: a lone "9" might be the beginning of "99".
  // "99" then becomes the display ":99".
  if (!eventually([&] { return server_.out_so_far().ends_with('\n'); })) return;
  name_ = ':' + std::to_string(std::stoi(server_.out_so_far()));
  display_ = XOpenDisplay(name_.c_str());
}

x_server::~x_server() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::optional<x_window> x_server::wait_for_window() const {
  ::Window id = 0;
  XWindowAttributes attributes{};
  // A window exists before it is shown, so its state is asked for again at each try. `id` and
  // `attributes` keep what the successful try found.
  const auto is_shown = [&] {
    id = first_window(display_);
    return id != 0 && XGetWindowAttributes(display_, id, &attributes) != 0 && attributes.map_state == IsViewable;
  };
  if (display_ == nullptr || !eventually(is_shown)) return std::nullopt;

  // Stays zero if the window sets no size hints, so its limits then read 0 x 0.
  XSizeHints limits{};
  long given = 0;
  XGetWMNormalHints(display_, id, &limits, &given);
  return x_window{id,
                  title_of(display_, id),
                  {attributes.width, attributes.height},
                  {limits.min_width, limits.min_height},
                  {limits.max_width, limits.max_height},
                  takes_close_requests(display_, id)};
}

bool x_server::wait_for_pixel(const x_window& window, int x, int y, unsigned long color) const {
  return eventually([&] {
    XImage* image = XGetImage(display_, window.id, x, y, 1, 1, AllPlanes, ZPixmap);
    // Drops the bits above the 24 of the colour, which may hold alpha or padding: 0xFF336699
    // matches 0x336699. `color` itself must have none of them set.
    const bool matches = (XGetPixel(image, 0, 0) & 0xFFFFFF) == color;
    XDestroyImage(image);
    return matches;
  });
}

void x_server::press_close_button(const x_window& window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window.id;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(close_atom(display_));
  // With no event mask the message goes to the client that created the window, as a window manager
  // would send it.
  XSendEvent(display_, window.id, False, NoEventMask, &event);
  // Sends the buffered request now and returns once the server has handled it.
  XSync(display_, False);
}

}  // namespace tarno
