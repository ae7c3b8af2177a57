// Strips of three to five vertices, as a game's renderer of its time sends its world: positions, two sets of texture
// coordinates and colours in client arrays, the first texture modulated and the second added, blended and alpha-tested,
// with a change of state between groups of strips.
#include "bench/strip_workloads.h"

#include <vector>

#include "bench/models.h"

namespace tarno {
namespace {

// The frame holds cells of 5 x 5 pixels, with room for the longest strip in each. More strips than cells draw over
// the same cells again.
constexpr int cell_size = 5;
constexpr int cell_columns = frame_width / cell_size;
constexpr int cell_count = cell_columns * (frame_height / cell_size);
constexpr int longest_strip = 5;
constexpr int strips_in_group = 50;
constexpr int texture_size = 4;

constexpr int strip_length(int strip) { return 3 + strip % 3; }
constexpr int first_vertex(int strip) { return strip % cell_count * longest_strip; }

struct strip_arrays {
  std::vector<vec3> positions;
  std::vector<std::array<float, 2>> texcoords;
  std::vector<std::array<float, 2>> lightmap_coords;
  std::vector<std::array<GLubyte, 4>> colors;
};

// Each strip samples one texel of either texture, so that no rounding can move a texel edge.
strip_arrays make_cells() {
  strip_arrays arrays;
  const auto texel_center = [](int index) { return (static_cast<float>(index % texture_size) + 0.5F) / texture_size; };
  for (int cell = 0; cell < cell_count; ++cell) {
    const auto x = static_cast<float>(cell % cell_columns * cell_size);
    const auto y = static_cast<float>(cell / cell_columns * cell_size);  // NOLINT(*-integer-division)
    // A tenth of the cells are almost transparent, and the alpha test drops them.
    const auto alpha = static_cast<GLubyte>(cell % 10 == 0 ? 20 : 200);
    for (int k = 0; k < longest_strip; ++k) {
      arrays.positions.push_back({x + static_cast<float>(k - k % 2), y + static_cast<float>(k % 2 * 4), -10});
      arrays.texcoords.push_back({texel_center(cell), texel_center(cell / 4)});
      arrays.lightmap_coords.push_back({texel_center(cell / 16), texel_center(cell / 64)});
      arrays.colors.push_back({static_cast<GLubyte>(80 + 40 * k), static_cast<GLubyte>(255 - 30 * k),
                               static_cast<GLubyte>(cell % 256), alpha});
    }
  }
  return arrays;
}

void use_strip_arrays(const strip_arrays& arrays) {
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, arrays.positions.data());
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, arrays.colors.data());
  for (const auto& [unit, coordinates] :
       {std::pair{GL_TEXTURE0, &arrays.texcoords}, {GL_TEXTURE1, &arrays.lightmap_coords}}) {
    glClientActiveTexture(unit);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, coordinates->data());
  }
  glClientActiveTexture(GL_TEXTURE0);
}

struct strip_textures {
  std::array<GLuint, 2> surfaces{};
  GLuint lightmap = 0;
};

GLuint new_texture() {
  bind_test_texture(texture_size);
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  return static_cast<GLuint>(name);
}

// The surface texture is modulated by the vertex colour, the light map added to that.
strip_textures set_up_strip_state() {
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(pixel_projection.data());
  glMatrixMode(GL_MODELVIEW);

  strip_textures textures;
  glActiveTexture(GL_TEXTURE1);
  glEnable(GL_TEXTURE_2D);
  textures.lightmap = new_texture();
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
  for (GLuint& surface : textures.surfaces) surface = new_texture();
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  return textures;
}

// Each group has its surface, and every other pair of groups a stricter alpha test.
void set_group_state(const strip_textures& textures, int group) {
  glBindTexture(GL_TEXTURE_2D, textures.surfaces[group % 2]);
  glAlphaFunc(GL_GREATER, group / 2 % 2 == 0 ? 0.25F : 0.5F);
}

template <class DrawGroup>
void draw_groups(const strip_textures& textures, int strips, DrawGroup draw_group) {
  glClear(GL_COLOR_BUFFER_BIT);
  for (int first = 0, group = 0; first < strips; first += strips_in_group, ++group) {
    set_group_state(textures, group);
    draw_group(first, std::min(first + strips_in_group, strips));
  }
}

// The triangles of each group's strips, one group after another, and where each group starts.
struct strip_triangles {
  std::vector<GLuint> indices;
  std::vector<std::size_t> group_starts{0};
};

strip_triangles triangles_of(int strips) {
  strip_triangles triangles;
  for (int strip = 0; strip < strips; ++strip) {
    const auto first = static_cast<GLuint>(first_vertex(strip));
    for (GLuint k = 0; k + 2 < static_cast<GLuint>(strip_length(strip)); ++k) {
      const GLuint odd = k % 2;
      triangles.indices.insert(triangles.indices.end(), {first + k + odd, first + k + 1 - odd, first + k + 2});
    }
    if ((strip + 1) % strips_in_group == 0 || strip + 1 == strips) {
      triangles.group_starts.push_back(triangles.indices.size());
    }
  }
  return triangles;
}

}  // namespace

frame element_strips(int strips) {
  const strip_textures textures = set_up_strip_state();
  return {[textures, strips, arrays = make_cells()] {
    use_strip_arrays(arrays);
    draw_groups(textures, strips, [](int first, int end) {
      for (int strip = first; strip < end; ++strip) {
        glBegin(GL_TRIANGLE_STRIP);
        for (int k = 0; k < strip_length(strip); ++k) glArrayElement(first_vertex(strip) + k);
        glEnd();
      }
    });
  }};
}

frame locked_strips(int strips) {
  const strip_textures textures = set_up_strip_state();
  return {[textures, strips, arrays = make_cells(), triangles = triangles_of(strips)] {
    use_strip_arrays(arrays);
    glLockArraysEXT(0, static_cast<GLsizei>(arrays.positions.size()));
    int group = 0;
    draw_groups(textures, strips, [&](int /*first*/, int /*end*/) {
      const std::size_t start = triangles.group_starts[group];
      const auto count = static_cast<GLsizei>(triangles.group_starts[++group] - start);
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, &triangles.indices[start]);
    });
    glUnlockArraysEXT();
  }};
}

namespace {

// Each surface is a grid of 2 x 2 to 6 x 10 vertices in a cell of its own, in rows that fill the frame.
constexpr int surface_cell = 12;
constexpr int surface_columns = frame_width / surface_cell;
constexpr int passes = 3;

struct surface {
  int columns;
  int rows;
  int first;  // of its vertices in the frame's
  std::size_t first_index;
  std::size_t index_count;
};

// What the game keeps for each surface and works out for each pass: in the frame it is copied into the arrays.
struct pass_arrays {
  std::vector<vec4> positions;  // x, y, z and a word of padding, as the engine stores them
  std::array<std::vector<std::array<GLubyte, 4>>, passes> colors;
  std::array<std::vector<std::array<float, 2>>, passes> texcoords;
  std::array<std::vector<std::array<float, 2>>, passes> lightmap_coords;
  std::vector<GLuint> indices;  // of each surface from its first vertex
  std::vector<surface> surfaces;
  int largest = 0;
};

pass_arrays make_surfaces(int count) {
  pass_arrays arrays;
  const auto texel_center = [](int index) { return (static_cast<float>(index % texture_size) + 0.5F) / texture_size; };
  for (int s = 0; s < count; ++s) {
    const surface placed{2 + s % 5, 2 + s / 5 % 9, static_cast<int>(arrays.positions.size()), arrays.indices.size(), 0};
    const auto x = static_cast<float>(s % surface_columns * surface_cell + 1);
    const auto y = static_cast<float>(s / surface_columns % (frame_height / surface_cell) * surface_cell + 1);
    const float step_x = 10.0F / static_cast<float>(placed.columns - 1);
    const float step_y = 10.0F / static_cast<float>(placed.rows - 1);
    for (int row = 0; row < placed.rows; ++row) {
      for (int column = 0; column < placed.columns; ++column) {
        arrays.positions.push_back(
            {x + step_x * static_cast<float>(column), y + step_y * static_cast<float>(row), -10, 0});
        const int k = row * placed.columns + column;
        for (int pass = 0; pass < passes; ++pass) {
          arrays.colors[pass].push_back(
              {static_cast<GLubyte>(90 + 50 * pass + 3 * k), static_cast<GLubyte>(200 - 7 * k),
               static_cast<GLubyte>((s * 37 + pass * 80) % 256), static_cast<GLubyte>(pass == 2 ? 128 : 255)});
          arrays.texcoords[pass].push_back({texel_center(s + pass), texel_center(s / 4 + pass)});
          arrays.lightmap_coords[pass].push_back({texel_center(s / 16 + pass), texel_center(s / 64)});
        }
      }
    }
    for (int row = 0; row + 1 < placed.rows; ++row) {
      for (int column = 0; column + 1 < placed.columns; ++column) {
        const auto corner = static_cast<GLuint>(row * placed.columns + column);
        const auto above = corner + static_cast<GLuint>(placed.columns);
        arrays.indices.insert(arrays.indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
      }
    }
    arrays.largest = std::max(arrays.largest, placed.columns * placed.rows);
    arrays.surfaces.push_back(placed);
    arrays.surfaces.back().index_count = arrays.indices.size() - placed.first_index;
  }
  return arrays;
}

// The arrays that the engine fills for each surface and pass, at the same addresses every time.
struct tess_arrays {
  std::vector<vec4> positions;
  std::vector<std::array<GLubyte, 4>> colors;
  std::vector<std::array<float, 2>> texcoords;
  std::vector<std::array<float, 2>> lightmap_coords;
};

// The first pass is opaque, the second multiplies what is there, the third is blended by its alpha.
void set_pass_state(const strip_textures& textures, int pass) {
  glBindTexture(GL_TEXTURE_2D, textures.surfaces[pass % 2]);
  if (pass == 0) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  if (pass == 1) return glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void draw_passes(const pass_arrays& arrays, tess_arrays& tess, const strip_textures& textures) {
  glClear(GL_COLOR_BUFFER_BIT);
  for (const surface& drawn : arrays.surfaces) {
    const std::size_t vertices = static_cast<std::size_t>(drawn.columns) * static_cast<std::size_t>(drawn.rows);
    const auto from = static_cast<std::ptrdiff_t>(drawn.first);
    std::copy_n(arrays.positions.begin() + from, vertices, tess.positions.begin());
    glDisableClientState(GL_COLOR_ARRAY);
    for (const GLenum unit : {GL_TEXTURE0, GL_TEXTURE1}) {
      glClientActiveTexture(unit);
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    glVertexPointer(3, GL_FLOAT, sizeof(vec4), tess.positions.data());
    glLockArraysEXT(0, static_cast<GLsizei>(vertices));
    for (int pass = 0; pass < passes; ++pass) {
      std::copy_n(arrays.colors[pass].begin() + from, vertices, tess.colors.begin());
      std::copy_n(arrays.texcoords[pass].begin() + from, vertices, tess.texcoords.begin());
      std::copy_n(arrays.lightmap_coords[pass].begin() + from, vertices, tess.lightmap_coords.begin());
      set_pass_state(textures, pass);
      glEnableClientState(GL_COLOR_ARRAY);
      glColorPointer(4, GL_UNSIGNED_BYTE, 0, tess.colors.data());
      for (const auto& [unit, coordinates] :
           {std::pair{GL_TEXTURE0, &tess.texcoords}, {GL_TEXTURE1, &tess.lightmap_coords}}) {
        glClientActiveTexture(unit);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, coordinates->data());
      }
      glClientActiveTexture(GL_TEXTURE0);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(drawn.index_count), GL_UNSIGNED_INT,
                     &arrays.indices[drawn.first_index]);
    }
    glUnlockArraysEXT();
  }
}

}  // namespace

frame locked_passes(int surfaces) {
  const strip_textures textures = set_up_strip_state();
  glDisable(GL_ALPHA_TEST);
  pass_arrays arrays = make_surfaces(surfaces);
  const auto largest = static_cast<std::size_t>(arrays.largest);
  tess_arrays tess{std::vector<vec4>(largest), std::vector<std::array<GLubyte, 4>>(largest),
                   std::vector<std::array<float, 2>>(largest), std::vector<std::array<float, 2>>(largest)};
  glEnableClientState(GL_VERTEX_ARRAY);
  return {[textures, arrays = std::move(arrays), tess = std::move(tess)]() mutable {
    draw_passes(arrays, tess, textures);
  }};
}

}  // namespace tarno
