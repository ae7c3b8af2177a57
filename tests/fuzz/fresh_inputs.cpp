// Coverage favours short inputs that differ little, but most faults need several calls to meet. So every fourth input
// is new noise of full length.
#include <algorithm>
#include <cstdint>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  std::mt19937 noise{seed};
  if (noise() % 4 != 0) return LLVMFuzzerMutate(data, size, max_size);
  std::generate_n(data, max_size, [&] { return static_cast<std::uint8_t>(noise()); });
  return max_size;
}
