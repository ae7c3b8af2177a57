// Random blocks of all ten primitives draw as desktop GL draws them: directly, in batch mode and from lists.
#include <string>

#include "tests/geometry/random_blocks.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

std::vector<scene> random_scenes() {
  std::vector<scene> scenes;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    const std::string name = "blocks_" + std::to_string(seed);
    scenes.push_back({name, [seed] { random_blocks(seed, true).draw(false); }});
    scenes.push_back({name + "_in_batch_mode", [seed] {
                        glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
                        glGetError();  // desktop GL refuses the hint
                        random_blocks(seed, true).draw(false);
                        glHint(GL_BATCH_HINT_TARNO, GL_FALSE);
                        glGetError();
                      }});
    scenes.push_back({name + "_from_lists", [seed] { random_blocks(seed, true).draw(true); }});
  }
  return scenes;
}

const bool random_added = add_scenes(random_scenes());

}  // namespace
}  // namespace tarno
