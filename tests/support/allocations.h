// For unit_tests: counts the calls of operator new, leaving out the recording library's own.
//
//   draw_frame();  // warm up
//   EXPECT_EQ(allocations_in([] { draw_frame(); }), 0);
#pragma once

#include <utility>

namespace tarno {

inline constinit int* allocation_counter = nullptr;

template <class Body>
int allocations_in(Body body) {
  int count = 0;
  int* const outer = std::exchange(allocation_counter, &count);
  body();
  allocation_counter = outer;
  return count;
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
