/*
 * Turns the pointer an application passes into a checked view of memory, and keeps the pixel-store
 * state that shapes it. An image is first measured under the pack or unpack state, then its byte
 * count is checked against the bound pixel buffer, and only then is the view built. glPixelStorei
 * writes the same state, so a change applies from the next measurement on and leaves existing
 * views as they are.
 */
#include "textures/client_pixels.h"

#include <utility>

#include "backend/gles_slot.h"
#include "context_state.h"
#include "geometry/buffers.h"

namespace tarno {
namespace {

// The pointer itself, or with a pixel buffer the place in it that the pointer is the offset of.
template <class Void>
std::optional<Void*> locate(Void* pointer, std::size_t size, const buffer_object* buffer) {
  // The optional tells failure from a null pointer: a null that the application passed comes back
  // as a value, and the callers go on with it.
  if (buffer == nullptr) return pointer;
  const auto offset = reinterpret_cast<std::uintptr_t>(pointer);
  // The size counts from the pointer, skipped rows and pixels included, so this one test covers
  // the whole range that the view can reach.
  if (buffer->mapped || !buffer->holds(offset, size)) return fail(GL_INVALID_OPERATION, std::nullopt);
  return buffer->data.get() + offset;
}

const buffer_object* unpack_buffer() { return current_state->current_vao->pixel_unpack_buffer; }

// What is read back into it may be drawn as vertices next.
const buffer_object* pack_buffer() {
  // This runs before locate checks the range, so the buffer is reported as changing even when the
  // read-back is then refused. The report also precedes the write itself.
  buffer_object* buffer = current_state->current_vao->pixel_pack_buffer;
  if (buffer != nullptr) buffer_data_changes(*buffer);
  return buffer;
}

// The order of the tests decides which error is recorded when several apply: size, then unknown
// encoding, then a type that doesn't fit. What client_image_of still refuses after them is a
// layout that is too large, hence GL_INVALID_VALUE.
std::optional<client_image> measure(const pixel_store& store, int width, int height, pixel_encoding encoding) {
  if (width < 0 || height < 0) return fail(GL_INVALID_VALUE, std::nullopt);
  if (pixel_sizeof(encoding) == 0) return fail(GL_INVALID_ENUM, std::nullopt);
  if (!type_fits_format(encoding)) return fail(GL_INVALID_OPERATION, std::nullopt);
  const std::optional<client_image> layout = client_image_of(store, width, height, encoding);
  if (!layout) set_error(GL_INVALID_VALUE);
  return layout;
}

template <class Byte, class Void>
std::optional<std::span<Byte>> locate_bytes(Void* data, std::size_t size, const buffer_object* buffer) {
  const std::optional<Void*> base = locate(data, size, buffer);
  if (!base) return std::nullopt;
  // A null base gets length 0, so that the span never claims bytes that aren't there.
  return std::span{static_cast<Byte*>(*base), *base ? size : 0};
}

// A refused value leaves the field as it was, which keeps the counts from glPixelStorei
// non-negative for extent_of.
void store_count(int& field, GLint value) {
  if (value < 0) return set_error(GL_INVALID_VALUE);
  field = value;
}

void forward_pixel_store(GLenum pname, GLint value) {
  static constinit gles_slot<decltype(glPixelStorei)> gles{"glPixelStorei"};
  forward_to(gles, pname, value);
}

void store_alignment(pixel_store& store, GLenum pname, GLint value) {
  if (value != 1 && value != 2 && value != 4 && value != 8) return set_error(GL_INVALID_VALUE);
  // The exchange stores the new value and yields the old one, so setting the same alignment again
  // makes no call to GLES. Row length and skips stay in this layer, as GLES 2.0 has no such
  // parameters.
  if (std::exchange(store.alignment, value) != value) forward_pixel_store(pname, value);
}

}  // namespace

std::optional<image_view> pixels_to_unpack(const void* pixels, int width, int height, pixel_encoding encoding) {
  const std::optional<client_image> layout = measure(current_state->unpack, width, height, encoding);
  const auto base = layout ? locate(pixels, layout->bytes_needed, unpack_buffer()) : std::nullopt;
  return base ? std::optional{layout->view(*base)} : std::nullopt;
}

std::optional<image_span> pixels_to_pack(void* pixels, int width, int height, pixel_encoding encoding) {
  const std::optional<client_image> layout = measure(current_state->pack, width, height, encoding);
  const auto base = layout ? locate(pixels, layout->bytes_needed, pack_buffer()) : std::nullopt;
  return base ? std::optional{layout->span(*base)} : std::nullopt;
}

std::optional<bitmap_view> bitmap_to_unpack(const void* bits, int width, int height) {
  const std::optional<client_bitmap> layout = client_bitmap_of(current_state->unpack, width, height);
  // A bitmap has no encoding to refuse, so its size is the only thing that can fail here and
  // measure isn't needed.
  if (!layout) return fail(GL_INVALID_VALUE, std::nullopt);
  const auto base = locate(bits, layout->bytes_needed, unpack_buffer());
  return base ? std::optional{layout->view(*base)} : std::nullopt;
}

std::optional<std::span<const std::uint8_t>> bytes_to_unpack(const void* data, std::size_t size) {
  return locate_bytes<const std::uint8_t>(data, size, unpack_buffer());
}

std::optional<std::span<std::uint8_t>> bytes_to_pack(void* data, std::size_t size) {
  return locate_bytes<std::uint8_t>(data, size, pack_buffer());
}

}  // namespace tarno

using namespace tarno;

// No flush: whatever is recorded has been unpacked already.
extern "C" void glPixelStorei(GLenum pname, GLint param) {
  pixel_store& pack = current_state->pack;
  pixel_store& unpack = current_state->unpack;
  // Cleared before the switch because the cases return directly, and the helpers may record an
  // error of their own afterwards.
  set_error(GL_NO_ERROR);
  switch (pname) {
    case GL_UNPACK_ROW_LENGTH: return store_count(unpack.row_length, param);
    case GL_UNPACK_SKIP_PIXELS: return store_count(unpack.skip_pixels, param);
    case GL_UNPACK_SKIP_ROWS: return store_count(unpack.skip_rows, param);
    case GL_UNPACK_IMAGE_HEIGHT: return store_count(unpack.image_height, param);
    case GL_UNPACK_ALIGNMENT: return store_alignment(unpack, pname, param);
    case GL_UNPACK_LSB_FIRST: unpack.lsb_first = param != 0; return;
    case GL_PACK_ROW_LENGTH: return store_count(pack.row_length, param);
    case GL_PACK_SKIP_PIXELS: return store_count(pack.skip_pixels, param);
    case GL_PACK_SKIP_ROWS: return store_count(pack.skip_rows, param);
    case GL_PACK_IMAGE_HEIGHT: return store_count(pack.image_height, param);
    case GL_PACK_ALIGNMENT: return store_alignment(pack, pname, param);
    case GL_PACK_LSB_FIRST: pack.lsb_first = param != 0; return;
    case GL_UNPACK_SWAP_BYTES:
    case GL_PACK_SWAP_BYTES: return;
    default: return forward_pixel_store(pname, param);
  }
}
