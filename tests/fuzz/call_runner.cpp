/*
 * Turns fuzzer input into a sequence of GL calls against a freshly started layer. run_calls
 * restarts the state under a configuration drawn from the input, then keeps picking a table and
 * one of its entries until the input is used up. The entries can draw their arguments from the
 * same call_source, whose generators favour plausible values and mix in extreme ones. As the
 * choices here come from the input, the same bytes lead to the same sequence.
 */
#include <climits>
#include <cmath>
#include <utility>

#include "context_state.h"
#include "tests/fuzz/call_source.h"
#include "tests/fuzz/probing_gles.h"

namespace tarno {
namespace {

using record = configuration_record;

// With the number of values of each. Texture dumps are left off: they write files.
constexpr std::pair<int record::*, unsigned> options[] = {
    {&record::batch, 2},
    {&record::merge_lists, 2},
    {&record::recycle_fbo, 2},
    {&record::mipmap, 5},
    {&record::tex_copy, 2},
    {&record::shrink, 11},
    {&record::alpha_hack, 2},
    {&record::copy_tex_hack_off, 2},
    {&record::no_lum_alpha, 2},
    {&record::blend_hack, 2},
    {&record::npot, 3},
    {&record::no_downsampling, 2},
    {&record::pot_framebuffer, 2},
    {&record::no_tex_matrix, 2},
    {&record::no_vao_cache, 2},
    {&record::begin_end, 3},
    {&record::avoid_16bits, 2},
    {&record::avoid_24bits, 3},
};

void restart_layer(call_source& in) {
  // Cleared first, so it cannot be left pointing at the default state that is deleted next. The
  // configuration is filled in before the two initialisers, which therefore run under it.
  current_state = nullptr;
  delete std::exchange(default_state, nullptr);
  reset_probing_gles();

  configuration = {.no_banner = 1, .npot = npot_limited, .es_version = in.below(4) == 3 ? 1 : 2};
  for (unsigned changes = in.below(8); changes > 0; --changes) {
    const auto [option, value_count] = options[in.below(std::size(options))];
    configuration.*option = static_cast<int>(in.below(value_count));
  }
  hardware_caps_init();
  context_state_init_default();
}

}  // namespace

GLenum call_source::enumerant(enumerants likely) {
  constexpr unsigned hostile_from = 240;
  if (likely.empty()) likely = names;
  const unsigned choice = below(256);
  // With a list of 8 names, a choice of 13 gives entry 5. A list of more than 240 could not be
  // reached in full that way, so a wider number is drawn.
  if (choice < hostile_from) return likely[(likely.size() > hostile_from ? below(0x10000) : choice) % likely.size()];
  return choice % 2 == 0 ? below(0x10000) : integer();
}

int call_source::integer() {
  constexpr int edges[] = {-1,    -2,    -9,      31,      32,          33,      64,      100,         128,
                           255,   256,   257,     513,     1025,        2048,    2049,    4097,        8192,
                           65535, 65536, 1 << 24, 1 << 30, INT_MAX - 1, INT_MAX, INT_MIN, INT_MIN + 1, -65536};
  // Half of the choices give 0 to 4, and those up to 227 give 0 to 19. The 27 edges take 228 to
  // 254, counted from the end, so 254 gives -1; 255 takes any integer.
  const unsigned choice = below(256);
  if (choice < 128) return static_cast<int>(choice % 5);
  if (choice < 255 - std::size(edges)) return static_cast<int>(choice % 20);
  return choice < 255 ? edges[254 - choice] : input_.ConsumeIntegral<int>();
}

double call_source::real() {
  constexpr double edges[] = {NAN, INFINITY, -INFINITY, 3e38, -3e38, 1e-40, 1e-9, 3e9, -3e9, 1e300, 65536, -0.0};
  // Odd choices below 24 pick an edge, so 3 gives INFINITY. The others below 96 give 0 or 1, and
  // those up to 191 give sixteenths from -3 to 2.9375.
  const unsigned choice = below(256);
  if (choice < std::size(edges) * 2 && choice % 2 == 1) return edges[choice / 2];
  if (choice < 96) return choice / 2 % 2;
  return choice < 192 ? (static_cast<int>(choice) - 144) / 16.0 : integer();
}

void* call_source::bytes(std::size_t size, bool kept) {
  // An allocation has at least one byte, so an empty argument points past it.
  std::byte* memory = (kept ? kept_memory_ : call_memory_).emplace_back(new std::byte[size]).get() + (size == 0);
  // An even seed fills the memory with one value. An odd one varies the first 256 bytes: seed 3
  // starts with 27 >> 3 = 3 and 48 >> 3 = 6.
  const unsigned seed = below(256);
  std::memset(memory, static_cast<int>(seed), size);
  for (std::size_t i = 0; seed % 2 == 1 && i < std::min<std::size_t>(size, 256); ++i) {
    memory[i] = static_cast<std::byte>((i + seed) * (i + seed) * seed >> 3);
  }
  return memory;
}

void run_calls(const std::uint8_t* data, std::size_t size, std::initializer_list<call_table> tables) {
  call_source in{data, size};
  restart_layer(in);
  // One run in 64 gets more vertices than a 16-bit index can address.
  in.vertex_count = in.below(64) == 63 ? 66000 : 40;
  if (!in.rarely()) glViewport(0, 0, 128, 128);  // without one, most pixel rectangles are clipped away unread
  while (!in.exhausted()) {
    const call_table table = std::data(tables)[in.below(tables.size())];
    table[in.below(table.size())](in);
    in.end_call();
  }
  // The input may end inside a primitive or a list. Both are closed before glFinish; with nothing
  // open, these calls merely raise a GL error.
  glEnd();
  glEndList();
  glFinish();
}

}  // namespace tarno
