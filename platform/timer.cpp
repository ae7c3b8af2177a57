/*
 * Reads a steady clock, so setting the system's time doesn't move it; as its zero point is
 * arbitrary, readings are of use through their differences.
 */
#include "platform/timer.h"

#include <chrono>

namespace tarno {
namespace {

constexpr std::uint32_t microseconds_per_second = 1'000'000;

void get_system_time(TimeVal* time) {
  const auto now = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::microseconds(1);
  time->Seconds = static_cast<std::uint32_t>(now / microseconds_per_second);
  time->Microseconds = static_cast<std::uint32_t>(now % microseconds_per_second);
}

void subtract_time(TimeVal* time, const TimeVal* earlier) {
  // Borrows a second: 5 s 200000 less 3 s 900000 becomes 4 s 1200000, which leaves 1 s 300000.
  if (time->Microseconds < earlier->Microseconds) {
    time->Microseconds += microseconds_per_second;
    --time->Seconds;
  }
  time->Seconds -= earlier->Seconds;
  time->Microseconds -= earlier->Microseconds;
}

constexpr TimerIFace timer{get_system_time, subtract_time};

}  // namespace

constinit const TimerIFace* const ITimer = &timer;

}  // namespace tarno
