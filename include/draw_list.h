// Recorded work: glBegin/glEnd blocks that wait to be drawn, display lists and batches.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "basic_types.h"
#include "raster_state.h"
#include "vertex_state.h"

namespace tarno {

// A recorded GL call. It owns whatever its pointer argument points to.
struct packed_call {
  union slot {
    GLint i;
    GLfloat f;
    GLboolean b;
    const void* pointer;
  };

  int format = 0;
  void (*entry)(const packed_call&) = nullptr;  // calls the recording entry point with the arguments
  std::array<slot, 9> arguments{};
  std::shared_ptr<const void> data{};
};

// What a block can hold, in the order in which it is replayed. A block is filled in this order too: what comes out of
// turn starts a new block.
enum draw_stage : int {
  stage_empty,
  stage_push_attrib,
  stage_pop_attrib,
  stage_calls,
  stage_name,
  stage_fog,
  stage_point_param,
  stage_matrix,
  stage_active_texture,
  stage_bind_texture,
  stage_raster,
  stage_bitmaps,
  stage_material,
  stage_color_material,
  stage_light,
  stage_light_model,
  stage_line_stipple,
  stage_texenv,
  stage_texgen,
  stage_polygon_mode,
  stage_vertices,
  stage_ended,
  stage_finished,
};

enum class name_operation { init = 1, pop, push, load };
// Translations and scalings are kept apart from other products: they leave some columns as they are.
enum class matrix_operation { load = 1, multiply, translate, scale };
enum class raster_operation { raster_pos = 1, window_pos, pixel_zoom, pixel_transfer, draw_pixels };

// A material, light, texture environment or texture generation parameter.
struct recorded_parameter {
  GLenum selector = 0;  // the face, light, target or coordinate
  GLenum pname = 0;
  vec4 values{};
};

// One entry for each selector and name, in the order of their latest recording.
using parameter_map = std::vector<recorded_parameter>;

// The state changes that go before a block's geometry. A field counts only if its stage is in `stages`.
struct recorded_state {
  std::uint32_t stages = 0;  // one bit for each draw_stage

  GLbitfield push_attrib_mask = 0;
  std::vector<packed_call> calls{};
  name_operation name_op = name_operation::init;
  GLuint name_value = 0;
  GLenum fog_pname = 0;
  vec4 fog_values{};
  vec3 point_values{};  // the distance attenuation
  matrix_operation matrix_op = matrix_operation::load;
  mat4 matrix = identity_matrix;
  GLuint active_unit = 0;
  GLenum bind_target = GL_TEXTURE_2D;
  GLuint bind_texture = 0;
  raster_operation raster_op = raster_operation::raster_pos;
  GLenum raster_pname = 0;  // of a pixel transfer
  vec3 raster_values{};
  std::shared_ptr<const raster_node> draw_pixels{};
  bitmap_list bitmaps{};
  parameter_map material_map{};
  GLenum color_material_face = 0;
  GLenum color_material_mode = 0;
  parameter_map light_map{};
  GLenum light_model_pname = GL_LIGHT_MODEL_AMBIENT;
  vec4 light_model_value{};
  GLint stipple_factor = 0;
  GLushort stipple_pattern = 0;
  parameter_map texenv_map{};
  parameter_map texgen_map{};
  GLenum polygon_mode = 0;
};

// The begin_mode of a block that has seen no glBegin.
inline constexpr GLenum no_primitive = ~GLenum{0};

// A stretch of a merged block, as the application gave it. Polygon modes need the original outlines.
struct primitive_run {
  GLenum mode = no_primitive;
  int count = 0;
};

// The material parameter that a block keeps for each vertex, in attribute_material.
struct ridden_material {
  GLenum face = 0;
  GLenum pname = 0;

  bool operator==(const ridden_material&) const = default;
};

struct block_geometry {
  GLenum begin_mode = no_primitive;
  int vertex_count = 0;
  attribute_mask arrays = 0;  // the attributes that are given for each vertex
  std::shared_ptr<vertex_store> store{};
  int store_offset = 0;
  std::vector<GLushort> elements{};   // the application's indices; none: the vertices in their order
  std::vector<primitive_run> runs{};  // none: all of the block is one run of begin_mode

  // What finishing makes of a merged block: independent primitives, for one draw call.
  GLenum mode = no_primitive;
  std::vector<GLushort> indices{};

  // The current attributes that the block sets. They reach the context after the block is drawn.
  attribute_mask given = 0;
  std::array<vec4, stored_attribute_count> last{};
  ridden_material material{};  // of attribute_material, while it is given

  // For each array, the vertices that came before the attribute was first given. They take the value that is current
  // when the block is drawn, which recording cannot know.
  std::array<int, stored_attribute_count> inherited{};

  vec4* array(int attribute) const { return store->arrays[attribute].get() + store_offset; }
};

struct gles_mesh;

// A buffer of GLES that holds the geometry of many kept blocks. Blocks with the same arrays share its vertex numbers,
// each array in a stretch of its own, so that drawing one after another sets no array.
struct gles_buffer_chunk : std::enable_shared_from_this<gles_buffer_chunk> {
  gles_buffer_chunk() = default;
  gles_buffer_chunk(const gles_buffer_chunk&) = delete;
  gles_buffer_chunk& operator=(const gles_buffer_chunk&) = delete;
  ~gles_buffer_chunk();  // deletes the buffer on GLES

  GLenum target = GL_ARRAY_BUFFER;  // or GL_ELEMENT_ARRAY_BUFFER for indices
  GLuint name = 0;
  std::size_t capacity = 0;  // in bytes, or for vertices in vertices
  std::size_t used = 0;      // room up to here has been given away
  std::size_t live = 0;      // of that, the room that meshes still hold
  bool shared = false;       // by many meshes, and not a mesh's own
  bool open = false;         // the next meshes of its kind go here
  bool emptying = false;     // its meshes are being moved out
  bool queued = false;       // among the sparse chunks
  attribute_mask arrays = 0;
  std::array<std::uintptr_t, attribute_count> offsets{};  // of each array
  std::vector<gles_mesh*> meshes{};                       // that hold room here, so that they can be moved
};

// The geometry of a block that a display list keeps, handed to GLES once: the converted primitive, its indices and the
// vertices. It gives its room back when it goes.
struct gles_mesh {
  gles_mesh() = default;
  gles_mesh(const gles_mesh&) = delete;
  gles_mesh& operator=(const gles_mesh&) = delete;
  ~gles_mesh();

  const block_geometry* geometry = nullptr;  // of the block that holds the mesh, to upload it again elsewhere
  std::shared_ptr<gles_buffer_chunk> vertex_chunk{};
  std::shared_ptr<gles_buffer_chunk> index_chunk{};  // none: the vertices in their order
  std::size_t vertex_place = 0;                      // in the chunks' lists of meshes
  std::size_t index_place = 0;
  std::size_t index_room = 0;  // bytes taken in the index chunk
  GLuint index_buffer = 0;     // the name of that
  std::size_t index_offset = 0;
  int first = 0;  // vertex in the chunk
  GLenum mode = GL_POINTS;
  int count = 0;                  // of indices, or of vertices
  std::size_t vertex_room = 0;    // vertices taken in the vertex chunk
  bool in_drawing_order = false;  // the vertices as the indices give them, drawn without indices
};

// One block of a chain. The first block owns the chain and stands for it.
struct draw_list {
  draw_list() = default;
  draw_list(const draw_list&) = delete;
  draw_list& operator=(const draw_list&) = delete;
  ~draw_list() {
    while (next) next = std::move(next->next);  // a long chain must not recurse
  }

  draw_stage stage = stage_empty;
  int begin_vertex = 0;               // the first vertex since glBegin
  int room = 0;                       // while there are fewer vertices than this, adding one needs no preparation
  GLenum joined_mode = no_primitive;  // while a primitive that joined the block is open, the block's own begin_mode
  block_geometry geometry{};
  recorded_state state{};
  std::unique_ptr<gles_mesh> mesh{};  // once a display list keeps the block; never copied with it
  int calls = 0;                      // of the display list that the block begins
  draw_list* prev = nullptr;
  std::unique_ptr<draw_list> next{};
};

// What the batch has recorded so far, so that a call that repeats it can be dropped.
struct batch_tracking_record {
  bool stale = false;  // the batch holds calls whose effects are not followed, such as a glPopAttrib
  bool active_texture_set = false;
  GLenum tracked_active_texture = 0;
  std::array<GLuint, texture_unit_capacity> tracked_texture{};
  std::array<GLenum, texture_unit_capacity> tracked_target{};              // 0: no binding is recorded
  std::array<std::optional<bool>, 4 + texture_unit_capacity> cap_state{};  // none: as at the start of the batch
};

// Where calls go now. Internal work sets all of it aside: see recording_pause. With the pointer last, that copy is of
// whole words.
struct recording_mode {
  bool compiling = false;
  bool list_pending = false;  // an ended glBegin/glEnd block waits for more of its kind
  bool inside_begin = false;
  bool batch_active = false;
  bool recording_paused = false;
  draw_list* active_list = nullptr;  // the last block of active_chain
};

struct recording_state : recording_mode {
  std::unique_ptr<draw_list> active_chain{};
  int active_length = 0;
  batch_tracking_record batch_tracking{};

  // Released blocks keep their memory for the next ones.
  std::unique_ptr<draw_list> spare_blocks{};
  std::size_t spare_bytes = 0;

  GLuint list_base = 0;
  GLuint list_name = 0;
  GLenum list_mode = 0;
  GLuint list_counter = 0;
  int_map<std::unique_ptr<draw_list>> display_list_map{};  // null: the name is taken but has no list yet

  // Where the geometry of the next kept blocks goes.
  std::vector<std::shared_ptr<gles_buffer_chunk>> open_vertex_chunks{};  // one for each combination of arrays
  std::shared_ptr<gles_buffer_chunk> open_index_chunk{};
  std::vector<std::weak_ptr<gles_buffer_chunk>> sparse_chunks{};  // less than half full, to be emptied into open ones
};

// Working memory of the draws. It only grows, so that a warm draw allocates nothing.
struct draw_scratch {
  vertex_source draw_source{};
  std::vector<GLushort> quad_indices{};
  std::vector<GLuint> wide_elements{};  // the application's indices, widened and then rebased
  std::vector<GLushort> short_elements{};
  std::vector<GLuint> wide_indices{};  // generated indices, and the same as GLES gets them
  std::vector<GLushort> short_indices{};
  std::array<std::vector<std::byte>, attribute_count> gathered{};
  std::vector<std::byte> gathering{};
  std::array<std::vector<vec4>, texture_unit_capacity> texcoord_scratch{};
  std::vector<vec4> stipple_vertices{};
  std::vector<vec4> stipple_texcoords{};
  std::vector<vec4> summed_colors{};
};

}  // namespace tarno
