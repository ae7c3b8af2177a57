// timer.device: a clock.
#pragma once

#include <cstdint>

namespace tarno {

struct TimeVal {
  std::uint32_t Seconds = 0;
  // Below 1,000,000, which SubTime relies on.
  std::uint32_t Microseconds = 0;
};

struct TimerIFace {
  void (*GetSysTime)(TimeVal* time);
  // The difference replaces `time`, which must be the later reading.
  void (*SubTime)(TimeVal* time, const TimeVal* earlier);
};

extern "C" const TimerIFace* const ITimer;

}  // namespace tarno
