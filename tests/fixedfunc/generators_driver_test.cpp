/*
 * Turns random keys into pairs of vertex and fragment shaders and requires every pair to link, 400
 * on the driver and 100 in a validator.
 */
#include "fixedfunc/fpe/generators.h"
#include "tests/fixedfunc/random_keys.h"
#include "tests/shaders/converted_pair.h"

namespace tarno {
namespace {

converted_pair random_program(std::mt19937& random) {
  // Both shaders take one key, so that their varyings match.
  const fpe_key key = random_key(random);
  return {fpe_vertex_shader(key), fpe_fragment_shader(key)};
}

TEST(generated_programs, link_on_the_driver) {
  std::mt19937 random(4);
  for (int i = 0; i < 400; ++i) ASSERT_TRUE(random_program(random).links_on_driver());
}

TEST(generated_programs, are_valid_glsl_es) {
  std::mt19937 random(5);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(random_program(random).links_in_validator());
}

}  // namespace
}  // namespace tarno
