#include "textures/texture_swizzle.h"

#include <cstdio>
#include <string>

#include "context_state.h"
#include "core/enum_names.h"
#include "textures/pixel_convert.h"

namespace tarno {
namespace {

// The 16-bit encodings that GLES takes, each with the type that is converted to it.
struct packed_encoding {
  pixel_encoding encoding;
  GLenum reversed_type;
};

constexpr std::array<packed_encoding, 3> packed_encodings{{{rgb565, GL_UNSIGNED_SHORT_5_6_5_REV},
                                                           {rgba4444, GL_UNSIGNED_SHORT_4_4_4_4_REV},
                                                           {rgba5551, GL_UNSIGNED_SHORT_1_5_5_5_REV}}};

GLenum uncompressed(GLenum format) {
  if (format == GL_COMPRESSED_RGB) return GL_RGB;
  return format == GL_COMPRESSED_RGBA ? GL_RGBA : format;
}

pixel_encoding as_bytes_where_same(pixel_encoding encoding) {
  return encoding == pixel_encoding{GL_RGBA, type_8888_as_bytes} ? rgba8 : encoding;
}

// For pixels that have the very format that the texture is to have.
pixel_encoding nearest_gles_encoding(pixel_encoding given) {
  if (given.format == GL_BGRA || (given == rgb8 && configuration.avoid_24bits)) return rgba8;
  for (const auto& [encoding, reversed_type] : packed_encodings) {
    if (given == encoding || given == pixel_encoding{encoding.format, reversed_type}) return encoding;
  }
  return {given.format, GL_UNSIGNED_BYTE};
}

// RGBA bytes lose nothing that the stored encoding could hold, so that step can be left out.
pixel_encoding first_step(const upload_encodings& encodings) {
  return encodings.first == rgba8 ? encodings.stored : encodings.first;
}

bool convert_to(working_image& pixels, pixel_encoding encoding) {
  if (as_bytes_where_same(pixels.view.encoding) != encoding) {
    return pixels.take(pixel_convert(pixels.view, encoding, *current_state));
  }
  pixels.view.encoding = encoding;
  return true;
}

// Nameless values share one buffer, so each name is copied before the next is asked for.
std::string names_of(pixel_encoding encoding) {
  const std::string format = gl_enum_name(encoding.format);
  return format + ", " + gl_enum_name(encoding.type);
}

void report_swizzle_error(pixel_encoding from, pixel_encoding to) {
  std::printf("ZURUZ: swizzle error: (%s -> %s)\n", names_of(from).c_str(), names_of(to).c_str());
}

bool make_writable(working_image& pixels) {
  return pixels.storage.view().pixels != nullptr || pixels.take(copy_image(pixels.view));
}

bool spread_red(working_image& pixels) {
  if (!make_writable(pixels)) return false;
  const image_span all = pixels.storage.span();
  std::uint8_t* const end = all.row(all.height);
  for (std::uint8_t* pixel = all.pixels; pixel != end; pixel += 4) std::fill_n(pixel + 1, 3, *pixel);
  return true;
}

bool transfer_upload(working_image& pixels) {
  if (!make_writable(pixels)) return false;
  if (!apply_pixel_transfer(pixels.storage.span(), *current_state)) {
    const std::string names = names_of(pixels.view.encoding);
    std::printf("ZURUZ: swizzle/convert error: (%s -> %s)\n", names.c_str(), names.c_str());
  }
  return true;
}

}  // namespace

upload_encodings upload_encodings_of(const image_view& pixels, gles_internal_format internal) {
  const pixel_encoding given = as_bytes_where_same(pixels.encoding);
  const GLenum internal_format = uncompressed(internal.internal_format);
  const pixel_encoding of_class = internal_format_upload(internal.format_class);
  if (given.format != internal_format || given.format != internal.format_class) {
    return {internal_format_upload(internal_format), of_class};
  }
  const pixel_encoding first = nearest_gles_encoding(given);
  if (first == given) return {first, first, false};
  return {first, pixels.pixels && first.format == internal.format_class ? first : of_class};
}

bool upload_convertible(pixel_encoding given, const upload_encodings& encodings,
                        void (*report)(pixel_encoding from, pixel_encoding to)) {
  const auto step_possible = [report](pixel_encoding from, pixel_encoding to) {
    if (pixel_convertible(from, to)) return true;
    report(from, to);
    return false;
  };
  return step_possible(given, encodings.first) && step_possible(encodings.first, encodings.stored);
}

bool convert_upload(working_image& pixels, const upload_encodings& encodings) {
  return convert_to(pixels, first_step(encodings)) && convert_to(pixels, encodings.stored) &&
         (!encodings.intensity || spread_red(pixels));
}

bool swizzle_texture(working_image& pixels, const upload_encodings& encodings) {
  if (!pixels.view.pixels) {
    pixels.view.encoding = encodings.stored;
    return true;
  }
  if (!upload_convertible(pixels.view.encoding, encodings, report_swizzle_error)) return fail(GL_INVALID_ENUM, false);
  const bool transfers = encodings.converts && pixel_transfer_active(*current_state);
  if (convert_upload(pixels, encodings) && (!transfers || transfer_upload(pixels))) return true;
  return fail(GL_OUT_OF_MEMORY, false);
}

}  // namespace tarno
