// What other topics need of the materials.
#pragma once

#include <optional>
#include <utility>

#include "context_state.h"

namespace tarno {

// Whether setting the parameter `whole` sets `pname`: itself, or ambient or diffuse of GL_AMBIENT_AND_DIFFUSE.
bool material_parameter_covers(GLenum whole, GLenum pname);

// While GL_COLOR_MATERIAL is on: the current colour has become this, in the order of the application's calls.
void material_follow_color(const vec4& color);

// The colour that the parameter of the face has now. GL_AMBIENT_AND_DIFFUSE answers the diffuse one.
vec4 material_color(GLenum face, GLenum pname);

// While it lives, the vertex colour stands for the parameter of the face in the programs that are chosen, for a block
// that keeps the parameter for each vertex. Nothing changes where the vertex colour has a use of its own (an
// application program among them), or where the material plays no part.
class [[nodiscard]] material_in_color {
 public:
  material_in_color(GLenum face, GLenum pname);
  material_in_color(const material_in_color&) = delete;
  material_in_color& operator=(const material_in_color&) = delete;
  ~material_in_color();

  bool active() const { return saved_.has_value(); }

 private:
  std::optional<std::pair<color_material_code, color_material_code>> saved_;
};

}  // namespace tarno
