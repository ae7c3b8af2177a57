// glPixelTransfer, glPixelZoom and the pixel maps. Of the maps, only those of colour indices are kept.
#include "geometry/recording.h"
#include "textures/client_pixels.h"
#include "textures/raster.h"

namespace tarno {
namespace {

// Records the outcome of the call. Nothing for an unknown map, and for one that isn't kept.
std::optional<index_map> pixel_map_lookup(GLenum map) {
  // The range takes in maps that aren't kept, such as GL_PIXEL_MAP_S_TO_S, so setting one is
  // ignored without an error. That map lies between I_TO_I and I_TO_R, which is why I_TO_I has a
  // test of its own.
  set_error(map >= GL_PIXEL_MAP_I_TO_I && map <= GL_PIXEL_MAP_A_TO_A ? GL_NO_ERROR : GL_INVALID_ENUM);
  if (map == GL_PIXEL_MAP_I_TO_I) return map_i_to_i;
  if (map < GL_PIXEL_MAP_I_TO_R || map > GL_PIXEL_MAP_I_TO_A) return std::nullopt;
  // Needs the four colour enumerators of index_map to follow each other in GL's order:
  // GL_PIXEL_MAP_I_TO_B becomes map_i_to_r + 2.
  return static_cast<index_map>(map_i_to_r + (map - GL_PIXEL_MAP_I_TO_R));
}

std::array<std::uint8_t, pixel_map_capacity>& color_map(index_map map) {
  pixel_transfer_state& maps = *current_state;
  // The order has to follow index_map from map_i_to_r on. Callers deal with map_i_to_i beforehand,
  // as it has no place in this array.
  const std::array colors{&maps.pixel_map_i_to_r, &maps.pixel_map_i_to_g, &maps.pixel_map_i_to_b,
                          &maps.pixel_map_i_to_a};
  return *colors[map - map_i_to_r];
}

// A colour is the top byte of an integer entry.
template <class T>
constexpr int color_shift = 8 * (sizeof(T) - 1);

template <class T>
std::uint32_t index_from(T value) {
  // C++ leaves the direct conversion of a negative float to an unsigned type undefined. By way of
  // a signed integer, -1 becomes 0xFFFFFFFF, which the mask at lookup brings back into the map.
  return static_cast<std::uint32_t>(truncate_to<std::int64_t>(value));
}

template <class T>
std::uint8_t color_from(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return truncate_to<std::uint8_t>(value * 255);
  } else {
    // A GLushort of 0x80FF is shifted by 8 and a GLuint of 0x80FF0000 by 24; both store 0x80.
    return static_cast<std::uint8_t>(value >> color_shift<T>);
  }
}

template <class T>
T color_as(std::uint8_t color) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(color) / 255;
  } else {
    // The low bits are filled with zeros, so a stored 255 comes back as 0xFF00 in a GLushort.
    // Setting that value again gives the same 255.
    return static_cast<T>(T{color} << color_shift<T>);
  }
}

bool is_valid_map_size(GLenum map, GLsizei size) {
  const bool is_indexed = map >= GL_PIXEL_MAP_I_TO_I && map <= GL_PIXEL_MAP_I_TO_A;
  // Lookups by index mask with size - 1, so those maps accept 32 entries but not 33. The other
  // maps have no such limit.
  return size >= 1 && size <= pixel_map_capacity && (!is_indexed || std::has_single_bit(static_cast<unsigned>(size)));
}

// The entries pass through an array of their own type, since a pixel buffer may hold them at any offset.
template <class T>
void set_pixel_map(GLenum name, GLsizei size, const T* values) {
  flush_pending();
  // Tested before the lookup, so a bad size gives GL_INVALID_VALUE even when the map is unknown
  // too. The limit also keeps the entries within the local array.
  if (!is_valid_map_size(name, size)) return set_error(GL_INVALID_VALUE);
  const std::optional<index_map> map = pixel_map_lookup(name);
  const auto bytes = map ? bytes_to_unpack(values, sizeof(T) * size) : std::nullopt;
  if (!bytes || bytes->empty()) return;

  std::array<T, pixel_map_capacity> entries;
  std::memcpy(entries.data(), bytes->data(), bytes->size());
  if (*map == map_i_to_i) {
    // Stops at size, since the rest of the local array is uninitialised.
    std::transform(entries.begin(), entries.begin() + size, current_state->pixel_map_i_to_i.begin(), index_from<T>);
  } else {
    std::transform(entries.begin(), entries.begin() + size, color_map(*map).begin(), color_from<T>);
  }
  // Set once the entries are in place. Older entries beyond the new size stay in the array, but
  // the mask no longer reaches them.
  current_state->pixel_map_size[*map] = size;
}

template <class T>
void get_pixel_map(GLenum name, T* values) {
  const std::optional<index_map> map = pixel_map_lookup(name);
  if (!map) return;
  const int size = current_state->pixel_map_size[*map];
  const auto bytes = bytes_to_pack(values, sizeof(T) * size);
  if (!bytes || bytes->empty()) return;

  std::array<T, pixel_map_capacity> entries;
  for (int i = 0; i < size; ++i) {
    // Indices come back as plain numbers, while colours are spread over the range of the type: a
    // stored 128 reads as 0x8000 in a GLushort.
    entries[i] =
        *map == map_i_to_i ? static_cast<T>(current_state->pixel_map_i_to_i[i]) : color_as<T>(color_map(*map)[i]);
  }
  std::memcpy(bytes->data(), entries.data(), bytes->size());
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glPixelTransferf(GLenum pname, GLfloat param) {
  // The name goes along with the value, which alone wouldn't say what to set. Once the call is
  // done there, the state must stay untouched.
  if (record_raster_op(raster_operation::pixel_transfer, {param}, pname)) return;
  pixel_transfer_state& transfer = *current_state;
  switch (pname) {
    case GL_MAP_COLOR: transfer.map_color = param != 0; break;
    // Kept without a range check; shift_index in pixel_convert.cpp handles shifts of 32 and
    // beyond.
    case GL_INDEX_SHIFT: transfer.index_shift = truncate_to(param); break;
    case GL_INDEX_OFFSET: transfer.index_offset = truncate_to(param); break;
    case GL_RED_SCALE: transfer.pixel_scale[0] = param; break;
    case GL_GREEN_SCALE: transfer.pixel_scale[1] = param; break;
    case GL_BLUE_SCALE: transfer.pixel_scale[2] = param; break;
    case GL_ALPHA_SCALE: transfer.pixel_scale[3] = param; break;
    case GL_RED_BIAS: transfer.pixel_bias[0] = param; break;
    case GL_GREEN_BIAS: transfer.pixel_bias[1] = param; break;
    case GL_BLUE_BIAS: transfer.pixel_bias[2] = param; break;
    case GL_ALPHA_BIAS: transfer.pixel_bias[3] = param; break;
    default: break;
  }
}

extern "C" void glPixelZoom(GLfloat xfactor, GLfloat yfactor) {
  if (record_raster_op(raster_operation::pixel_zoom, {xfactor, yfactor})) return;
  current_state->pixel_zoom = {xfactor, yfactor};
}

// The pointer type selects the conversion: float colours count from 0 to 1, integer colours over
// the full range of their type.
extern "C" void glPixelMapfv(GLenum map, GLsizei size, const GLfloat* values) { set_pixel_map(map, size, values); }
extern "C" void glPixelMapuiv(GLenum map, GLsizei size, const GLuint* values) { set_pixel_map(map, size, values); }
extern "C" void glPixelMapusv(GLenum map, GLsizei size, const GLushort* values) { set_pixel_map(map, size, values); }

extern "C" void glGetPixelMapfv(GLenum map, GLfloat* values) { get_pixel_map(map, values); }
extern "C" void glGetPixelMapuiv(GLenum map, GLuint* values) { get_pixel_map(map, values); }
extern "C" void glGetPixelMapusv(GLenum map, GLushort* values) { get_pixel_map(map, values); }
