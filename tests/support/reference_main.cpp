// Draws the scene FILE.SCENE with the driver's desktop GL. Writes its RGBA pixels on standard output, and then the
// numbers that it reported, as doubles.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/support/pbuffer.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

int write_reference(const scene& drawn) {
  open_pbuffer(driver_api::desktop_gl, scene_size, scene_size);
  const std::vector<reported_number> numbers = run_scene(drawn);
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    std::fprintf(stderr, "the scene leaves error 0x%04X on desktop GL\n", error);
    return EXIT_FAILURE;
  }
  glFinish();

  renew_context(driver_api::desktop_gl);  // the scene's pixel transfer and bindings mustn't shape the read-back
  std::vector<GLubyte> pixels(std::size_t{4} * scene_size * scene_size);
  glReadPixels(0, 0, scene_size, scene_size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  std::fwrite(pixels.data(), 1, pixels.size(), stdout);
  for (const reported_number& number : numbers) std::fwrite(&number.value, sizeof number.value, 1, stdout);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tarno

int main(int argc, char** argv) {
  for (const auto& [file, scene] : tarno::all_scenes()) {
    if (argc == 2 && file + '.' + scene.name == argv[1]) return tarno::write_reference(scene);
  }
  std::fprintf(stderr, "usage: %s FILE.SCENE\n", argv[0]);
  return EXIT_FAILURE;
}
