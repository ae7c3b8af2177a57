/*
 * Replaces the global operator new and operator delete so that tests can count allocations. The
 * throwing and array forms of new end in the nothrow form, and the other forms of delete end in
 * the plain one, so a block is counted once whichever form is used. Both ends count only while
 * allocation_counter is set.
 */
#include "tests/support/allocations.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

// Every form is replaced, since a sanitizer's own versions of the others wouldn't go through the plain one.

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  // malloc(0) may return null, which the throwing form would take for a failure.
  void* memory = std::malloc(std::max<std::size_t>(size, 1));
  if (tarno::allocation_counter != nullptr) {
    ++*tarno::allocation_counter;
    // The usable size can be asked for again at the delete, so a block's two entries cancel out.
    tarno::counted_bytes += static_cast<long long>(malloc_usable_size(memory));
  }
  return memory;
}

void* operator new(std::size_t size) {
  void* memory = operator new(size, std::nothrow);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  if (tarno::allocation_counter != nullptr) tarno::counted_bytes -= static_cast<long long>(malloc_usable_size(memory));
  std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept { operator delete(memory); }
void operator delete[](void* memory) noexcept { operator delete(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { operator delete(memory); }
