#include "geometry/list_buffers.h"

#include <algorithm>
#include <span>
#include <vector>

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

// Small meshes share chunks of these sizes; a larger one has a buffer of its own.
constexpr std::size_t chunk_vertices = 4096;
constexpr std::size_t index_chunk_bytes = std::size_t{64} << 10;
constexpr std::size_t index_alignment = 16;

void bind_buffer(GLenum target, GLuint buffer) {
  static constinit gles_slot<decltype(glBindBuffer)> gles{"glBindBuffer", silent};
  context_state& state = *current_state;
  GLuint& bound = target == GL_ARRAY_BUFFER ? state.gles_array_buffer : state.gles_element_buffer;
  if (bound != buffer) gles(target, bound = buffer);
}

void fill_buffer(GLenum target, std::uintptr_t offset, std::span<const std::byte> bytes) {
  static constinit gles_slot<decltype(glBufferSubData)> gles{"glBufferSubData", silent};
  gles(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

// None if GLES gives no buffer.
std::shared_ptr<gles_buffer_chunk> new_chunk(GLenum target, std::size_t capacity, attribute_mask arrays = 0) {
  static constinit gles_slot<decltype(glGenBuffers)> gen{"glGenBuffers", silent};
  static constinit gles_slot<decltype(glBufferData)> reserve{"glBufferData", silent};
  auto chunk = std::make_shared<gles_buffer_chunk>();
  gen(1, &chunk->name);
  if (chunk->name == 0) return nullptr;
  chunk->capacity = capacity;
  chunk->arrays = arrays;
  std::size_t bytes = capacity;
  if (target == GL_ARRAY_BUFFER) {
    bytes = 0;
    for_each_bit(arrays, [&](int attribute) {
      chunk->offsets[attribute] = bytes;
      bytes += capacity * sizeof(vec4);
    });
  }
  bind_buffer(target, chunk->name);
  reserve(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
  return chunk;
}

// Gives room for `count` vertices of these arrays, and the first of them.
std::shared_ptr<gles_buffer_chunk> vertex_room(attribute_mask arrays, std::size_t count, std::size_t& first) {
  if (count > chunk_vertices) {
    first = 0;
    auto chunk = new_chunk(GL_ARRAY_BUFFER, count, arrays);
    if (chunk) chunk->used = count;
    return chunk;
  }
  auto& open = current_state->open_vertex_chunks;
  auto found = std::find_if(open.begin(), open.end(), [&](const auto& chunk) { return chunk->arrays == arrays; });
  if (found == open.end() || (*found)->capacity - (*found)->used < count) {
    auto chunk = new_chunk(GL_ARRAY_BUFFER, chunk_vertices, arrays);
    if (!chunk) return nullptr;
    found = found == open.end() ? open.insert(open.end(), std::move(chunk)) : (*found = std::move(chunk), found);
  }
  first = (*found)->used;
  (*found)->used += count;
  return *found;
}

std::shared_ptr<gles_buffer_chunk> index_room(std::size_t bytes, std::size_t& offset) {
  const std::size_t room = (bytes + index_alignment - 1) / index_alignment * index_alignment;
  if (room > index_chunk_bytes) {
    offset = 0;
    return new_chunk(GL_ELEMENT_ARRAY_BUFFER, room);
  }
  std::shared_ptr<gles_buffer_chunk>& open = current_state->open_index_chunk;
  if (!open || open->capacity - open->used < room) open = new_chunk(GL_ELEMENT_ARRAY_BUFFER, index_chunk_bytes);
  if (!open) return nullptr;
  offset = open->used;
  open->used += room;
  return open;
}

// Sets the arrays of the hooks to the chunk's, unless they are already.
void send_chunk_arrays(const gles_buffer_chunk& chunk) {
  context_state& state = *current_state;
  if (state.arrays_sent_for == &chunk && state.current_program == 0) return;
  vertex_source& source = state.draw_source;
  source.arrays_on = chunk.arrays;
  for_each_bit(chunk.arrays, [&](int attribute) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GLES takes the offset in the place of a pointer
    const auto* offset = reinterpret_cast<const void*>(chunk.offsets[attribute]);
    source.arrays[attribute] = {4, GL_FLOAT, sizeof(vec4), false, offset, nullptr, chunk.name};
  });
  send_arrays(source);
  // The hooks take addresses; these are offsets into the chunk.
  for_each_bit(chunk.arrays & builtin_attributes,
               [&](int attribute) { state.fpe_client.arrays[attribute].gles_buffer = chunk.name; });
  state.arrays_sent_for = &chunk;
}

}  // namespace

gles_buffer_chunk::~gles_buffer_chunk() {
  static constinit gles_slot<decltype(glDeleteBuffers)> gles{"glDeleteBuffers", silent};
  if (current_state != nullptr && current_state->arrays_sent_for == this) {
    current_state->arrays_sent_for = nullptr;
    current_state->attributes_fed_for = nullptr;
  }
  if (name == 0) return;
  gles(1, &name);
  // GLES binds nothing in place of a deleted buffer, and nor does the record of what it binds.
  if (current_state == nullptr) return;
  for (GLuint* bound : {&current_state->gles_array_buffer, &current_state->gles_element_buffer}) {
    if (*bound == name) *bound = 0;
  }
  for (vertex_attrib& sent : current_state->gles_attribs) {
    if (sent.array.gles_buffer == name) sent.array = {};
  }
}

void draw_list_settle(draw_list& block) {
  const block_geometry& geometry = block.geometry;
  block.mesh.reset();
  const bool keeps_material = (geometry.arrays & attribute_bit(attribute_material)) != 0;  // drawn under its own key
  if (on_gles1() || geometry.vertex_count == 0 || geometry.begin_mode == no_primitive ||
      geometry.vertex_count > max_indexed_vertices || has_inherited(geometry) || keeps_material) {
    return;
  }
  std::vector<GLuint>& indices = current_state->wide_indices;
  const std::optional<GLenum> mode = converted_primitive(geometry, indices);
  if (!mode) return;

  auto mesh = std::make_unique<gles_mesh>();
  mesh->mode = *mode;
  // GLES draws a few vertices in their order for less than it takes to read indices, so a small mesh, quads say,
  // is kept in the order that its indices give.
  const bool in_drawing_order = !indices.empty() && indices.size() <= chunk_vertices;
  const std::size_t count = in_drawing_order ? indices.size() : static_cast<std::size_t>(geometry.vertex_count);
  std::size_t first = 0;
  mesh->vertex_chunk = vertex_room(geometry.arrays, count, first);
  if (!mesh->vertex_chunk) return;
  const gles_buffer_chunk& chunk = *mesh->vertex_chunk;
  bind_buffer(GL_ARRAY_BUFFER, chunk.name);
  std::vector<vec4> ordered;
  for_each_bit(geometry.arrays, [&](int attribute) {
    const vec4* given = geometry.array(attribute);
    if (in_drawing_order) {
      ordered.resize(count);
      std::transform(indices.begin(), indices.end(), ordered.begin(), [&](GLuint index) { return given[index]; });
    }
    const std::span vertices{in_drawing_order ? ordered.data() : given, count};
    fill_buffer(GL_ARRAY_BUFFER, chunk.offsets[attribute] + first * sizeof(vec4), std::as_bytes(vertices));
  });
  mesh->first = static_cast<int>(first);
  mesh->count = static_cast<int>(count);
  if (!in_drawing_order && !indices.empty()) {
    std::vector<GLushort> short_indices(indices.size());
    std::transform(indices.begin(), indices.end(), short_indices.begin(),
                   [first](GLuint index) { return static_cast<GLushort>(first + index); });
    const auto bytes = std::as_bytes(std::span{short_indices});
    mesh->index_chunk = index_room(bytes.size(), mesh->index_offset);
    if (!mesh->index_chunk) return;
    mesh->index_buffer = mesh->index_chunk->name;
    bind_buffer(GL_ELEMENT_ARRAY_BUFFER, mesh->index_buffer);
    fill_buffer(GL_ELEMENT_ARRAY_BUFFER, mesh->index_offset, bytes);
    mesh->count = static_cast<int>(short_indices.size());
  }
  block.mesh = std::move(mesh);
}

bool draw_settled(const gles_mesh& mesh) {
  const context_state& state = *current_state;
  const bool outlined = state.polygon_mode != 0 && mode_family(mesh.mode) == primitive_family::polygons;
  const bool stippled = state.enable_flags.line_stipple && mode_family(mesh.mode) == primitive_family::lines;
  const bool has_positions = (mesh.vertex_chunk->arrays & attribute_bit(attribute_vertex)) != 0;
  if (state.render_mode == GL_SELECT || outlined || stippled || !has_positions) return false;

  if (state.raster_dirty) raster_flush();
  realize_textures_for_draw();
  send_chunk_arrays(*mesh.vertex_chunk);
  if (mesh.index_buffer == 0) {
    fpe_draw_arrays(mesh.mode, mesh.first, mesh.count);
  } else {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const auto* offset = reinterpret_cast<const void*>(mesh.index_offset);
    fpe_draw_buffer_elements(mesh.mode, mesh.count, GL_UNSIGNED_SHORT, offset, mesh.index_buffer);
  }
  return true;
}

}  // namespace tarno
