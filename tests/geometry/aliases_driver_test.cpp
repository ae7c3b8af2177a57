/*
 * Checks that the built library exports the functions that the Khronos header declares for the
 * extensions in the GL_EXTENSIONS string. The header is scanned line by line for the names, and
 * each name is then looked up with dlsym.
 */
#include <dlfcn.h>

#include <fstream>
#include <regex>
#include <set>

#include "tests/support/driver.h"

namespace tarno {
namespace {

// The entry points of the advertised extensions, as the Khronos header lists them.
std::vector<std::string> promised_entry_points() {
  const std::string advertised = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  const std::regex section("#ifndef (GL_\\w+)");
  const std::regex prototype("GLAPI .*APIENTRY (gl\\w+) .*");
  std::ifstream header(TARNO_GLEXT_HEADER);
  std::vector<std::string> names;
  std::string extension;
  std::smatch match;
  for (std::string line; std::getline(header, line);) {
    // The extension stays in force until the next such line, so a prototype counts towards the
    // section it stands in.
    if (std::regex_match(line, match, section)) extension = match[1];
    if (!line.starts_with("GLAPI") || !std::regex_match(line, match, prototype)) continue;
    // GL_ARB_vertex_shader shares the attribute calls of GL_ARB_vertex_program.
    const bool shared = extension == "GL_ARB_vertex_program" && line.find("VertexAttrib") != std::string::npos;
    // The space keeps a name from matching the start of a longer one, as GL_EXT_texture would in
    // GL_EXT_texture3D. The last extension is found only if a space follows it too.
    const bool is_advertised = advertised.find(extension + ' ') != std::string::npos;
    if (shared || (is_advertised && extension != "GL_EXT_direct_state_access")) names.push_back(match[1]);
  }
  return names;
}

TEST(aliases, the_library_exports_the_entry_points_of_the_advertised_extensions) {
  void* library = dlopen(TARNO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const std::vector<std::string> promised = promised_entry_points();
  EXPECT_THAT(promised, testing::IsSupersetOf({"glBindFramebufferEXT", "glVertexAttrib4NubARB"}));

  std::set<std::string> missing;
  for (const std::string& name : promised) {
    if (dlsym(library, name.c_str()) == nullptr) missing.insert(name);
  }
  // This has no core to stand for.
  EXPECT_THAT(missing, testing::ElementsAre("glDrawBuffersARB"));
}

}  // namespace
}  // namespace tarno
