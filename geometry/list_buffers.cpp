#include "geometry/list_buffers.h"

#include "backend/gles_slot.h"
#include "fixedfunc/fpe/hooks.h"
#include "geometry/draw.h"
#include "geometry/primitives.h"
#include "geometry/send_arrays.h"
#include "textures/raster.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

// The primitive that GLES draws for the block, and its indices into the block's vertices; none if it has no such
// form. Merged blocks were made independent when they were finished.
std::optional<GLenum> converted_primitive(const block_geometry& geometry, std::vector<GLuint>& indices) {
  indices.clear();
  if (!geometry.runs.empty()) {
    indices.assign(geometry.indices.begin(), geometry.indices.end());
    return geometry.mode;
  }
  const bool has_elements = !geometry.elements.empty();
  const vertex_sequence v{has_elements ? geometry.elements.data() : nullptr, 0,
                          has_elements ? static_cast<int>(geometry.elements.size()) : geometry.vertex_count};
  if (has_elements) indices_sequential(v, indices);
  switch (geometry.begin_mode) {
    case GL_QUADS:
      if (v.count == 4) return GL_TRIANGLE_FAN;
      indices.clear();
      indices_quads(v, indices);
      return GL_TRIANGLES;
    case GL_QUAD_STRIP: return GL_TRIANGLE_STRIP;
    case GL_POLYGON: return GL_TRIANGLE_FAN;
    default: return geometry.begin_mode <= GL_POLYGON ? std::optional{geometry.begin_mode} : std::nullopt;
  }
}

// Vertices that take the current value when the block is drawn must be filled at each draw, on the CPU.
bool has_inherited(const block_geometry& geometry) {
  bool inherited = false;
  for_each_bit(geometry.given & geometry.arrays,
               [&](int attribute) { inherited = inherited || geometry.inherited[attribute] > 0; });
  return inherited;
}

GLuint new_buffer(GLenum target, std::size_t bytes, const void* data) {
  static constinit gles_slot<decltype(glGenBuffers)> gen{"glGenBuffers", silent};
  static constinit gles_slot<decltype(glBindBuffer)> bind{"glBindBuffer", silent};
  static constinit gles_slot<decltype(glBufferData)> fill{"glBufferData", silent};
  GLuint buffer = 0;
  gen(1, &buffer);
  if (buffer == 0) return 0;
  context_state& state = *current_state;
  GLuint& bound = target == GL_ARRAY_BUFFER ? state.gles_array_buffer : state.gles_element_buffer;
  if (bound != buffer) bind(target, bound = buffer);
  fill(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
  return buffer;
}

// Sets the arrays of the hooks to the mesh's, unless they are already.
void send_mesh_arrays(const gles_mesh& mesh) {
  context_state& state = *current_state;
  if (state.arrays_sent_for == &mesh && state.current_program == 0) return;
  vertex_source& source = state.draw_source;
  source.arrays_on = mesh.arrays;
  for_each_bit(mesh.arrays, [&](int attribute) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GLES takes the offset in the place of a pointer
    const auto* offset = reinterpret_cast<const void*>(std::uintptr_t{mesh.offsets[attribute]});
    source.arrays[attribute] = {4, GL_FLOAT, sizeof(vec4), false, offset, nullptr, mesh.vertex_buffer};
  });
  send_arrays(source);
  state.arrays_sent_for = &mesh;
}

}  // namespace

gles_mesh::~gles_mesh() {
  static constinit gles_slot<decltype(glDeleteBuffers)> gles{"glDeleteBuffers", silent};
  if (current_state != nullptr && current_state->arrays_sent_for == this) current_state->arrays_sent_for = nullptr;
  for (const GLuint buffer : {vertex_buffer, index_buffer}) {
    if (buffer == 0) continue;
    gles(1, &buffer);
    // GLES binds nothing in place of a deleted buffer, and nor does the record of what it binds.
    if (current_state == nullptr) continue;
    for (GLuint* bound : {&current_state->gles_array_buffer, &current_state->gles_element_buffer}) {
      if (*bound == buffer) *bound = 0;
    }
    for (vertex_attrib& sent : current_state->gles_attribs) {
      if (sent.array.gles_buffer == buffer) sent.array = {};
    }
  }
}

void draw_list_settle(draw_list& block) {
  const block_geometry& geometry = block.geometry;
  block.mesh.reset();
  if (on_gles1() || geometry.vertex_count == 0 || geometry.begin_mode == no_primitive ||
      geometry.vertex_count > max_indexed_vertices || has_inherited(geometry)) {
    return;
  }
  std::vector<GLuint>& indices = current_state->wide_indices;
  const std::optional<GLenum> mode = converted_primitive(geometry, indices);
  if (!mode) return;

  auto mesh = std::make_unique<gles_mesh>();
  mesh->mode = *mode;
  mesh->arrays = geometry.arrays;
  std::vector<vec4> vertices;
  vertices.reserve(static_cast<std::size_t>(std::popcount(geometry.arrays)) * geometry.vertex_count);
  for_each_bit(geometry.arrays, [&](int attribute) {
    mesh->offsets[attribute] = static_cast<std::uint32_t>(vertices.size() * sizeof(vec4));
    vertices.insert(vertices.end(), geometry.array(attribute), geometry.array(attribute) + geometry.vertex_count);
  });
  mesh->vertex_buffer = new_buffer(GL_ARRAY_BUFFER, vertices.size() * sizeof(vec4), vertices.data());
  if (mesh->vertex_buffer == 0) return;
  mesh->count = geometry.vertex_count;
  if (!indices.empty()) {
    const std::vector<GLushort> short_indices(indices.begin(), indices.end());
    mesh->index_buffer =
        new_buffer(GL_ELEMENT_ARRAY_BUFFER, short_indices.size() * sizeof(GLushort), short_indices.data());
    if (mesh->index_buffer == 0) return;
    mesh->count = static_cast<int>(short_indices.size());
  }
  block.mesh = std::move(mesh);
}

bool draw_settled(const gles_mesh& mesh) {
  const context_state& state = *current_state;
  const bool outlined = state.polygon_mode != 0 && mode_family(mesh.mode) == primitive_family::polygons;
  const bool stippled = state.enable_flags.line_stipple && mode_family(mesh.mode) == primitive_family::lines;
  const bool has_positions = (mesh.arrays & attribute_bit(attribute_vertex)) != 0;
  if (state.render_mode == GL_SELECT || outlined || stippled || !has_positions) return false;

  if (state.raster_dirty) raster_flush();
  realize_textures_for_draw();
  send_mesh_arrays(mesh);
  if (mesh.index_buffer == 0) {
    fpe_draw_arrays(mesh.mode, 0, mesh.count);
  } else {
    fpe_draw_buffer_elements(mesh.mode, mesh.count, GL_UNSIGNED_SHORT, nullptr, mesh.index_buffer);
  }
  return true;
}

}  // namespace tarno
