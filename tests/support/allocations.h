// For unit_tests: counts the calls of operator new, leaving out the recording library's own.
//
//   draw_frame();  // warm up
//   EXPECT_EQ(allocations_in([] { draw_frame(); }), 0);
#pragma once

#include <utility>

namespace tarno {

inline constinit int* allocation_counter = nullptr;
inline constinit long long counted_bytes = 0;  // allocated less freed, while counting

template <class Body>
int allocations_in(Body body) {
  int count = 0;
  int* const outer = std::exchange(allocation_counter, &count);
  body();
  allocation_counter = outer;
  return count;
}

// How many more bytes are in use after `body` than before it.
template <class Body>
long long heap_growth_in(Body body) {
  const long long before = counted_bytes;
  allocations_in(body);
  return counted_bytes - before;
}

// Nothing is counted while one of these lives.
class uncounted_allocations {
 public:
  uncounted_allocations() = default;
  uncounted_allocations(const uncounted_allocations&) = delete;
  ~uncounted_allocations() { allocation_counter = suspended_; }

 private:
  int* suspended_ = std::exchange(allocation_counter, nullptr);
};

}  // namespace tarno
