// What libtarno.so shows to the dynamic linker.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

#include "tests/support/process.h"

namespace tarno {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

TEST(library, exports_only_entry_points_and_the_platforms_interfaces) {
  std::istringstream names(run_program({"nm", "--dynamic", "--just-symbols", "--defined-only", TARNO_LIBRARY}).out);
  const std::vector<std::string> exported(std::istream_iterator<std::string>(names), {});
  // Each() accepts an empty list, so this keeps the test from passing when nm prints nothing.
  EXPECT_THAT(exported, Contains("glBegin"));
  EXPECT_THAT(exported, Each(MatchesRegex("gl[A-Z][A-Za-z0-9_]*|IExec|IIntuition|ITimer")));
}

TEST(library, takes_no_gl_function_from_outside) {
  const std::string linkage = run_program({"readelf", "--wide", "--dynamic", "--relocs", TARNO_LIBRARY}).out;
  EXPECT_THAT(linkage, HasSubstr("[libEGL.so"));
  // The pattern covers libGL and libGLES alike, but not libEGL, whose name goes on with another
  // letter. Finding libEGL first shows that readelf printed the libraries at all.
  EXPECT_THAT(linkage, Not(ContainsRegex("\\[lib(GL|OpenGL)")));
  EXPECT_THAT(linkage, Not(ContainsRegex(" gl[A-Z]")));  // a relocation could be bound to the driver's function
}

TEST(library, finds_each_exported_entry_point_by_its_name_and_nothing_else) {
  std::istringstream names(run_program({"nm", "--dynamic", "--just-symbols", "--defined-only", TARNO_LIBRARY}).out);
  // RTLD_LOCAL keeps the library's symbols out of the global scope; they are looked up through
  // this handle.
  void* library = dlopen(TARNO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto find = reinterpret_cast<void (*(*)(const char*))()>(dlsym(library, "glGetProcAddress"));
  ASSERT_NE(find, nullptr);
  int found = 0;
  for (std::string name; names >> name;) {
    // The platform's interfaces are exported too, but are not entry points.
    if (!name.starts_with("gl")) continue;
    EXPECT_EQ(reinterpret_cast<void*>(find(name.c_str())), dlsym(library, name.c_str())) << name;
    ++found;
  }
  // Without a lower bound, an empty list of names would pass unnoticed.
  EXPECT_GT(found, 900);
  // Near misses in case, length and trailing space, and real exports that are not GL functions,
  // must all be refused.
  for (const char* unknown : {"", "gl", "glbegin", "glBegin ", "glBeginX", "glZzz", "eglGetProcAddress", "IExec"}) {
    EXPECT_EQ(find(unknown), nullptr) << unknown;
  }
  EXPECT_EQ(find(nullptr), nullptr);
}

}  // namespace
}  // namespace tarno
