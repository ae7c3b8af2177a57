/*
 * Chooses how the pixels of an upload become what GLES stores, and converts them. A path leads
 * from the given encoding through a first one to the stored one, and may carry a rule that mends
 * the texels on the way. upload_encodings_of plans it for a whole image and sub_image_encodings_of
 * for a part, and swizzle_texture then checks it, converts, applies pixel transfer and records
 * errors. The pixels start as a view of memory that may not be the layer's own, so they are copied
 * into the working image's storage before anything edits them in place.
 */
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

// The packed type has the same bytes in memory as plain RGBA, so treating both as one encoding
// saves a conversion.
pixel_encoding as_bytes_where_same(pixel_encoding encoding) {
  return encoding == pixel_encoding{GL_RGBA, type_8888_as_bytes} ? rgba8 : encoding;
}

// For pixels that have the very format that the texture is to have.
pixel_encoding nearest_gles_encoding(pixel_encoding given) {
  // BGRA is widened or reordered to RGBA bytes, and so is 24-bit RGB where the options avoid it.
  // Otherwise a 16-bit encoding stays as it is, its reversed form becomes the plain one, and the
  // rest become bytes of their own format.
  if (given.format == GL_BGRA || (given == rgb8 && configuration.avoid_24bits)) return rgba8;
  for (const auto& [encoding, reversed_type] : packed_encodings) {
    if (given == encoding || given == pixel_encoding{encoding.format, reversed_type}) return encoding;
  }
  return {given.format, GL_UNSIGNED_BYTE};
}

// RGBA bytes lose nothing that the stored encoding could hold, so that step can be left out.
pixel_encoding first_step(const upload_encodings& encodings) {
  // With RGBA bytes between rgb565 and rgba4444, this goes straight to rgba4444, and the second
  // conversion in convert_upload then finds nothing to do.
  return encodings.first == rgba8 ? encodings.stored : encodings.first;
}

bool convert_to(working_image& pixels, pixel_encoding encoding) {
  if (as_bytes_where_same(pixels.view.encoding) != encoding) {
    return pixels.take(pixel_convert(pixels.view, encoding, *current_state));
  }
  // The bytes already match, so only the name of the encoding may change, from the packed type to
  // plain bytes.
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
  // Empty storage means that the view still points at memory given from outside, which must not be
  // written to.
  return pixels.storage.view().pixels != nullptr || pixels.take(copy_image(pixels.view));
}

void apply_to_texels(texel_rule rule, std::uint8_t* texel) {
  switch (rule) {
    case texel_rule::red_is_intensity: std::fill_n(texel + 1, 3, texel[0]); break;
    // Alpha is left alone: (90, 0, 0, 200) becomes (90, 90, 90, 200), where the intensity rule
    // would give 90 in all four.
    case texel_rule::red_is_luminance: std::fill_n(texel + 1, 2, texel[0]); break;
    case texel_rule::opaque: texel[3] = 255; break;
    case texel_rule::one_bit_alpha:
      // DXT1 has one bit of alpha, and its transparent texels are black. An alpha of 127 clears
      // the whole texel, while 128 keeps the colour and becomes 255.
      if (texel[3] < 128) {
        std::fill_n(texel, 4, 0);
      } else {
        texel[3] = 255;
      }
      break;
    case texel_rule::none: break;
  }
}

// A rule is applied on RGBA bytes, on the way to what GLES holds.
upload_encodings with_rule(upload_encodings encodings, texel_rule rule) {
  if (rule == texel_rule::none) return encodings;
  return {rgba8, encodings.stored, true, rule};
}

bool apply_texel_rule(working_image& pixels, texel_rule rule) {
  if (!make_writable(pixels)) return false;
  // The storage must hold RGBA bytes by now, since the loop takes four bytes as one texel.
  const image_span all = pixels.storage.span();
  for (int y = 0; y < all.height; ++y) {
    std::uint8_t* const end = all.row(y) + all.row_bytes();
    for (std::uint8_t* texel = all.row(y); texel != end; texel += 4) apply_to_texels(rule, texel);
  }
  return true;
}

bool transfer_upload(working_image& pixels) {
  if (!make_writable(pixels)) return false;
  // A transfer that can't be applied is only printed, and the upload goes on. The result is false
  // only when no writable copy could be made.
  if (!apply_pixel_transfer(pixels.storage.span(), *current_state)) {
    const std::string names = names_of(pixels.view.encoding);
    std::printf("ZURUZ: swizzle/convert error: (%s -> %s)\n", names.c_str(), names.c_str());
  }
  return true;
}

}  // namespace

texel_rule texel_rule_of(GLenum internal_format, pixel_encoding stored) {
  // Comes first because the base format alone would not set this format apart from other RGBA
  // ones.
  if (internal_format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT) return texel_rule::one_bit_alpha;
  const GLenum base = base_format_of(internal_format);
  if (base == GL_INTENSITY) return texel_rule::red_is_intensity;
  // The options can have GLES hold all four channels of a texture that has fewer.
  if (stored != rgba8) return texel_rule::none;
  if (base == GL_LUMINANCE_ALPHA) return texel_rule::red_is_luminance;
  return base == GL_RGB ? texel_rule::opaque : texel_rule::none;
}

upload_encodings upload_encodings_of(const image_view& pixels, GLenum internal_format, gles_internal_format internal) {
  const GLenum gles_format = uncompressed(internal.internal_format);
  const pixel_encoding of_class = internal_format_upload(internal.format_class);
  const pixel_encoding given = as_bytes_where_same(pixels.encoding);
  upload_encodings chosen{internal_format_upload(gles_format), of_class};
  // The application's pixels already have the components that GLES is to hold, so their own
  // precision can be kept, such as rgba4444 instead of bytes.
  if (given.format == gles_format && given.format == internal.format_class) {
    const pixel_encoding first = nearest_gles_encoding(given);
    // Pixels that need no change skip both steps. If the first encoding has another format than
    // the class, as when RGB is widened to RGBA, or if there are no pixels, the class decides what
    // is stored.
    chosen = first == given
                 ? upload_encodings{first, first, false}
                 : upload_encodings{first, pixels.pixels && first.format == internal.format_class ? first : of_class};
  }
  // Chosen last, because the rule depends on the stored encoding.
  return with_rule(chosen, texel_rule_of(internal_format, chosen.stored));
}

upload_encodings sub_image_encodings_of(GLenum internal_format, pixel_encoding first, pixel_encoding stored) {
  // The rule is worked out as for the whole image, so the new part gets the same treatment as the
  // texels around it.
  return with_rule({first, stored}, texel_rule_of(internal_format, stored));
}

bool upload_convertible(pixel_encoding given, const upload_encodings& encodings,
                        void (*report)(pixel_encoding from, pixel_encoding to)) {
  const auto step_possible = [report](pixel_encoding from, pixel_encoding to) {
    if (pixel_convertible(from, to)) return true;
    report(from, to);
    return false;
  };
  // The second step is tested only if the first is possible, so at most one failure is reported.
  return step_possible(given, encodings.first) && step_possible(encodings.first, encodings.stored);
}

bool convert_upload(working_image& pixels, const upload_encodings& encodings) {
  if (encodings.rule == texel_rule::none) {
    return convert_to(pixels, first_step(encodings)) && convert_to(pixels, encodings.stored);
  }
  return convert_to(pixels, rgba8) && apply_texel_rule(pixels, encodings.rule) && convert_to(pixels, encodings.stored);
}

bool swizzle_texture(working_image& pixels, const upload_encodings& encodings) {
  if (!pixels.view.pixels) {
    // An upload without pixels only reserves the image, but the encoding must still name what GLES
    // is to store.
    pixels.view.encoding = encodings.stored;
    return true;
  }
  // Checked before anything is converted, so the failures further down are reported as a lack of
  // memory.
  if (!upload_convertible(pixels.view.encoding, encodings, report_swizzle_error)) return fail(GL_INVALID_ENUM, false);
  const bool transfers = encodings.converts && pixel_transfer_active(*current_state);
  // Without a rule, the transfer can act on the stored encoding at the end. With one, it has to
  // come first: if red is halved, an intensity of 100 becomes 50 and the rule spreads 50 to all
  // four channels, while the other order would leave 100 in three of them.
  if (encodings.rule == texel_rule::none) {
    if (convert_upload(pixels, encodings) && (!transfers || transfer_upload(pixels))) return true;
    return fail(GL_OUT_OF_MEMORY, false);
  }
  // Scale and bias act on the colours that the rule then makes into the texture's components.
  if (convert_to(pixels, rgba8) && (!transfers || transfer_upload(pixels)) &&
      apply_texel_rule(pixels, encodings.rule) && convert_to(pixels, encodings.stored)) {
    return true;
  }
  return fail(GL_OUT_OF_MEMORY, false);
}

}  // namespace tarno
