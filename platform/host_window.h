// What intuition and ogles2.library share of a window on the host.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/intuition.h"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's name for Display

namespace tarno {

struct host_window : Window {
  int width = 0;
  int height = 0;
  _XDisplay* display = nullptr;  // null for an off-screen window
  unsigned long x_window = 0;
  unsigned long x_visual = 0;
  std::function<void()> release_context;  // runs before the window goes

  MsgPort port;
  IntuiMessage close_message;

  // For unattended runs.
  long frames_left = 0;  // until the close request; 0 for no limit
  const char* screenshot_path = nullptr;
  struct {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
  } last_frame;  // kept only for the screenshot
};

// Counts a buffer swap toward the frame limit.
void host_window_count_frame(host_window& window);

}  // namespace tarno
