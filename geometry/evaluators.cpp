// Evaluation. The results go through the immediate-mode entry points, and are recorded and drawn like any others.
#include <cstdio>
#include <optional>

#include "geometry/bezier.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

// A mesh of more points than this is GL_OUT_OF_MEMORY.
constexpr double max_mesh_points = 1 << 21;

// As the targets are numbered.
enum map_slot {
  map_color,
  map_index,
  map_normal,
  map_texcoord1,
  map_texcoord2,
  map_texcoord3,
  map_texcoord4,
  map_vertex3,
  map_vertex4
};

// Indexed by map_slot, so the order here must match that enum.
constexpr std::array<void (*)(const GLfloat*), eval_target_count> entry_points{
    glColor4fv,    glIndexfv,     glNormal3fv, glTexCoord1fv, glTexCoord2fv,
    glTexCoord3fv, glTexCoord4fv, glVertex3fv, glVertex4fv};

// The maps of one dimension, and where they are evaluated.
struct evaluation {
  const std::array<eval_map, eval_target_count>& maps;
  const std::array<bool, eval_target_count>& enabled;
  float u;
  float v;

  // Takes the map's domain to 0..1: for a domain of 10 to 20 the scale is 0.1, and u = 15 gives
  // 0.5. Nothing is clamped, so a coordinate outside the domain gives a value outside 0..1.
  float s(const eval_map& map) const { return (u - map.u1) * map.u_scale; }
  float t(const eval_map& map) const { return (v - map.v1) * map.v_scale; }
};

// Of the maps for one attribute, the one with the most components counts.
std::optional<int> slot_in_use(const evaluation& at, map_slot narrowest, map_slot widest) {
  // An enabled slot without a map is passed over for a narrower one. If the maps for two and for
  // four texture coordinates are both enabled and defined, slot 6 is found first and slot 4 is
  // ignored.
  for (int slot = widest; slot >= narrowest; --slot) {
    if (at.enabled[slot] && at.maps[slot].dims != 0) return slot;
  }
  return std::nullopt;
}

void emit_attribute(const evaluation& at, map_slot narrowest, map_slot widest) {
  const std::optional<int> slot = slot_in_use(at, narrowest, widest);
  // With no map in use nothing is sent, and the attribute keeps its current value.
  if (!slot) return;
  const eval_map& map = at.maps[*slot];
  const vec4 value = map.dims == 1 ? eval_curve_horner(map.points, at.s(map))
                                   : eval_surface_horner(map.points, map.uorder, map.vorder, at.s(map), at.t(map));
  entry_points[*slot](value.data());
}

void emit_vertex_with_normal(const evaluation& at) {
  const std::optional<int> slot = slot_in_use(at, map_vertex3, map_vertex4);
  if (!slot) return;
  const eval_map& map = at.maps[*slot];
  const surface_point result = eval_surface_de_casteljau(map.points, map.uorder, map.vorder, at.s(map), at.t(map));
  // The normal has to go before the vertex, which takes the attributes that are current when it is
  // given.
  glNormal3fv(surface_normal(result, *slot == map_vertex4).data());
  entry_points[*slot](result.point.data());
}

void evaluate(int dims, float u, float v) {
  flush_batch();  // it may hold enables
  set_error(GL_NO_ERROR);
  const context_state& state = *current_state;
  const capability_flags& flags = state.compiling ? state.compiled_flags : state.enable_flags;
  const evaluation at{dims == 1 ? state.map1 : state.map2, dims == 1 ? flags.map1 : flags.map2, u, v};

  // The order matters only in that the vertex comes last, after the attributes that belong to it.
  // Without a vertex map in use, the call just changes current attributes.
  emit_attribute(at, map_color, map_color);
  emit_attribute(at, map_index, map_index);
  if (!flags.auto_normal) emit_attribute(at, map_normal, map_normal);
  emit_attribute(at, map_texcoord1, map_texcoord4);
  if (flags.auto_normal && dims == 2) return emit_vertex_with_normal(at);
  emit_attribute(at, map_vertex3, map_vertex4);
}

// Wide enough to count up to the largest GLint and one beyond.
using grid_index = std::int64_t;

// Both ends are included. The default is the single index 0, which serves as the only row of a
// one-dimensional mesh.
struct grid_span {
  grid_index first = 0;
  grid_index last = 0;

  // A reversed span counts as 0. The result is a double because each span can hold up to 2^32
  // indices, and the product of two such counts would not fit in 64 bits.
  double count() const { return static_cast<double>(std::max<grid_index>(last - first + 1, 0)); }
};

void evaluate_grid_point(int dims, grid_index i, grid_index j) {
  const context_state& state = *current_state;
  evaluate(dims, state.grid_u1 + static_cast<float>(i) * state.grid_du,
           state.grid_v1 + static_cast<float>(j) * state.grid_dv);
}

// One primitive of all these points, column by column.
void draw_grid_points(GLenum primitive, int dims, grid_span columns, grid_span rows) {
  glBegin(primitive);
  for (grid_index i = columns.first; i <= columns.last; ++i) {
    // Rows vary fastest, so two rows alternate as a triangle strip needs: (0,0), (0,1), (1,0),
    // (1,1) as column and row.
    for (grid_index j = rows.first; j <= rows.last; ++j) evaluate_grid_point(dims, i, j);
  }
  glEnd();
}

// Records the outcome, and answers whether there is anything to draw.
bool accept_mesh(const std::array<eval_map, eval_target_count>& maps, GLenum mode, double points) {
  if (maps[map_vertex3].dims == 0 && maps[map_vertex4].dims == 0) return fail(GL_INVALID_ENUM, false);
  if (mode != GL_POINT && mode != GL_LINE && mode != GL_FILL) {
    std::printf("unknown glEvalMesh mode: %x\n", mode);
    return fail(GL_INVALID_ENUM, false);
  }
  // Drawing the mesh calls glBegin, which would end the primitive that the application has open.
  if (current_state->inside_begin) return fail(GL_INVALID_OPERATION, false);
  // This limits the grid's points, not the vertices sent: a two-dimensional GL_LINE mesh evaluates
  // each point twice. A mesh of 1448 by 1448 has 2096704 points and passes, while 1449 by 1449 has
  // 2099601 and does not.
  if (points > max_mesh_points) return fail(GL_OUT_OF_MEMORY, false);
  set_error(GL_NO_ERROR);
  // An empty mesh is no error, but false keeps the caller from starting primitives without points.
  return points > 0;
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glEvalCoord1f(GLfloat u) { evaluate(1, u, 0); }
extern "C" void glEvalCoord2f(GLfloat u, GLfloat v) { evaluate(2, u, v); }
extern "C" void glEvalPoint1(GLint i) { evaluate_grid_point(1, i, 0); }
extern "C" void glEvalPoint2(GLint i, GLint j) { evaluate_grid_point(2, i, j); }

extern "C" void glEvalMesh1(GLenum mode, GLint i1, GLint i2) {
  const grid_span columns{i1, i2};
  if (!accept_mesh(current_state->map1, mode, columns.count())) return;
  if (mode == GL_POINT) return draw_grid_points(GL_POINTS, 1, columns, {});
  draw_grid_points(mode == GL_LINE ? GL_LINE_STRIP : GL_TRIANGLE_STRIP, 1, columns, {});
}

extern "C" void glEvalMesh2(GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2) {
  const grid_span columns{i1, i2};
  const grid_span rows{j1, j2};
  if (!accept_mesh(current_state->map2, mode, columns.count() * rows.count())) return;
  if (mode == GL_POINT) {
    for (grid_index j = j1; j <= j2; ++j) draw_grid_points(GL_POINTS, 2, columns, {j, j});
  } else if (mode == GL_LINE) {
    for (grid_index j = j1; j <= j2; ++j) draw_grid_points(GL_LINE_STRIP, 2, columns, {j, j});
    for (grid_index i = i1; i <= i2; ++i) draw_grid_points(GL_LINE_STRIP, 2, {i, i}, rows);
  } else {
    // Each strip covers rows j and j + 1, so the loop stops one row early: rows 0 to 3 give three
    // strips, and a single row gives none.
    for (grid_index j = j1; j < j2; ++j) draw_grid_points(GL_TRIANGLE_STRIP, 2, columns, {j, j + 1});
  }
}
