// An X server of the test's own, and what a window manager would do with the one window on it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "tests/support/process.h"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's name for Display

namespace tarno {

struct x_window {
  unsigned long id = 0;
  std::string title;
  std::array<int, 2> size{};
  std::array<int, 2> min_size{};
  std::array<int, 2> max_size{};
  bool takes_close_requests = false;
};

class x_server {
 public:
  x_server();
  x_server(const x_server&) = delete;
  ~x_server();

  // Closing a window on it unloads the driver, whose own globals would then look like leaks.
  environment client_environment() const { return {"DISPLAY=" + name_, "LSAN_OPTIONS=detect_leaks=0"}; }

  // Nothing if no window is shown in time.
  std::optional<x_window> wait_for_window() const;
  // Whether the pixel, counted from the top left, gets the colour 0xRRGGBB in time.
  bool wait_for_pixel(const x_window& window, int x, int y, unsigned long color) const;
  void press_close_button(const x_window& window) const;

 private:
  process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"}};
  std::string name_;
  _XDisplay* display_ = nullptr;
};

}  // namespace tarno
