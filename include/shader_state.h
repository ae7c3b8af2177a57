// Shader and program objects. Each bears the name of the GLES object that it stands beside.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "basic_types.h"
#include "builtin_locations.h"
#include "shader_needs.h"

namespace tarno {

struct shader_object {
  GLuint name = 0;
  GLenum type = 0;
  int attach_count = 0;
  bool delete_pending = false;
  std::optional<std::string> source{};     // as the application gave it
  std::optional<std::string> converted{};  // none when GLES got the source itself
  shader_needs own_needs{};                // of its source alone
  shader_needs needs{};                    // of the converted text, which is as the last link wanted it
};

// One element of a uniform. Its size and its cache bytes reach to the end of the array.
struct uniform_entry {
  GLuint active_index = 0;  // shared by the elements of an array
  GLint gles_location = -1;
  GLenum type = 0;
  GLint size = 0;
  std::string name{};  // without an index for element 0
  std::uint32_t cache_offset = 0;
  std::uint32_t cache_bytes = 0;
};

struct attrib_entry {
  GLint location = -1;
  GLuint active_index = 0;
  GLenum type = 0;
  GLint size = 0;
  std::string name{};
};

// What a link found out. All of it is empty unless the last link succeeded.
struct link_results {
  bool linked = false;
  std::uint32_t generic_attribs = 0;  // a bit for each location that is fed from a generic attribute
  std::array<int, vertex_attrib_capacity> attrib_components{};  // by location; a matrix has one for each column
  int_map<attrib_entry> attrib_map{};                           // by location
  int_map<uniform_entry> uniform_map{};                         // by location
  GLuint active_uniform_count = 0;
  std::vector<std::byte> uniform_cache{};  // the values as GLES last got them
};

struct program_object : link_results {
  GLuint name = 0;
  bool validated = false;
  GLint validate_status = 0;
  bool delete_pending = false;  // it goes when it is no longer current
  bool generated = false;       // it belongs to the cache of fixed-function programs
  std::vector<GLuint> attached{};
  builtin_locations builtins{};  // as of the last link that succeeded
};

struct shader_state {
  bool shader_passthrough = false;  // shader text goes to GLES as it is
  int_map<shader_object> shader_map{};
  int_map<program_object> program_map{};
  GLuint current_program = 0;  // 0: fixed function
  program_object* current_program_object = nullptr;
  GLuint gles_program = 0;  // follows only when a uniform or a draw needs it to
  program_object* gles_program_object = nullptr;
};

}  // namespace tarno
