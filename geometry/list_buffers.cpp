#include "geometry/list_buffers.h"

#include <functional>
#include <limits>
#include <span>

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

// Small meshes share chunks of these sizes. One larger than half a chunk has a buffer of its own, so that the meshes of
// a chunk that is less than half full always fit in a fresh one, beside the mesh that asked for room.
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
std::shared_ptr<gles_buffer_chunk> new_chunk(GLenum target, std::size_t capacity, bool shared,
                                             attribute_mask arrays = 0) {
  static constinit gles_slot<decltype(glGenBuffers)> gen{"glGenBuffers", silent};
  static constinit gles_slot<decltype(glBufferData)> reserve{"glBufferData", silent};
  auto chunk = std::make_shared<gles_buffer_chunk>();
  gen(1, &chunk->name);
  if (chunk->name == 0) return nullptr;
  chunk->target = target;
  chunk->capacity = capacity;
  chunk->shared = chunk->open = shared;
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

bool is_vertex_chunk(const gles_buffer_chunk& chunk) { return chunk.target == GL_ARRAY_BUFFER; }

std::size_t room_of(const gles_mesh& mesh, const gles_buffer_chunk& chunk) {
  return is_vertex_chunk(chunk) ? mesh.vertex_room : mesh.index_room;
}

std::size_t& place_of(gles_mesh& mesh, const gles_buffer_chunk& chunk) {
  return is_vertex_chunk(chunk) ? mesh.vertex_place : mesh.index_place;
}

bool is_sparse(const gles_buffer_chunk& chunk) { return chunk.shared && chunk.live * 2 < chunk.capacity; }

void hold_room(gles_buffer_chunk& chunk, gles_mesh& mesh) {
  place_of(mesh, chunk) = chunk.meshes.size();
  chunk.meshes.push_back(&mesh);
  chunk.live += room_of(mesh, chunk);
}

void give_room_back(gles_buffer_chunk& chunk, gles_mesh& mesh) {
  const std::size_t place = place_of(mesh, chunk);
  gles_mesh* last = chunk.meshes.back();
  chunk.meshes[place] = last;
  place_of(*last, chunk) = place;
  chunk.meshes.pop_back();
  chunk.live -= room_of(mesh, chunk);
  if (chunk.open && chunk.live == 0) chunk.used = 0;  // all of it is free again
  if (chunk.open || chunk.emptying || chunk.queued || !is_sparse(chunk) || current_state == nullptr) return;
  chunk.queued = true;
  current_state->sparse_chunks.push_back(chunk.weak_from_this());
}

// `order` is the converted primitive's indices, which a mesh in drawing order follows.
void upload_vertices(const gles_mesh& mesh, std::span<const GLuint> order) {
  const block_geometry& geometry = *mesh.geometry;
  const gles_buffer_chunk& chunk = *mesh.vertex_chunk;
  bind_buffer(GL_ARRAY_BUFFER, chunk.name);
  std::vector<vec4> ordered(mesh.in_drawing_order ? order.size() : 0);
  for_each_bit(geometry.arrays, [&](int attribute) {
    const vec4* given = geometry.array(attribute);
    if (mesh.in_drawing_order) {
      std::transform(order.begin(), order.end(), ordered.begin(), [&](GLuint index) { return given[index]; });
    }
    const std::span vertices{mesh.in_drawing_order ? ordered.data() : given, mesh.vertex_room};
    fill_buffer(GL_ARRAY_BUFFER, chunk.offsets[attribute] + mesh.first * sizeof(vec4), std::as_bytes(vertices));
  });
}

// The converted primitive's indices, to the mesh's first vertex in its chunk.
void upload_indices(const gles_mesh& mesh, std::span<const GLuint> converted) {
  std::vector<GLushort> indices(converted.size());
  std::transform(converted.begin(), converted.end(), indices.begin(),
                 [&](GLuint index) { return static_cast<GLushort>(mesh.first + index); });
  bind_buffer(GL_ELEMENT_ARRAY_BUFFER, mesh.index_buffer);
  fill_buffer(GL_ELEMENT_ARRAY_BUFFER, mesh.index_offset, std::as_bytes(std::span{indices}));
}

void empty_chunk(const std::shared_ptr<gles_buffer_chunk>& chunk);

// Room for `count` more in the open chunk of this kind, or in a fresh one that takes its place. The chunk that is
// replaced is emptied into the fresh one if less than half of it is held.
gles_buffer_chunk* open_room(std::shared_ptr<gles_buffer_chunk>& open, std::size_t count,
                             const std::function<std::shared_ptr<gles_buffer_chunk>()>& fresh) {
  if (open && open->capacity - open->used >= count) return open.get();
  std::shared_ptr<gles_buffer_chunk> chunk = fresh();
  if (!chunk) return nullptr;
  std::shared_ptr<gles_buffer_chunk> replaced = std::exchange(open, std::move(chunk));
  if (replaced) {
    replaced->open = false;
    if (is_sparse(*replaced)) empty_chunk(replaced);
  }
  return open.get();
}

bool take_vertex_room(gles_mesh& mesh) {
  const attribute_mask arrays = mesh.geometry->arrays;
  const std::size_t count = mesh.vertex_room;
  gles_buffer_chunk* chunk = nullptr;
  if (count > chunk_vertices / 2) {
    mesh.vertex_chunk = new_chunk(GL_ARRAY_BUFFER, count, false, arrays);
    chunk = mesh.vertex_chunk.get();
  } else {
    const auto fresh = [&] { return new_chunk(GL_ARRAY_BUFFER, chunk_vertices, true, arrays); };
    auto& open = current_state->open_vertex_chunks;
    auto found = std::find_if(open.begin(), open.end(), [&](const auto& kind) { return kind->arrays == arrays; });
    if (found != open.end()) {
      open_room(*found, count, fresh);  // the chunk of this kind stays in its place
    } else if (std::shared_ptr<gles_buffer_chunk> first_of_kind = fresh()) {
      found = open.insert(open.end(), std::move(first_of_kind));
    }
    if (found != open.end() && (*found)->capacity - (*found)->used >= count) {
      mesh.vertex_chunk = *found;
      chunk = found->get();
    }
  }
  if (chunk == nullptr) return false;
  mesh.first = static_cast<int>(chunk->used);
  chunk->used += count;
  hold_room(*chunk, mesh);
  return true;
}

bool take_index_room(gles_mesh& mesh) {
  gles_buffer_chunk* chunk = nullptr;
  if (mesh.index_room > index_chunk_bytes / 2) {
    mesh.index_chunk = new_chunk(GL_ELEMENT_ARRAY_BUFFER, mesh.index_room, false);
    chunk = mesh.index_chunk.get();
  } else {
    std::shared_ptr<gles_buffer_chunk>& open = current_state->open_index_chunk;
    chunk =
        open_room(open, mesh.index_room, [] { return new_chunk(GL_ELEMENT_ARRAY_BUFFER, index_chunk_bytes, true); });
    if (chunk != nullptr) mesh.index_chunk = open;
  }
  if (chunk == nullptr) return false;
  mesh.index_offset = chunk->used;
  mesh.index_buffer = chunk->name;
  chunk->used += mesh.index_room;
  hold_room(*chunk, mesh);
  return true;
}

// Uploads the mesh again into the open chunk of its kind; its indices follow its vertices.
bool move_mesh(gles_mesh& mesh, gles_buffer_chunk& from) {
  give_room_back(from, mesh);
  const bool vertices = is_vertex_chunk(from);
  if (!(vertices ? take_vertex_room(mesh) : take_index_room(mesh))) {
    hold_room(from, mesh);
    return false;
  }
  std::vector<GLuint> converted;
  if (mesh.in_drawing_order || mesh.index_chunk) converted_primitive(*mesh.geometry, converted);
  if (vertices) upload_vertices(mesh, converted);
  if (mesh.index_chunk) upload_indices(mesh, converted);
  return true;
}

// Moves every mesh out, so that the chunk goes with its last holder. The caller holds it until then.
void empty_chunk(const std::shared_ptr<gles_buffer_chunk>& chunk) {
  chunk->emptying = true;
  while (!chunk->meshes.empty() && move_mesh(*chunk->meshes.back(), *chunk)) {
  }
  chunk->emptying = false;
}

// Sets the arrays of the hooks to the chunk's, unless they are already.
void send_chunk_arrays(const gles_buffer_chunk& chunk) {
  if (kept_arrays_sent(&chunk)) return;
  vertex_source& source = current_state->draw_source;
  source.arrays_on = chunk.arrays;
  for_each_bit(chunk.arrays, [&](int attribute) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GLES takes the offset in the place of a pointer
    const auto* offset = reinterpret_cast<const void*>(chunk.offsets[attribute]);
    source.arrays[attribute] = {4, GL_FLOAT, sizeof(vec4), false, offset, nullptr, chunk.name};
  });
  send_kept_arrays(source, &chunk);
}

// Leaves GLES with nothing that names the buffer: once it is deleted, an array that still did would read from its
// offset as from an address.
void forget_buffer(context_state& state, GLuint name) {
  static constinit gles_slot<decltype(glDisableVertexAttribArray)> disable{"glDisableVertexAttribArray", silent};
  for (int location = 0; location < vertex_attrib_capacity; ++location) {
    vertex_attrib& sent = state.gles_attribs[location];
    if (sent.array.gles_buffer != name) continue;
    sent.array = {};
    if ((state.gles_attribs_on & 1U << location) == 0) continue;
    state.gles_attribs_on &= ~(1U << location);
    disable(static_cast<GLuint>(location));
    // The array may have left any current value behind.
    sent.current.fill(std::numeric_limits<float>::signaling_NaN());
  }
  for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
    if ((target == GL_ARRAY_BUFFER ? state.gles_array_buffer : state.gles_element_buffer) == name) {
      bind_buffer(target, 0);
    }
  }
}

}  // namespace

gles_buffer_chunk::~gles_buffer_chunk() {
  static constinit gles_slot<decltype(glDeleteBuffers)> gles{"glDeleteBuffers", silent};
  if (current_state != nullptr && current_state->arrays_sent_for == this) {
    current_state->arrays_sent_for = nullptr;
    current_state->attributes_fed_for = nullptr;
  }
  if (name == 0) return;
  if (current_state != nullptr) forget_buffer(*current_state, name);
  gles(1, &name);
}

gles_mesh::~gles_mesh() {
  if (vertex_chunk) give_room_back(*vertex_chunk, *this);
  if (index_chunk) give_room_back(*index_chunk, *this);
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
  mesh->geometry = &geometry;
  mesh->mode = *mode;
  // GLES draws a few vertices in their order for less than it takes to read indices, so a small mesh, quads say,
  // is kept in the order that its indices give.
  const std::size_t index_count = indices.size();
  mesh->in_drawing_order = index_count != 0 && index_count <= chunk_vertices;
  mesh->vertex_room = mesh->in_drawing_order ? index_count : static_cast<std::size_t>(geometry.vertex_count);
  mesh->count = static_cast<int>(mesh->vertex_room);
  if (!take_vertex_room(*mesh)) return;
  upload_vertices(*mesh, indices);
  if (index_count != 0 && !mesh->in_drawing_order) {
    mesh->index_room = (index_count * sizeof(GLushort) + index_alignment - 1) / index_alignment * index_alignment;
    if (!take_index_room(*mesh)) return;
    upload_indices(*mesh, indices);
    mesh->count = static_cast<int>(index_count);
  }
  block.mesh = std::move(mesh);
}

void draw_list_compact() {
  std::vector<std::weak_ptr<gles_buffer_chunk>>& sparse = current_state->sparse_chunks;
  while (!sparse.empty()) {
    const std::shared_ptr<gles_buffer_chunk> chunk = sparse.back().lock();
    sparse.pop_back();
    if (!chunk) continue;
    chunk->queued = false;
    if (!chunk->open && is_sparse(*chunk)) empty_chunk(chunk);
  }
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
