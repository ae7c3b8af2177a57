/*
 * Implements the renderbuffer calls of desktop GL on GLES, replacing formats that GLES lacks and
 * recording the format that was asked for. Where the driver can't pack depth and stencil together,
 * such a renderbuffer holds depth alone and gets a stencil partner, whose name is kept in its
 * entry of renderbuffer_map. Giving storage creates or resizes the partner, attaching to the
 * stencil point picks it, queries of the stencil size ask it, and deleting frees it.
 * bound_renderbuffer mirrors the application's binding, and helpers that bind another name use it
 * to put the binding back.
 */
#include "textures/renderbuffers.h"

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "backend/gles_slot.h"
#include "geometry/recording.h"
#include "textures/framebuffer_channels.h"
#include "textures/framebuffers.h"
#include "textures/image_texture.h"
#include "textures/texture_format.h"

namespace tarno {
namespace {

constinit gles_slot<decltype(glGenRenderbuffers)> gles_generate{"glGenRenderbuffers", silent};
constinit gles_slot<decltype(glDeleteRenderbuffers)> gles_delete{"glDeleteRenderbuffers", silent};
constinit gles_slot<decltype(glBindRenderbuffer)> gles_bind{"glBindRenderbuffer", silent};
constinit gles_slot<decltype(glRenderbufferStorage)> gles_storage{"glRenderbufferStorage", silent};
constinit gles_slot<decltype(glFramebufferRenderbuffer)> gles_attach{"glFramebufferRenderbuffer", silent};
constinit gles_slot<decltype(glGetRenderbufferParameteriv)> gles_get_parameter{"glGetRenderbufferParameteriv", silent};

bool is_depth_stencil(GLenum format) { return format == GL_DEPTH_STENCIL || format == GL_DEPTH24_STENCIL8; }

// Compares whole names between spaces, since a plain substring search would also accept a longer
// name that merely starts the same. The string is fetched and walked again on each call.
bool gles_has_extension(std::string_view name) {
  static constinit gles_slot<decltype(glGetString)> gles{"glGetString", silent};
  const auto* extensions = reinterpret_cast<const char*>(gles(GL_EXTENSIONS));
  if (extensions == nullptr) return false;
  for (std::string_view rest = extensions; !rest.empty();) {
    // For the last name, find gives npos, and the minimum turns that into the rest of the length.
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    // Skips the name and its space. After the last name there is no space, and remove_prefix
    // mustn't go past the end.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

// Falls from 32 bits to 24 and then to 16, the depth format that GLES 2 guarantees.
GLenum depth_format_to_gles(bool wants_32_bits) {
  if (wants_32_bits && gles_has_extension("GL_OES_depth32")) return GL_DEPTH_COMPONENT32;  // the same number as in GLES
  const bool depth24 = hardware_caps.depth24 || gles_has_extension("GL_OES_depth24");
  return depth24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
}

// The nearest format that GLES takes, from the colour, depth and stencil formats of desktop GL. Nothing for another:
// GLES judges that as it is.
std::optional<GLenum> storage_format_to_gles(GLenum format) {
  // Without packing, the main renderbuffer gets depth alone. record_storage makes the same test
  // and supplies the stencil partner, so the two must keep agreeing.
  if (is_depth_stencil(format)) return gles_packs_depth_stencil() ? GL_DEPTH24_STENCIL8 : depth_format_to_gles(false);
  const bool rgba8 = hardware_caps.rgba8 || gles_has_extension("GL_OES_rgb8_rgba8");
  switch (format) {
    case GL_R3_G3_B2:
    case GL_RGB4:
    case GL_RGB5:
    case GL_RGB565: return GL_RGB565;
    case GL_RGB:
    case GL_RGB8:
    case GL_RGB10:
    case GL_RGB12:
    case GL_RGB16: return rgba8 ? GL_RGB8 : GL_RGB565;
    case GL_RGBA2:
    case GL_RGBA4: return GL_RGBA4;
    case GL_RGB5_A1: return GL_RGB5_A1;
    case GL_RGBA:
    case GL_RGBA8:
    case GL_RGB10_A2:
    case GL_RGBA12:
    case GL_RGBA16: return rgba8 ? GL_RGBA8 : GL_RGBA4;
    case GL_LUMINANCE:
    case GL_LUMINANCE4:
    case GL_LUMINANCE8:
    case GL_LUMINANCE12:
    case GL_LUMINANCE16:
    case GL_INTENSITY:
    case GL_INTENSITY4:
    case GL_INTENSITY8:
    case GL_INTENSITY12:
    case GL_INTENSITY16: return rgba8 ? GL_RGB8 : GL_RGB565;  // red holds them, and reads back alone
    // Alpha needs a format with all four channels here. What that adds in red, green and blue is
    // hidden from queries by tells_color_bits_of.
    case GL_ALPHA:
    case GL_ALPHA4:
    case GL_ALPHA8:
    case GL_ALPHA12:
    case GL_ALPHA16:
    case GL_LUMINANCE_ALPHA:
    case GL_LUMINANCE4_ALPHA4:
    case GL_LUMINANCE6_ALPHA2:
    case GL_LUMINANCE8_ALPHA8:
    case GL_LUMINANCE12_ALPHA4:
    case GL_LUMINANCE12_ALPHA12:
    case GL_LUMINANCE16_ALPHA16: return rgba8 ? GL_RGBA8 : GL_RGBA4;
    case GL_DEPTH_COMPONENT16: return GL_DEPTH_COMPONENT16;
    case GL_DEPTH_COMPONENT:
    case GL_DEPTH_COMPONENT24: return depth_format_to_gles(false);
    case GL_DEPTH_COMPONENT32: return depth_format_to_gles(true);
    case GL_STENCIL_INDEX:
    case GL_STENCIL_INDEX1:
    case GL_STENCIL_INDEX4:
    case GL_STENCIL_INDEX8:
    case GL_STENCIL_INDEX16: return GL_STENCIL_INDEX8;
    default: return std::nullopt;
  }
}

// Taking the entry out of the map first means that a repeated name, or one that never had storage,
// finds nothing and does nothing.
void forget_storage(GLuint renderbuffer) {
  if (const auto entry = current_state->renderbuffer_map.extract(renderbuffer)) {
    if (entry.mapped().stencil != 0) gles_delete_renderbuffer(entry.mapped().stencil);
  }
}

// An existing stencil partner is resized, not replaced: framebuffers may have it attached.
void record_storage(GLuint renderbuffer, GLenum format, GLsizei width, GLsizei height) {
  renderbuffer_entry& entry = current_state->renderbuffer_map[renderbuffer];
  // The application's format is kept, not the one GLES got, because queries answer with it.
  entry.format = format;
  if (is_depth_stencil(format) && !gles_packs_depth_stencil()) {
    // The name 0 makes a new partner; any other name comes back unchanged with its new size.
    entry.stencil = gles_renderbuffer_storage(entry.stencil, GL_STENCIL_INDEX8, width, height);
  } else if (entry.stencil != 0) {
    // The format no longer needs a partner. Its name is cleared as it is deleted, so that no later
    // call attaches or deletes it again.
    gles_delete_renderbuffer(std::exchange(entry.stencil, 0));
  }
}

// Null for a renderbuffer without recorded storage. The pointer lasts until the entry is removed.
const renderbuffer_entry* storage_of(GLuint renderbuffer) {
  const auto entry = current_state->renderbuffer_map.find(renderbuffer);
  return entry != current_state->renderbuffer_map.end() ? &entry->second : nullptr;
}

// GLES holds an image of fewer channels than RGBA in more, of which only alpha, where it has one, is told.
bool tells_color_bits_of(GLenum format, GLenum pname) {
  // False makes the query answer 0. For GL_ALPHA8, held as GL_RGBA8, the alpha size is asked of
  // the driver, while the red size is told as 0.
  const bool color_bits = pname == GL_RENDERBUFFER_RED_SIZE || pname == GL_RENDERBUFFER_GREEN_SIZE ||
                          pname == GL_RENDERBUFFER_BLUE_SIZE || pname == GL_RENDERBUFFER_ALPHA_SIZE;
  const GLenum base = base_format_of(format);
  if (!color_bits || !has_reduced_channels(base)) return true;
  return pname == GL_RENDERBUFFER_ALPHA_SIZE && (base == GL_ALPHA || base == GL_LUMINANCE_ALPHA);
}

// Falls back to the name itself for a packed renderbuffer, for one without a record and for 0, so
// the result can be attached as it is.
GLuint stencil_part_of(GLuint renderbuffer) {
  const renderbuffer_entry* entry = storage_of(renderbuffer);
  return entry != nullptr && entry->stencil != 0 ? entry->stencil : renderbuffer;
}

}  // namespace

bool gles_packs_depth_stencil() {
  return hardware_caps.packed_depth_stencil || gles_has_extension("GL_OES_packed_depth_stencil");
}

GLuint gles_renderbuffer_storage(GLuint name, GLenum format, GLsizei width, GLsizei height) {
  // The parameter is a copy, so the caller learns a new name from the return value alone and has
  // to store it.
  if (name == 0) gles_generate(1, &name);
  gles_bind(GL_RENDERBUFFER, name);
  gles_storage(GL_RENDERBUFFER, format, width, height);
  // Without this, the application's next storage call or query would reach the layer's
  // renderbuffer instead of its own.
  gles_bind(GL_RENDERBUFFER, current_state->bound_renderbuffer);
  return name;
}

void gles_delete_renderbuffer(GLuint name) { gles_delete(1, &name); }

void gles_attach_renderbuffer(GLenum attachment, GLuint name) {
  gles_attach(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
}

GLint gles_renderbuffer_parameter(GLuint name, GLenum pname) {
  // GL leaves the value alone when a query fails, so a failure reads as 0.
  GLint value = 0;
  gles_bind(GL_RENDERBUFFER, name);
  gles_get_parameter(GL_RENDERBUFFER, pname, &value);
  gles_bind(GL_RENDERBUFFER, current_state->bound_renderbuffer);
  return value;
}

GLsizei renderbuffer_side(GLsizei side) { return configuration.pot_framebuffer ? npot(side) : allocated_side(side); }

}  // namespace tarno

using namespace tarno;

extern "C" void glGenRenderbuffers(GLsizei n, GLuint* renderbuffers) { forward_to(gles_generate, n, renderbuffers); }

extern "C" void glGetRenderbufferParameteriv(GLenum target, GLenum pname, GLint* params) {
  const GLuint bound = current_state->bound_renderbuffer;
  // Stays null for a wrong target, for no binding and for unrecorded storage. All three fall
  // through to the driver, which answers or raises the error.
  const renderbuffer_entry* storage = target == GL_RENDERBUFFER && bound != 0 ? storage_of(bound) : nullptr;
  // The driver would name its substitute: GL_RGB10 may be held as GL_RGB565.
  if (storage != nullptr && pname == GL_RENDERBUFFER_INTERNAL_FORMAT) {
    *params = static_cast<GLint>(storage->format);
    return set_error(GL_NO_ERROR);
  }
  if (storage != nullptr && !tells_color_bits_of(storage->format, pname)) {
    *params = 0;
    return set_error(GL_NO_ERROR);
  }
  // The main renderbuffer holds depth alone here, so the stencil bits have to be asked of the
  // partner.
  if (storage != nullptr && storage->stencil != 0 && pname == GL_RENDERBUFFER_STENCIL_SIZE) {
    *params = gles_renderbuffer_parameter(storage->stencil, pname);
    return set_error(GL_NO_ERROR);
  }
  forward_to(gles_get_parameter, target, pname, params);
}

extern "C" void glBindRenderbuffer(GLenum target, GLuint renderbuffer) {
  flush_batch();
  // A wrong target changes nothing in GLES, so the mirror must stay as it is too.
  if (target == GL_RENDERBUFFER) current_state->bound_renderbuffer = renderbuffer;
  forward_to(gles_bind, target, renderbuffer);
}

extern "C" GLboolean glIsRenderbuffer(GLuint renderbuffer) {
  flush_batch();
  static constinit gles_slot<decltype(glIsRenderbuffer)> gles{"glIsRenderbuffer", silent};
  return forward_to(gles, renderbuffer);
}

extern "C" void glRenderbufferStorage(GLenum target, GLenum internalformat, GLsizei width, GLsizei height) {
  // Tested on the sides as given, since the driver sees them after renderbuffer_side has changed
  // them.
  if (width < 0 || height < 0) return set_error(GL_INVALID_VALUE);
  // Drawing held back may still be meant for the old storage, which the new one replaces.
  flush_drawing();
  // Adjusted before record_storage, so that the partner gets the same size as the main
  // renderbuffer: GLES 2 wants all attachments of a framebuffer equally large.
  width = renderbuffer_side(width);
  height = renderbuffer_side(height);
  const GLuint bound = current_state->bound_renderbuffer;
  const std::optional<GLenum> gles_format = storage_format_to_gles(internalformat);
  if (target == GL_RENDERBUFFER && bound != 0) {
    if (gles_format) {
      record_storage(bound, internalformat, width, height);
    } else {
      // An unknown format goes to the driver as it is. An old record would otherwise go on
      // answering queries with the former format, and its partner would linger.
      forget_storage(bound);
    }
  }
  forward_to(gles_storage, target, gles_format.value_or(internalformat), width, height);
}

extern "C" void glRenderbufferStorageMultisample(GLenum target, GLsizei /*samples*/, GLenum internalformat,
                                                 GLsizei width, GLsizei height) {
  // The sample count is dropped, so the storage holds one sample for each pixel.
  glRenderbufferStorage(target, internalformat, width, height);
}

extern "C" void glDeleteRenderbuffers(GLsizei n, const GLuint* renderbuffers) {
  // Must come before the span below: a negative count cast to size_t would become an enormous
  // length.
  if (n < 0) return set_error(GL_INVALID_VALUE);
  // Drawing that is held back may use these renderbuffers, so it has to run while they still
  // exist.
  flush_drawing();
  for (const GLuint name : std::span(renderbuffers, static_cast<std::size_t>(n))) {
    forget_storage(name);
    // GL unbinds a bound renderbuffer when it is deleted. The mirror follows, or a helper would
    // later bind the deleted name again.
    if (current_state->bound_renderbuffer == name) current_state->bound_renderbuffer = 0;
  }
  forward_to(gles_delete, n, renderbuffers);
}

extern "C" void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbuffertarget,
                                          GLuint renderbuffer) {
  // Split in two because each half may need another name: depth takes the renderbuffer itself,
  // stencil its partner if it has one.
  if (attachment == GL_DEPTH_STENCIL_ATTACHMENT) {
    glFramebufferRenderbuffer(target, GL_DEPTH_ATTACHMENT, renderbuffertarget, renderbuffer);
    return glFramebufferRenderbuffer(target, GL_STENCIL_ATTACHMENT, renderbuffertarget, renderbuffer);
  }
  flush_drawing();
  const GLuint framebuffer = framebuffer_of_target(target);
  // Returning before fbo_target_bind leaves no binding to restore.
  if (framebuffer != 0 && renderbuffer == 0) return set_error(GL_NO_ERROR);  // detaching is accepted and ignored
  // The driver's own renderbuffer has no stencil bits when there is a partner, so the partner is
  // attached in its place.
  if (attachment == GL_STENCIL_ATTACHMENT) renderbuffer = stencil_part_of(renderbuffer);

  const GLenum gles_target = fbo_target_bind(target);
  forward_to(gles_attach, gles_target, attachment, renderbuffertarget, renderbuffer);
  if (gles_target == GL_FRAMEBUFFER && renderbuffertarget == GL_RENDERBUFFER) {
    if (attachment == GL_COLOR_ATTACHMENT0) fbo_remove_attachment(framebuffer);
    if (attachment == GL_DEPTH_ATTACHMENT) fbo_delete_depth_stand_in(framebuffer);
  }
  // Pairs with fbo_target_bind above; a return added in between would have to restore as well.
  fbo_target_restore(target);
}
