// The strings describe the layer, not the device under it.
#include <initializer_list>
#include <string_view>

#include "context_state.h"
#include "core/extensions.h"

namespace tarno {
namespace {

// Holds the same names in two forms, as one text for glGetString and as single pointers for
// glGetStringi. Whoever adds names must keep within both arrays: the fixed group has 41 and the
// optional ones at most 19, so 60 of the 64 places can be taken.
struct extension_list {
  // Filled with zeros, so the text is terminated after each addition as long as it stays shorter
  // than the array.
  std::array<char, 5000> text{};  // every name is followed by a space
  std::size_t length = 0;
  std::array<const char*, 64> names{};
  int count = 0;

  void add(std::initializer_list<const char*> group) {
    for (const char* name : group) {
      // Only the pointer is kept, so a name must live as long as the list, as a string literal
      // does.
      names[count++] = name;
      // The copy returns the number of characters without a final zero: GL_EXT_bgra advances
      // length by 11, and the space after it makes 12.
      length += std::string_view(name).copy(&text[length], std::string_view::npos);
      text[length++] = ' ';
    }
  }
};

// These are advertised whatever the device or the options say.
void add_fixed_extensions(extension_list& list) {
  list.add({
      // clang-format off
      "GL_EXT_abgr", "GL_EXT_packed_pixels", "GL_EXT_compiled_vertex_array", "GL_ARB_vertex_buffer_object",
      "GL_ARB_vertex_array_object", "GL_ARB_vertex_buffer", "GL_EXT_vertex_array", "GL_EXT_secondary_color",
      "GL_ARB_multitexture", "GL_ARB_texture_env_add", "GL_ARB_texture_border_clamp", "GL_ARB_point_parameters",
      "GL_EXT_texture_env_add", "GL_ARB_texture_env_combine", "GL_EXT_texture_env_combine",
      "GL_ARB_texture_env_crossbar", "GL_EXT_texture_env_crossbar", "GL_ARB_texture_env_dot3",
      "GL_EXT_texture_env_dot3", "GL_ARB_texture_mirrored_repeat", "GL_SGIS_generate_mipmap",
      "GL_EXT_packed_depth_stencil", "GL_EXT_draw_range_elements", "GL_EXT_bgra", "GL_ARB_texture_compression",
      "GL_EXT_texture_compression_s3tc", "GL_OES_texture_compression_S3TC", "GL_EXT_texture_compression_dxt1",
      "GL_EXT_texture_compression_dxt3", "GL_EXT_texture_compression_dxt5", "GL_EXT_point_parameters",
      "GL_EXT_stencil_wrap", "GL_SGIS_texture_edge_clamp", "GL_EXT_texture_edge_clamp", "GL_EXT_multi_draw_arrays",
      "GL_SUN_multi_draw_arrays", "GL_ARB_multisample", "GL_EXT_texture_object",
      "GL_EXT_polygon_offset", "GL_TARNO_hint", "GL_ARB_texture_rectangle",
      // clang-format on
  });
}

void add_optional_extensions(extension_list& list) {
  if (configuration.va_bgra) list.add({"GL_ARB_vertex_array_bgra"});
  // The levels build on each other: full support lists this name and the next one, limited support
  // only this one.
  if (configuration.npot >= npot_limited) list.add({"GL_APPLE_texture_2D_limited_npot"});
  if (configuration.npot >= npot_full) list.add({"GL_ARB_texture_non_power_of_two"});
  if (hardware_caps.blend_color) list.add({"GL_EXT_blend_color"});
  if (hardware_caps.blend_minmax) list.add({"GL_EXT_blend_minmax"});
  if (hardware_caps.blend_equation_separate) list.add({"GL_EXT_blend_equation_separate"});
  if (hardware_caps.blend_func_separate) list.add({"GL_EXT_blend_func_separate"});
  if (hardware_caps.blend_subtract) list.add({"GL_EXT_blend_subtract"});
  if (hardware_caps.fbo) list.add({"GL_ARB_framebuffer_object", "GL_EXT_framebuffer_object", "GL_ARB_draw_buffers"});
  if (hardware_caps.point_sprite) list.add({"GL_ARB_point_sprite"});
  if (hardware_caps.cube_map) list.add({"GL_ARB_texture_cube_map"});
  if (!on_gles1()) {
    list.add({"GL_EXT_fog_coord", "GL_ARB_ES2_compatibility", "GL_ARB_fragment_shader", "GL_ARB_vertex_shader",
              "GL_ARB_shader_objects", "GL_ARB_shading_language_100"});
  }
}

// Composed once, since applications keep the pointers.
const extension_list& compose_extension_string() {
  // Initialised at compile time, so it can be used however early the first call comes.
  static constinit extension_list list;
  // A count of 0 means not yet composed, and the fixed group makes sure that it is not 0
  // afterwards. Later changes to configuration or hardware_caps no longer reach the list, so both
  // must be settled before the first call.
  if (list.count == 0) {
    add_fixed_extensions(list);
    add_optional_extensions(list);
  }
  return list;
}

// Follows gl_version, so a ZURUZ_VERSION override alters GL_VERSION but not this string.
const char* shading_language_version() {
  switch (configuration.gl_version) {
    case 21: return "1.20 via tarno";
    case 20: return "1.10 via tarno";
    default: return "";
  }
}

const GLubyte* as_gl_string(const char* text) { return reinterpret_cast<const GLubyte*>(text); }

}  // namespace

// Composes the list if need be, so the count agrees with the indices that glGetStringi accepts.
int extension_count() { return compose_extension_string().count; }

}  // namespace tarno

using namespace tarno;

extern "C" const GLubyte* glGetString(GLenum name) {
  // Pending work is not flushed as it is for the state queries, since no string here depends on
  // earlier drawing calls.
  set_error(GL_NO_ERROR);
  switch (name) {
    case GL_VENDOR: return as_gl_string("Kavrolt");
    case GL_RENDERER: return as_gl_string("GLES_CM wrapper");
    case GL_VERSION: return as_gl_string(configuration.version_string.data());
    case GL_SHADING_LANGUAGE_VERSION: return as_gl_string(shading_language_version());
    case GL_EXTENSIONS: return as_gl_string(compose_extension_string().text.data());
    default: return fail(GL_INVALID_ENUM, as_gl_string(""));
  }
}

extern "C" const GLubyte* glGetStringi(GLenum name, GLuint index) {
  const extension_list& list = compose_extension_string();
  if (name != GL_EXTENSIONS) return fail(GL_INVALID_ENUM, nullptr);
  // The count is cast because index is unsigned. With 60 names the last valid index is 59.
  if (index >= static_cast<GLuint>(list.count)) return fail(GL_INVALID_VALUE, nullptr);
  return as_gl_string(list.names[index]);
}
