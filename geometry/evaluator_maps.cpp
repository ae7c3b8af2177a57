// Defining and querying the evaluators' maps and grid. Evaluation is never deferred, so nothing here flushes.
#include <cstdio>
#include <type_traits>

#include "context_state.h"

namespace tarno {
namespace {

// In the order of the targets: colour, index, normal, four kinds of texture coordinates, two of vertices.
constexpr std::array<int, eval_target_count> target_components{4, 1, 3, 1, 2, 3, 4, 3, 4};

// What find_target answers. For an unknown target dims is 0, so one comparison with the expected
// dims refuses it along with targets of the other dimension.
struct map_target {
  eval_map* map = nullptr;  // null: there is no such target
  int dims = 0;
  int components = 0;
};

map_target find_target(GLenum target) {
  context_state& state = *current_state;
  // The subtraction is unsigned, so a target below the base wraps to a huge index and fails the
  // same test as one past the end. GL_MAP1_VERTEX_3 is 0x0D97 and the base 0x0D90, which gives
  // index 7 and 3 components.
  if (const GLenum i = target - GL_MAP1_COLOR_4; i < eval_target_count) {
    return {&state.map1[i], 1, target_components[i]};
  }
  if (const GLenum i = target - GL_MAP2_COLOR_4; i < eval_target_count) {
    return {&state.map2[i], 2, target_components[i]};
  }
  return {};
}

// One direction of a map, as the application gives it. The stride counts values.
struct map_axis {
  float from;
  float to;
  GLint stride;
  GLint order;

  bool is_valid(int components) const {
    // Equal ends are refused because define_map divides by their difference. They may run
    // backwards: the scale is then negative, and the first end still maps to 0 and the second to
    // 1.
    return order >= 1 && order <= max_eval_order && stride >= components && from != to;
  }
};

// The v direction of a one-dimensional map. Its stride of 4 passes is_valid for the largest
// component count, and its order of 1 makes the inner copy loop run once, at offset 0.
constexpr map_axis single_column{0, 1, 4, 1};

// The rounding comes before is_valid, so the ends are compared as floats: 1.0 and 1.00000001 both
// become 1 and are refused.
map_axis rounded_axis(GLdouble from, GLdouble to, GLint stride, GLint order) {
  return {static_cast<float>(from), static_cast<float>(to), stride, order};
}

// A map that is defined again keeps its memory.
template <class T>
void copy_map_points(eval_map& map, std::size_t ustride, std::size_t vstride, const T* points) {
  map.points.clear();
  for (int i = 0; i < map.uorder; ++i) {
    for (int j = 0; j < map.vorder; ++j) {
      // Whatever the strides, v varies fastest in the stored points. With ustride 3, vstride 12
      // and both orders 4, the point i = 1, j = 2 is read from value 27 onwards and stored at
      // index 6.
      const T* given = points + i * ustride + j * vstride;
      vec4& point = map.points.emplace_back();
      std::transform(given, given + map.components, point.begin(), [](T value) { return static_cast<float>(value); });
    }
  }
}

template <class T>
void define_map(GLenum target, int dims, map_axis u, map_axis v, const T* points) {
  const map_target found = find_target(target);
  // Both checks come before the first write, so a refused call leaves the old map as it was.
  if (found.dims != dims) return set_error(GL_INVALID_ENUM);
  if (!u.is_valid(found.components) || !v.is_valid(found.components) || points == nullptr) {
    return set_error(GL_INVALID_VALUE);
  }
  eval_map& map = *found.map;
  // The new value is built in full before it is assigned, so the old vector moves into it and
  // comes back with its capacity. Without the last initializer it would be lost.
  map = {.dims = dims,
         .components = found.components,
         .u1 = u.from,
         .u2 = u.to,
         .u_scale = 1 / (u.to - u.from),
         .uorder = u.order,
         .v1 = v.from,
         .v2 = v.to,
         .v_scale = 1 / (v.to - v.from),
         .vorder = v.order,
         .points = std::move(map.points)};
  copy_map_points(map, u.stride, v.stride, points);
  set_error(GL_NO_ERROR);
}

// Writes the first `count` values, and answers where the next would go.
template <class T>
T* write_values(const vec4& values, int count, T* out) {
  return std::transform(values.begin(), values.begin() + count, out, [](float value) -> T {
    return std::is_integral_v<T> ? static_cast<T>(truncate_to(value)) : static_cast<T>(value);
  });
}

template <class T>
void query_map(GLenum target, GLenum query, T* out) {
  set_error(GL_NO_ERROR);
  const eval_map* map = find_target(target).map;
  if (map == nullptr) {
    std::printf("zurUZ: unknown glMap target 0x%x\n", target);
  } else if (query == GL_ORDER) {
    write_values({static_cast<float>(map->uorder), static_cast<float>(map->vorder)}, map->dims, out);
  } else if (query == GL_DOMAIN) {
    write_values({map->u1, map->u2, map->v1, map->v2}, 2 * map->dims, out);
  } else if (query == GL_COEFF) {
    // Each point continues where the last one stopped, so the caller needs room for all of them:
    // 48 values for a 4 by 4 map of GL_MAP2_VERTEX_3.
    for (const vec4& point : map->points) out = write_values(point, map->components, out);
  }
}

// False: the grid is refused, with its error.
bool set_grid_u(GLint un, float u1, float u2) {
  context_state& state = *current_state;
  if (un < 1) return fail(GL_INVALID_VALUE, false);
  if (state.inside_begin) return fail(GL_INVALID_OPERATION, false);
  state.grid_u1 = u1;
  state.grid_u2 = u2;
  state.grid_un = un;
  // The step between neighbouring grid points, 0.1 for 0 to 1 in 10 parts. It is derived from the
  // other three fields and has to change with them.
  state.grid_du = (u2 - u1) / static_cast<float>(un);
  set_error(GL_NO_ERROR);
  return true;
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glMap1f(GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order, const GLfloat* points) {
  define_map(target, 1, {u1, u2, stride, order}, single_column, points);
}

extern "C" void glMap1d(GLenum target, GLdouble u1, GLdouble u2, GLint stride, GLint order, const GLdouble* points) {
  define_map(target, 1, rounded_axis(u1, u2, stride, order), single_column, points);
}

extern "C" void glMap2f(GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder, GLfloat v1, GLfloat v2,
                        GLint vstride, GLint vorder, const GLfloat* points) {
  define_map(target, 2, {u1, u2, ustride, uorder}, {v1, v2, vstride, vorder}, points);
}

extern "C" void glMap2d(GLenum target, GLdouble u1, GLdouble u2, GLint ustride, GLint uorder, GLdouble v1, GLdouble v2,
                        GLint vstride, GLint vorder, const GLdouble* points) {
  define_map(target, 2, rounded_axis(u1, u2, ustride, uorder), rounded_axis(v1, v2, vstride, vorder), points);
}

extern "C" void glGetMapfv(GLenum target, GLenum query, GLfloat* v) { query_map(target, query, v); }
extern "C" void glGetMapiv(GLenum target, GLenum query, GLint* v) { query_map(target, query, v); }
extern "C" void glGetMapdv(GLenum target, GLenum query, GLdouble* v) { query_map(target, query, v); }

extern "C" void glMapGrid1f(GLint un, GLfloat u1, GLfloat u2) { set_grid_u(un, u1, u2); }

extern "C" void glMapGrid2f(GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2) {
  // This is tested before set_grid_u stores anything, and set_grid_u makes its own tests before v
  // is stored, so a refused call changes neither direction.
  if (vn < 1) return set_error(GL_INVALID_VALUE);
  if (!set_grid_u(un, u1, u2)) return;
  context_state& state = *current_state;
  state.grid_v1 = v1;
  state.grid_v2 = v2;
  state.grid_vn = vn;
  state.grid_dv = (v2 - v1) / static_cast<float>(vn);
}
