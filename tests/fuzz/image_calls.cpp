// Textures, pixel rectangles and framebuffers.
#include "context_state.h"
#include "tests/fuzz/call_source.h"

namespace tarno {
namespace {

// Makes calls that move images between memory, textures and framebuffers, with memory sized to the
// last pixel. Most of the hand-written functions draw a `transfer`, size it with the pixel store
// state that is current, and pass a lambda to `with_source` or `with_destination`. Those run it
// with exact memory, with an offset if a pixel buffer is bound, or not at all if the image is too
// large. Entries that set pixel store values or bind buffers therefore change what later transfers
// need. Simpler calls are built from their parameter types and the lists of enumerants here.
constexpr GLenum targets[] = {GL_TEXTURE_2D,
                              GL_TEXTURE_2D,
                              GL_TEXTURE_2D,
                              GL_TEXTURE_1D,
                              GL_TEXTURE_3D,
                              GL_TEXTURE_RECTANGLE,
                              GL_TEXTURE_CUBE_MAP,
                              GL_TEXTURE_CUBE_MAP_POSITIVE_X,
                              GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
                              GL_PROXY_TEXTURE_2D};
constexpr GLenum formats[] = {
    GL_RGBA, GL_RGB,  GL_BGRA, GL_BGR,         GL_LUMINANCE,     GL_LUMINANCE_ALPHA, GL_ALPHA,
    GL_RED,  GL_BLUE, GL_RG,   GL_COLOR_INDEX, GL_STENCIL_INDEX, GL_DEPTH_COMPONENT, GL_DEPTH_STENCIL};
// GL_UNSIGNED_BYTE takes four places, so that more transfers have a type that goes with many
// formats. The packed types go with few, so they often meet a format that GL refuses.
constexpr GLenum types[] = {GL_UNSIGNED_BYTE,
                            GL_UNSIGNED_BYTE,
                            GL_UNSIGNED_BYTE,
                            GL_UNSIGNED_BYTE,
                            GL_BYTE,
                            GL_SHORT,
                            GL_UNSIGNED_SHORT,
                            GL_INT,
                            GL_UNSIGNED_INT,
                            GL_FLOAT,
                            GL_HALF_FLOAT,
                            GL_DOUBLE,
                            GL_BITMAP,
                            GL_UNSIGNED_BYTE_3_3_2,
                            GL_UNSIGNED_BYTE_2_3_3_REV,
                            GL_UNSIGNED_SHORT_5_6_5,
                            GL_UNSIGNED_SHORT_5_6_5_REV,
                            GL_UNSIGNED_SHORT_4_4_4_4,
                            GL_UNSIGNED_SHORT_4_4_4_4_REV,
                            GL_UNSIGNED_SHORT_5_5_5_1,
                            GL_UNSIGNED_SHORT_1_5_5_5_REV,
                            GL_UNSIGNED_INT_8_8_8_8,
                            GL_UNSIGNED_INT_8_8_8_8_REV,
                            GL_UNSIGNED_INT_2_10_10_10_REV,
                            GL_UNSIGNED_INT_24_8};
// The plain numbers 1 to 4 are the old way to name an internal format, by its count of components.
constexpr GLenum internal_formats[] = {GL_RGBA,
                                       GL_RGB,
                                       1,
                                       2,
                                       3,
                                       4,
                                       GL_RGBA8,
                                       GL_RGB8,
                                       GL_RGB5,
                                       GL_RGBA4,
                                       GL_RGB5_A1,
                                       GL_R3_G3_B2,
                                       GL_RGBA16,
                                       GL_ALPHA,
                                       GL_LUMINANCE,
                                       GL_LUMINANCE_ALPHA,
                                       GL_INTENSITY,
                                       GL_RED,
                                       GL_RG,
                                       GL_BGRA,
                                       GL_COMPRESSED_RGB,
                                       GL_COMPRESSED_RGBA,
                                       GL_COMPRESSED_RGBA_S3TC_DXT5_EXT,
                                       GL_DEPTH_COMPONENT,
                                       GL_DEPTH_COMPONENT16,
                                       GL_DEPTH24_STENCIL8,
                                       GL_STENCIL_INDEX8};
// GL_RGBA8 is not a compressed format, so it leads to a refusal.
constexpr GLenum compressed_formats[] = {GL_COMPRESSED_RGB_S3TC_DXT1_EXT,
                                         GL_COMPRESSED_RGBA_S3TC_DXT1_EXT,
                                         GL_COMPRESSED_RGBA_S3TC_DXT3_EXT,
                                         GL_COMPRESSED_RGBA_S3TC_DXT5_EXT,
                                         GL_RGBA8,
                                         GL_COMPRESSED_RGB8_ETC2};
// These sizes and skips feed `image_bytes`, so a change to one alters the memory of later
// transfers in its direction.
constexpr GLenum store_names[] = {
    GL_UNPACK_ROW_LENGTH,   GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS, GL_UNPACK_ALIGNMENT, GL_UNPACK_LSB_FIRST,
    GL_UNPACK_IMAGE_HEIGHT, GL_PACK_ROW_LENGTH,  GL_PACK_SKIP_ROWS,     GL_PACK_SKIP_PIXELS, GL_PACK_ALIGNMENT};
constexpr GLenum parameters[] = {GL_TEXTURE_MIN_FILTER,    GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S,
                                 GL_TEXTURE_WRAP_T,        GL_GENERATE_MIPMAP,    GL_TEXTURE_BASE_LEVEL,
                                 GL_TEXTURE_MAX_LEVEL,     GL_TEXTURE_MAX_LOD,    GL_TEXTURE_BORDER_COLOR,
                                 GL_TEXTURE_MAX_ANISOTROPY};
// Numbers, filters and wrap modes are mixed, so a parameter often gets a value that belongs to
// another one.
constexpr GLenum parameter_values[] = {0,         1,        GL_NEAREST,      GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR,
                                       GL_REPEAT, GL_CLAMP, GL_CLAMP_TO_EDGE};
constexpr GLenum level_parameters[] = {GL_TEXTURE_WIDTH, GL_TEXTURE_HEIGHT, GL_TEXTURE_INTERNAL_FORMAT,
                                       GL_TEXTURE_RED_SIZE, GL_TEXTURE_COMPRESSED_IMAGE_SIZE};
constexpr GLenum framebuffers[] = {GL_FRAMEBUFFER, GL_READ_FRAMEBUFFER, GL_DRAW_FRAMEBUFFER};
constexpr GLenum renderbuffer[] = {GL_RENDERBUFFER};
constexpr GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_DEPTH_ATTACHMENT,
                                  GL_STENCIL_ATTACHMENT, GL_DEPTH_STENCIL_ATTACHMENT};
constexpr GLenum buffer_bits[] = {GL_COLOR_BUFFER_BIT, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT};
// Half are the base level. Level 11 is where a side of 2048 has shrunk to 1.
constexpr GLenum levels[] = {0, 0, 0, 0, 1, 2, 3, 11};
constexpr const auto& pixel_maps = enum_range<GL_PIXEL_MAP_I_TO_I, GL_PIXEL_MAP_A_TO_A>;

// Calls `use` with exactly `size` bytes, or with an offset where a pixel buffer is bound.
template <class Use>
void with_memory(call_source& in, const buffer_object* buffer, std::size_t size, Use use) {
  // GL reads the pointer as an offset into the buffer, so `size` plays no part and the offset may
  // lie outside it.
  if (buffer != nullptr) return use(reinterpret_cast<void*>(std::intptr_t{in.integer()}));
  // Above the limit `use` is not run, so the GL call is not made. A size that `image_bytes` capped
  // at SIZE_MAX ends here too.
  if (size <= max_argument_bytes) use(in.bytes(size));
}

template <class Use>
void with_source(call_source& in, std::size_t size, Use use) {
  // Null is a legal source for glTexImage, which then allocates a level without filling it. With
  // an unpack buffer bound it means offset 0.
  if (in.rarely()) return use(nullptr);
  with_memory(in, current_state->current_vao->pixel_unpack_buffer, size, use);
}

// Unlike a source, a destination is not replaced by null here, since GL writes through it.
template <class Use>
void with_destination(call_source& in, std::size_t size, Use use) {
  with_memory(in, current_state->current_vao->pixel_pack_buffer, size, use);
}

// The arguments of any transfer; each call takes those that it has.
struct transfer {
  // Members are initialised in the order they are declared, and most draw from the input. Moving
  // one changes what a saved input means, and `dimensions` must stay ahead of `h` and `d`, which
  // read it.
  call_source& in;
  int dimensions = 2;
  GLenum target = in.enumerant(targets);
  GLint level = static_cast<GLint>(in.enumerant(levels));
  GLint internal = static_cast<GLint>(in.enumerant(internal_formats));
  GLenum format = in.enumerant(formats);
  GLenum type = in.enumerant(types);
  GLint x = in.integer();
  GLint y = in.integer();
  GLsizei w = in.integer();
  // A missing dimension is 1 and not 0, or `image_bytes` would take the image for empty.
  GLsizei h = dimensions > 1 ? in.integer() : 1;
  GLsizei d = dimensions > 2 ? in.integer() : 1;
  // Mostly 0, since few textures may have a border and another value would have many calls refused
  // early.
  GLint border = in.rarely() ? in.integer() : 0;

  // Computed on demand, so that `get_image` can replace the sides first. Uploads pass the unpack
  // state and reads the pack state.
  std::size_t bytes(const pixel_store& store) const { return image_bytes(store, {w, h, d}, format, type); }
};

// One template for six GL functions: `Whole` picks glTexImage, otherwise glTexSubImage replaces
// part of a level.
template <int Dimensions, bool Whole>
void upload(call_source& in) {
  const transfer t{in, Dimensions};
  with_source(in, t.bytes(current_state->unpack), [&](const void* data) {
    // The sign separates the two families: a whole 2D image is case 2 and a part of one is case
    // -2. The default is -3.
    switch (Whole ? Dimensions : -Dimensions) {
      case 1: return glTexImage1D(t.target, t.level, t.internal, t.w, t.border, t.format, t.type, data);
      case 2: return glTexImage2D(t.target, t.level, t.internal, t.w, t.h, t.border, t.format, t.type, data);
      case 3: return glTexImage3D(t.target, t.level, t.internal, t.w, t.h, t.d, t.border, t.format, t.type, data);
      case -1: return glTexSubImage1D(t.target, t.level, t.x, t.w, t.format, t.type, data);
      case -2: return glTexSubImage2D(t.target, t.level, t.x, t.y, t.w, t.h, t.format, t.type, data);
      default: return glTexSubImage3D(t.target, t.level, t.x, t.y, 0, t.w, t.h, t.d, t.format, t.type, data);
    }
  });
}

template <int Dimensions, bool Whole>
void upload_compressed(call_source& in) {
  const transfer t{in, Dimensions};
  const GLenum format = in.enumerant(compressed_formats);
  // Sides are rounded up to blocks of 4 by 4 pixels: a 5 by 9 image has 2 * 3 = 6 blocks. Unsigned
  // arithmetic wraps on hostile sides, where ints would overflow with undefined behaviour.
  const auto blocks = [](unsigned side) { return (side + 3) / 4; };
  // The DXT3 and DXT5 formats take 16 bytes a block and the rest count as 8, so those 6 blocks
  // take 96 or 48 bytes.
  const unsigned block_bytes =
      is_one_of(format, {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT}) ? 16 : 8;
  // Now and then the size has nothing to do with the image, so GL has to notice the mismatch.
  const int size = in.rarely() ? in.integer() : static_cast<int>(blocks(t.w) * blocks(t.h) * t.d * block_bytes);
  // The memory follows the size that GL is told, not the image. A negative size is passed on as it
  // is, with no bytes behind it.
  with_source(in, std::max(size, 0), [&](const void* data) {
    switch (Whole ? Dimensions : -Dimensions) {
      case 2: return glCompressedTexImage2D(t.target, t.level, format, t.w, t.h, t.border, size, data);
      case 3: return glCompressedTexImage3D(t.target, t.level, format, t.w, t.h, t.d, t.border, size, data);
      case -2: return glCompressedTexSubImage2D(t.target, t.level, t.x, t.y, t.w, t.h, format, size, data);
      default: return glCompressedTexSubImage3D(t.target, t.level, t.x, t.y, 0, t.w, t.h, t.d, format, size, data);
    }
  });
}

// Zero is what remains if GL refuses the query, as it may for a hostile target or level, and the
// caller then asks for no memory.
GLint level_parameter(const transfer& t, GLenum pname) {
  GLint value = 0;
  glGetTexLevelParameteriv(t.target, t.level, pname, &value);
  return value;
}

void get_image(call_source& in) {
  // Not const, since the drawn width and height are replaced by those of the level below.
  transfer t{in};
  // glGetTexImage takes no size and writes the whole level, so the memory must be measured from
  // the level itself.
  t.w = level_parameter(t, GL_TEXTURE_WIDTH);
  t.h = level_parameter(t, GL_TEXTURE_HEIGHT);
  with_destination(in, t.bytes(current_state->pack),
                   [&](void* data) { glGetTexImage(t.target, t.level, t.format, t.type, data); });
}

void get_compressed_image(call_source& in) {
  const transfer t{in};
  // GL writes as many bytes as it reports for the level, so the size is asked of it and the pixel
  // store state is left out.
  with_destination(in, level_parameter(t, GL_TEXTURE_COMPRESSED_IMAGE_SIZE),
                   [&](void* data) { glGetCompressedTexImage(t.target, t.level, data); });
}

void read_pixels(call_source& in) {
  const transfer t{in};
  // Here the size is an argument, so the drawn width and height hold, and a position outside the
  // framebuffer is possible.
  with_destination(in, t.bytes(current_state->pack),
                   [&](void* data) { glReadPixels(t.x, t.y, t.w, t.h, t.format, t.type, data); });
}

void draw_pixels(call_source& in) {
  const transfer t{in};
  // Drawing reads client memory, hence the unpack state and the chance of a null source.
  with_source(in, t.bytes(current_state->unpack),
              [&](const void* data) { glDrawPixels(t.w, t.h, t.format, t.type, data); });
}

void draw_bitmap(call_source& in) {
  const image_size size{in.integer(), in.integer()};
  const GLfloat* at = in.values<GLfloat>(4);
  // One bit per pixel: a bitmap 10 wide has rows of 2 bytes, which alignment 4 spreads to 4. Three
  // rows without skips take 2 * 4 + 2 = 10 bytes.
  with_source(in, image_bytes(current_state->unpack, size, GL_COLOR_INDEX, GL_BITMAP), [&](const void* data) {
    glBitmap(size.width, size.height, at[0], at[1], at[2], at[3], static_cast<const GLubyte*>(data));
  });
}

// `T` must be the value type of both `Set` and `Get`, as it sizes the memory for each.
template <class T, auto Set, auto Get>
void use_pixel_map(call_source& in) {
  const GLenum map = in.enumerant(pixel_maps);
  const int count = in.count();
  // A negative count reaches GL unchanged, with no memory behind it.
  Set(map, count, in.values<T>(count));
  GLint size = 0;
  if (is_one_of(map, {GL_PIXEL_MAP_I_TO_I, GL_PIXEL_MAP_I_TO_R, GL_PIXEL_MAP_I_TO_A})) {
    // The size queries follow the order of the maps, so the distance from the first map finds the
    // right one: GL_PIXEL_MAP_I_TO_R is 2 on, and so is its size. The size is asked because `Set`
    // may have been refused, which leaves the map as it was.
    glGetIntegerv(map - GL_PIXEL_MAP_I_TO_I + GL_PIXEL_MAP_I_TO_I_SIZE, &size);
    Get(map, static_cast<T*>(in.bytes(size * sizeof(T))));
  }
}

// All at once, since no coverage leads the fuzzer to these values one by one.
void set_pixel_store(call_source& in) {
  // Each name gets its own integer. A value that GL refuses leaves the earlier one in force, and
  // the sizes above are worked out from the state and not from what was asked.
  for (const GLenum pname : store_names) glPixelStorei(pname, in.integer());
}

void bind_pixel_buffer(call_source& in) {
  const GLenum target = in.below(2) == 0 ? GL_PIXEL_UNPACK_BUFFER : GL_PIXEL_PACK_BUFFER;
  // At most 300 bytes, so many images are larger than the buffer they are to be read from or
  // written to.
  const int size = in.count();
  // Names 0 to 2 for both targets, so one buffer can serve for packing and unpacking at once. Name
  // 0 unbinds, which brings transfers back to client memory, and glBufferData is then refused.
  glBindBuffer(target, in.below(3));
  glBufferData(target, size, in.bytes(std::max(size, 0)), GL_STREAM_DRAW);
}

// Lists must follow the order of the function's unsigned parameters, as object names and
// enumerants have the same C++ type. In glFramebufferTexture2D the four lists go to target,
// attachment, texture target and texture, and the signed level takes a plain number. Where a
// pointer follows, as in glTexParameterfv, the last list must be the parameter names, since the
// enumerant drawn from it sets how many values there are.
constexpr call_maker calls[] = {
    upload<1, true>,
    upload<2, true>,
    upload<2, true>,
    upload<3, true>,
    upload<1, false>,
    upload<2, false>,
    upload<3, false>,
    upload_compressed<2, true>,
    upload_compressed<3, true>,
    upload_compressed<2, false>,
    upload_compressed<3, false>,
    get_image,
    get_compressed_image,
    read_pixels,
    draw_pixels,
    draw_bitmap,
    bind_pixel_buffer,
    set_pixel_store,
    set_pixel_store,
    use_pixel_map<GLfloat, glPixelMapfv, glGetPixelMapfv>,
    use_pixel_map<GLuint, glPixelMapuiv, glGetPixelMapuiv>,
    use_pixel_map<GLushort, glPixelMapusv, glGetPixelMapusv>,
    call<glPixelStorei, store_names>,
    call<glPixelStoref, store_names>,
    call<glPixelTransferf, enum_range<GL_MAP_COLOR, GL_DEPTH_BIAS>>,
    call<glPixelZoom>,
    call<glRasterPos3f>,
    call<glWindowPos3f>,
    call<glViewport>,
    call<glCopyPixels, enum_range<GL_COLOR, GL_STENCIL>>,
    call<glCopyTexImage1D, targets, internal_formats>,
    call<glCopyTexImage2D, targets, internal_formats>,
    call<glCopyTexSubImage2D, targets>,
    call<glCopyTexSubImage3D, targets>,
    call_generator<glGenTextures>,
    call_deleter<glDeleteTextures>,
    call<glBindTexture, targets, object_names>,
    call<glActiveTexture, enum_range<GL_TEXTURE0, GL_TEXTURE4>>,
    call<glEnable, targets>,
    call<glGenerateMipmap, targets>,
    call_setter<glTexParameteri, targets, parameters, parameter_values>,
    call<glTexParameterfv, targets, parameters>,
    call<glGetTexParameterfv, targets, parameters>,
    call<glGetTexLevelParameterfv, targets, level_parameters>,
    call_generator<glGenFramebuffers>,
    call_deleter<glDeleteFramebuffers>,
    call<glBindFramebuffer, framebuffers, object_names>,
    call_generator<glGenRenderbuffers>,
    call_deleter<glDeleteRenderbuffers>,
    call<glBindRenderbuffer, renderbuffer, object_names>,
    call<glRenderbufferStorage, renderbuffer, internal_formats>,
    call<glGetRenderbufferParameteriv, renderbuffer,
         enum_range<GL_RENDERBUFFER_WIDTH, GL_RENDERBUFFER_INTERNAL_FORMAT>>,
    call<glFramebufferTexture2D, framebuffers, attachments, targets, object_names>,
    call<glFramebufferRenderbuffer, framebuffers, attachments, renderbuffer, object_names>,
    call<glGetFramebufferAttachmentParameteriv, framebuffers, attachments,
         enum_range<GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL>>,
    call<glCheckFramebufferStatus, framebuffers>,
    call<glBlitFramebuffer, buffer_bits, enum_range<GL_NEAREST, GL_LINEAR>>,
};

}  // namespace

// A span over the table above, which has static storage and so stays valid for as long as the span
// is used.
constexpr call_table image_calls = calls;

}  // namespace tarno
