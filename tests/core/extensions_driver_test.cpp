// Each advertised extension comes with the entry points that its definition gives it: among the library's exports, and
// from its glGetProcAddress.
#include <dlfcn.h>
#include <tarno/gl.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tests/support/child_process.h"

namespace tarno {
namespace {

using testing::IsSubsetOf;
using names = std::vector<std::string>;

// Builds stem + suffix + extension for each suffix, in order: "glUniform2" with "fv" and "ARB"
// gives "glUniform2fvARB". Both the suffix and the extension may be empty.
names with_each(const std::string& stem, const names& suffixes, const std::string& extension) {
  names all;
  // append changes the string it is called on, so each name starts from a fresh copy of the stem.
  for (const std::string& suffix : suffixes) all.push_back(std::string(stem).append(suffix).append(extension));
  return all;
}

// Order and duplicates are kept; the callers see to it that the parts don't overlap.
names joined(std::initializer_list<names> parts) {
  names all;
  for (const names& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const names scalar_types{"d", "dv", "f", "fv", "i", "iv", "s", "sv"};

// Two names for choosing units, and four component counts with eight types each, make 34 in all.
names multitexture() {
  names all{"glActiveTextureARB", "glClientActiveTextureARB"};
  for (const char* count : {"1", "2", "3", "4"}) {
    for (const std::string& name : with_each(std::string("glMultiTexCoord") + count, scalar_types, "ARB")) {
      all.push_back(name);
    }
  }
  return all;
}

// The functions with four components take more types than the others, so the loop stops at three
// and the rest are listed below. The total is 11 + 18 + 11 + 6 = 46.
names vertex_shader() {
  names all{"glVertexAttribPointerARB",     "glEnableVertexAttribArrayARB", "glDisableVertexAttribArrayARB",
            "glBindAttribLocationARB",      "glGetActiveAttribARB",         "glGetAttribLocationARB",
            "glGetVertexAttribdvARB",       "glGetVertexAttribfvARB",       "glGetVertexAttribivARB",
            "glGetVertexAttribPointervARB", "glVertexAttrib4NubARB"};
  for (const char* count : {"1", "2", "3"}) {
    for (const std::string& name :
         with_each(std::string("glVertexAttrib") + count, {"d", "dv", "f", "fv", "s", "sv"}, "ARB")) {
      all.push_back(name);
    }
  }
  // The normalizing "4N" forms take arrays. The one with separate values, glVertexAttrib4NubARB,
  // doesn't fit that pattern and is written out in the first list.
  return joined(
      {all, with_each("glVertexAttrib4", {"d", "dv", "f", "fv", "s", "sv", "iv", "bv", "ubv", "usv", "uiv"}, "ARB"),
       with_each("glVertexAttrib4N", {"bv", "sv", "iv", "ubv", "usv", "uiv"}, "ARB")});
}

names shader_objects() {
  names all{
      "glDeleteObjectARB",     "glGetHandleARB",          "glDetachObjectARB",         "glCreateShaderObjectARB",
      "glShaderSourceARB",     "glCompileShaderARB",      "glCreateProgramObjectARB",  "glAttachObjectARB",
      "glLinkProgramARB",      "glUseProgramObjectARB",   "glValidateProgramARB",      "glUniformMatrix2fvARB",
      "glUniformMatrix3fvARB", "glUniformMatrix4fvARB",   "glGetObjectParameterfvARB", "glGetObjectParameterivARB",
      "glGetInfoLogARB",       "glGetAttachedObjectsARB", "glGetUniformLocationARB",   "glGetActiveUniformARB",
      "glGetUniformfvARB",     "glGetUniformivARB",       "glGetShaderSourceARB"};
  // Adds 16 names to the 23 above. The matrix uniforms exist only as "fv", so they are listed
  // there and not built here.
  for (const char* count : {"1", "2", "3", "4"}) {
    for (const std::string& name : with_each(std::string("glUniform") + count, {"f", "i", "fv", "iv"}, "ARB")) {
      all.push_back(name);
    }
  }
  return all;
}

// Kept without the "gl" prefix or a suffix because two rows share it: the ARB extension uses the
// plain names, such as glBindFramebuffer, and the EXT one adds "EXT" to each.
const names framebuffer_object{"IsRenderbuffer",          "BindRenderbuffer",
                               "DeleteRenderbuffers",     "GenRenderbuffers",
                               "RenderbufferStorage",     "GetRenderbufferParameteriv",
                               "IsFramebuffer",           "BindFramebuffer",
                               "DeleteFramebuffers",      "GenFramebuffers",
                               "CheckFramebufferStatus",  "FramebufferTexture1D",
                               "FramebufferTexture2D",    "FramebufferTexture3D",
                               "FramebufferRenderbuffer", "GetFramebufferAttachmentParameteriv",
                               "GenerateMipmap"};

// Written from each extension's own definition. An extension that defines no entry point has an empty row.
const std::map<std::string, names>& entry_points_of() {
  // Built once, at the first call, and never changed after that, so iterators into it stay valid.
  // Each extension that the library advertises needs a row, even an empty one, or the test fails.
  static const std::map<std::string, names> table{
      {"GL_EXT_abgr", {}},
      {"GL_EXT_packed_pixels", {}},
      {"GL_EXT_compiled_vertex_array", {"glLockArraysEXT", "glUnlockArraysEXT"}},
      {"GL_ARB_vertex_buffer_object",
       with_each("gl",
                 {"BindBuffer", "DeleteBuffers", "GenBuffers", "IsBuffer", "BufferData", "BufferSubData",
                  "GetBufferSubData", "MapBuffer", "UnmapBuffer", "GetBufferParameteriv", "GetBufferPointerv"},
                 "ARB")},
      {"GL_ARB_vertex_array_object",
       {"glBindVertexArray", "glDeleteVertexArrays", "glGenVertexArrays", "glIsVertexArray"}},
      {"GL_ARB_vertex_buffer", {}},
      {"GL_EXT_vertex_array", with_each("gl",
                                        {"ArrayElement", "ColorPointer", "DrawArrays", "EdgeFlagPointer", "GetPointerv",
                                         "IndexPointer", "NormalPointer", "TexCoordPointer", "VertexPointer"},
                                        "EXT")},
      {"GL_EXT_secondary_color",
       joined({with_each("glSecondaryColor3",
                         {"b", "bv", "d", "dv", "f", "fv", "i", "iv", "s", "sv", "ub", "ubv", "ui", "uiv", "us", "usv"},
                         "EXT"),
               {"glSecondaryColorPointerEXT"}})},
      {"GL_ARB_multitexture", multitexture()},
      {"GL_ARB_texture_env_add", {}},
      {"GL_ARB_texture_border_clamp", {}},
      {"GL_ARB_point_parameters", {"glPointParameterfARB", "glPointParameterfvARB"}},
      {"GL_EXT_texture_env_add", {}},
      {"GL_ARB_texture_env_combine", {}},
      {"GL_EXT_texture_env_combine", {}},
      {"GL_ARB_texture_env_crossbar", {}},
      {"GL_EXT_texture_env_crossbar", {}},
      {"GL_ARB_texture_env_dot3", {}},
      {"GL_EXT_texture_env_dot3", {}},
      {"GL_ARB_texture_mirrored_repeat", {}},
      {"GL_SGIS_generate_mipmap", {}},
      {"GL_EXT_packed_depth_stencil", {}},
      {"GL_EXT_draw_range_elements", {"glDrawRangeElementsEXT"}},
      {"GL_EXT_bgra", {}},
      {"GL_ARB_texture_compression",
       with_each("gl",
                 {"CompressedTexImage3D", "CompressedTexImage2D", "CompressedTexImage1D", "CompressedTexSubImage3D",
                  "CompressedTexSubImage2D", "CompressedTexSubImage1D", "GetCompressedTexImage"},
                 "ARB")},
      {"GL_EXT_texture_compression_s3tc", {}},
      {"GL_OES_texture_compression_S3TC", {}},
      {"GL_EXT_texture_compression_dxt1", {}},
      {"GL_EXT_texture_compression_dxt3", {}},
      {"GL_EXT_texture_compression_dxt5", {}},
      {"GL_EXT_point_parameters", {"glPointParameterfEXT", "glPointParameterfvEXT"}},
      {"GL_EXT_stencil_wrap", {}},
      {"GL_SGIS_texture_edge_clamp", {}},
      {"GL_EXT_texture_edge_clamp", {}},
      {"GL_EXT_multi_draw_arrays", {"glMultiDrawArraysEXT", "glMultiDrawElementsEXT"}},
      {"GL_SUN_multi_draw_arrays", {"glMultiDrawArraysEXT", "glMultiDrawElementsEXT"}},  // the same definition
      {"GL_ARB_multisample", {"glSampleCoverageARB"}},
      {"GL_EXT_texture_object", with_each("gl",
                                          {"AreTexturesResident", "BindTexture", "DeleteTextures", "GenTextures",
                                           "IsTexture", "PrioritizeTextures"},
                                          "EXT")},
      {"GL_EXT_polygon_offset", {"glPolygonOffsetEXT"}},
      {"GL_TARNO_hint", {}},
      {"GL_ARB_texture_rectangle", {}},
      {"GL_ARB_vertex_array_bgra", {}},
      {"GL_APPLE_texture_2D_limited_npot", {}},
      {"GL_ARB_texture_non_power_of_two", {}},
      {"GL_EXT_blend_color", {"glBlendColorEXT"}},
      {"GL_EXT_blend_minmax", {"glBlendEquationEXT"}},
      {"GL_EXT_blend_equation_separate", {"glBlendEquationSeparateEXT"}},
      {"GL_EXT_blend_func_separate", {"glBlendFuncSeparateEXT"}},
      {"GL_EXT_blend_subtract", {}},
      {"GL_ARB_framebuffer_object",
       joined({with_each("gl", framebuffer_object, ""),
               {"glFramebufferTextureLayer", "glBlitFramebuffer", "glRenderbufferStorageMultisample"}})},
      {"GL_EXT_framebuffer_object", with_each("gl", framebuffer_object, "EXT")},
      {"GL_ARB_draw_buffers", {"glDrawBuffersARB"}},
      {"GL_ARB_point_sprite", {}},
      {"GL_ARB_texture_cube_map", {}},
      {"GL_EXT_fog_coord", with_each("glFogCoord", {"fEXT", "fvEXT", "dEXT", "dvEXT", "PointerEXT"}, "")},
      {"GL_ARB_ES2_compatibility",
       {"glReleaseShaderCompiler", "glShaderBinary", "glGetShaderPrecisionFormat", "glDepthRangef", "glClearDepthf"}},
      {"GL_ARB_fragment_shader", {}},
      {"GL_ARB_vertex_shader", vertex_shader()},
      {"GL_ARB_shader_objects", shader_objects()},
      {"GL_ARB_shading_language_100", {}},
  };
  return table;
}

// What the Khronos header lists under the extension's name. Where the header has the list, the table must hold it.
names header_entry_points(const std::string& extension) {
  // The whole line has to match, with a space after the name: "GLAPI void APIENTRY glLockArraysEXT
  // (GLint first, GLsizei count);" gives glLockArraysEXT. The pointer typedefs don't begin with
  // GLAPI and are passed over.
  const std::regex prototype("GLAPI .*APIENTRY (gl\\w+) .*");
  std::ifstream header(TARNO_GLEXT_HEADER);
  names found;
  bool inside = false;
  std::smatch match;
  for (std::string line; std::getline(header, line);) {
    // Each extension's section in the header opens with such a guard, so the next one ends the
    // section before it. The whole line is compared because one name may begin another, as
    // GL_EXT_texture does GL_EXT_texture_object. Guards of other kinds inside a section leave the
    // flag alone.
    if (line.starts_with("#ifndef GL_")) inside = line == "#ifndef " + extension;
    // The match points into `line`, so the name is copied out before the next line is read.
    if (inside && std::regex_match(line, match, prototype)) found.push_back(match[1]);
  }
  // Empty for an extension that the header doesn't list, and an empty list is a subset of any row.
  return found;
}

// Splits at white space, so a trailing space in the extension string adds no empty name. Null
// gives an empty list.
names words_of(const char* text) {
  std::istringstream words(text == nullptr ? "" : text);
  // The empty braces make the end-of-stream iterator that closes the range.
  return {std::istream_iterator<std::string>(words), {}};
}

using entry_point_finder = void (*(*)(const char*))();

// The first entry sets no variables. A child process runs for each entry, so every configuration
// loads the library anew and is judged by the list it advertises itself.
const std::vector<environment> configurations{{}, {"ZURUZ_VABGRA=1", "ZURUZ_NPOT=2"}};

TEST(extensions, each_advertised_one_has_the_entry_points_of_its_definition) {
  for (const environment& configuration : configurations) {
    run_in_child(configuration, [] {
      // RTLD_LOCAL keeps the library's symbols out of the global scope, so its functions are
      // looked up through this handle.
      void* library = dlopen(TARNO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
      ASSERT_NE(library, nullptr) << dlerror();
      // decltype only takes the type from the header's declaration and doesn't call or refer to
      // the function itself.
      const auto get_string = reinterpret_cast<decltype(&glGetString)>(dlsym(library, "glGetString"));
      // The finder takes a name and returns a pointer to a function without parameters, which is
      // why the result is cast before it is compared with what dlsym gives.
      const auto find = reinterpret_cast<entry_point_finder>(dlsym(library, "glGetProcAddress"));
      ASSERT_TRUE(get_string && find);

      const names advertised = words_of(reinterpret_cast<const char*>(get_string(GL_EXTENSIONS)));
      // With an empty list the loop below would check nothing and still pass, so one extension
      // that is expected in every configuration is asked for by name.
      EXPECT_THAT(advertised, testing::Contains("GL_ARB_framebuffer_object"));
      // A set names each function once, although two rows can share it, as those of the EXT and
      // SUN multi-draw extensions do. All that is missing is reported together at the end.
      std::set<std::string> missing;
      for (const std::string& extension : advertised) {
        const auto entry = entry_points_of().find(extension);
        if (entry == entry_points_of().end()) {
          ADD_FAILURE() << extension << " is advertised, but its entry points are not known here";
          // There is no row to look into, as `entry` is the end iterator. The other extensions are
          // still checked.
          continue;
        }
        // The check goes one way only: the table may hold names that the header doesn't list under
        // this extension, but not the reverse.
        EXPECT_THAT(header_entry_points(extension), IsSubsetOf(entry->second)) << extension;
        for (const std::string& name : entry->second) {
          void* exported = dlsym(library, name.c_str());
          if (exported == nullptr) missing.insert(name);
          // Both ways must lead to the same address. The check also runs for a name that isn't
          // exported, for which glGetProcAddress must return null as well.
          EXPECT_EQ(reinterpret_cast<void*>(find(name.c_str())), exported) << name;
        }
      }
      EXPECT_THAT(missing, testing::IsEmpty());
    });
  }
}

}  // namespace
}  // namespace tarno
