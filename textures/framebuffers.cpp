#include "textures/framebuffers.h"

#include <span>

#include "backend/gles_slot.h"
#include "core/gles_names.h"
#include "geometry/recording.h"
#include "textures/framebuffer_channels.h"
#include "textures/renderbuffers.h"

namespace tarno {
namespace {

constinit gles_slot<decltype(glGenFramebuffers)> gles_generate{"glGenFramebuffers", silent};
constinit gles_slot<decltype(glDeleteFramebuffers)> gles_delete{"glDeleteFramebuffers", silent};
constinit gles_slot<decltype(glCheckFramebufferStatus)> gles_status{"glCheckFramebufferStatus", silent};

// Names are the same on both sides except 0, the window: with main_fbo 5, 0 becomes 5 and 7 stays
// 7. The attachment records use this name as their key.
GLuint gles_name_of(GLuint framebuffer) { return framebuffer != 0 ? framebuffer : current_state->main_fbo; }

// bound_framebuffer is what GLES has bound between calls, so this holds for the read target while
// reading and drawing differ.
bool needs_switch(GLenum target) { return framebuffer_of_target(target) != current_state->bound_framebuffer; }

// Drops all that the layer knows of a framebuffer. The bindings that name it fall back to the window.
void forget_framebuffer(GLuint name) {
  // The name must not be 0: fbo_remove_attachment would turn that into main_fbo and drop the
  // window's record. glDeleteFramebuffers skips 0 for this function.
  context_state& state = *current_state;
  fbo_remove_attachment(name);
  fbo_delete_depth_stand_in(name);
  // A name deleted twice would otherwise be in the list twice, and glGenFramebuffers would hand it
  // out for two framebuffers.
  std::erase(state.recycled_fbos, name);
  if (state.read_framebuffer == name) state.read_framebuffer = 0;
  // Only the drawing framebuffer is bound in GLES between calls, so losing the reading one needs
  // no call to GLES.
  if (state.draw_framebuffer == name) {
    state.draw_framebuffer = state.bound_framebuffer = 0;
    fbo_rebind();
  }
}

constinit gles_slot<decltype(glGetFramebufferAttachmentParameteriv)> gles_attachment_parameter{
    "glGetFramebufferAttachmentParameteriv", silent};

// What the window has at one of its attachment points. It has no right buffers.
enum class window_buffer { none, color, depth, stencil };

// A right buffer is a valid name for something absent, so its type can still be asked. An empty
// result means that the name is no attachment point of the window at all.
std::optional<window_buffer> window_buffer_of(GLenum attachment) {
  switch (attachment) {
    case GL_FRONT_LEFT:
    case GL_BACK_LEFT:
    case GL_FRONT:
    case GL_BACK: return window_buffer::color;
    case GL_FRONT_RIGHT:
    case GL_BACK_RIGHT: return window_buffer::none;
    case GL_DEPTH: return window_buffer::depth;
    case GL_STENCIL: return window_buffer::stencil;
    default: return std::nullopt;
  }
}

// The bits of one component of the window's buffer: 0 for those that it doesn't hold.
std::optional<GLint> window_component_bits(window_buffer buffer, GLenum pname) {
  // The bit counts are those of the framebuffer that GLES has bound, so the window must be bound
  // here. A depth buffer gives 0 for its red size; a parameter that asks for no size gives an
  // empty result.
  const bool color = buffer == window_buffer::color;
  switch (pname) {
    case GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE: return color ? gles_integer(GL_RED_BITS) : 0;
    case GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE: return color ? gles_integer(GL_GREEN_BITS) : 0;
    case GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE: return color ? gles_integer(GL_BLUE_BITS) : 0;
    case GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE: return color ? gles_integer(GL_ALPHA_BITS) : 0;
    case GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE: return buffer == window_buffer::depth ? gles_integer(GL_DEPTH_BITS) : 0;
    case GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE:
      return buffer == window_buffer::stencil ? gles_integer(GL_STENCIL_BITS) : 0;
    default: return std::nullopt;
  }
}

// GLES 2.0 knows no attachments of the window, so the layer answers for them all.
void query_window_attachment(GLenum attachment, GLenum pname, GLint* params) {
  std::optional<window_buffer> buffer = window_buffer_of(attachment);
  if (!buffer) return set_error(GL_INVALID_ENUM);
  // A buffer of no bits counts as absent. With GL_STENCIL_BITS at 0, the type of GL_STENCIL is
  // GL_NONE and its stencil size is an error, not 0.
  if (*buffer == window_buffer::depth && gles_integer(GL_DEPTH_BITS) == 0) buffer = window_buffer::none;
  if (*buffer == window_buffer::stencil && gles_integer(GL_STENCIL_BITS) == 0) buffer = window_buffer::none;

  // The window's buffers are no objects, so they have no name to ask for. Of a buffer that the window lacks only the
  // type can be asked.
  std::optional<GLint> answer;
  // The type comes first because it is the one question that an absent buffer answers; the next
  // branch refuses the rest for it.
  if (pname == GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) {
    answer = *buffer == window_buffer::none ? GL_NONE : GL_FRAMEBUFFER_DEFAULT;
  } else if (pname == GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME || *buffer == window_buffer::none) {
    return set_error(GL_INVALID_ENUM);
  } else if (pname == GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE) {
    answer = *buffer == window_buffer::stencil ? GL_INDEX : GL_UNSIGNED_NORMALIZED;
  } else if (pname == GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING) {
    answer = GL_LINEAR;
  } else {
    answer = window_component_bits(*buffer, pname);
  }
  if (!answer) return set_error(GL_INVALID_ENUM);
  set_error(GL_NO_ERROR);
  if (params != nullptr) *params = *answer;
}

// GL_DEPTH_STENCIL_ATTACHMENT passes here although GLES 2.0 lacks it; gles_attachment_of
// translates it before GLES is asked.
bool is_object_attachment(GLenum attachment) {
  return attachment == GL_COLOR_ATTACHMENT0 || attachment == GL_DEPTH_ATTACHMENT ||
         attachment == GL_STENCIL_ATTACHMENT || attachment == GL_DEPTH_STENCIL_ATTACHMENT;
}

GLint gles_attachment_value(GLenum attachment, GLenum pname) {
  // GLES writes nothing when it refuses a query, so the result is then 0, which is also GL_NONE.
  GLint value = 0;
  gles_attachment_parameter(GL_FRAMEBUFFER, attachment, pname, &value);
  return value;
}

// GLES 2.0 has no depth-stencil attachment point. Both parts must hold the same image to be asked as one.
std::optional<GLenum> gles_attachment_of(GLenum attachment) {
  if (attachment != GL_DEPTH_STENCIL_ATTACHMENT) return attachment;
  const auto image = [](GLenum part) {
    const GLint type = gles_attachment_value(part, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE);
    // The name is asked only where something is attached, as GLES 2.0 raises an error for the name
    // of an empty point.
    const GLint name = type != GL_NONE ? gles_attachment_value(part, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME) : 0;
    return std::pair{type, name};
  };
  // Renderbuffer 3 at both points is asked through the depth point; 3 at one and nothing at the
  // other gives no result, which the caller turns into GL_INVALID_OPERATION. Two empty points are
  // equal too, and the caller then finds the depth point empty.
  if (image(GL_DEPTH_ATTACHMENT) != image(GL_STENCIL_ATTACHMENT)) return std::nullopt;
  return GL_DEPTH_ATTACHMENT;
}

// GLES knows a colour texture by its own name, which need not be the application's, and at level 0, where a texture of
// the layer's may stand in for the application's level.
void answer_as_application(GLuint framebuffer, GLenum attachment, GLenum pname, GLint& answer) {
  if (attachment != GL_COLOR_ATTACHMENT0 ||
      gles_attachment_value(attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) != GL_TEXTURE) {
    return;
  }
  const std::optional<fbo_attachment> record = fbo_find_attachment(framebuffer);
  if (!record) return;
  // If texture 12 is attached at level 2 through scratch texture 40, GLES says 40 and level 0, and
  // the application gets 12 and 2. Once fbo_forget_texture has cleared both names, the answer from
  // GLES stands.
  const GLuint name = record->source != 0 ? record->source : record->texture;
  if (pname == GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME && name != 0) answer = static_cast<GLint>(name);
  if (pname == GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL && record->source != 0) answer = record->level;
}

// The components of an attached image, by the attachment parameter: red, green, blue, alpha, depth, stencil.
using component_bits = std::array<GLint, 6>;

// These indices must keep the order of the list in renderbuffer_bits and of the values in
// texture_bits and hide_missing_channels.
std::optional<int> component_of(GLenum pname) {
  switch (pname) {
    case GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE: return 0;
    case GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE: return 1;
    case GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE: return 2;
    case GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE: return 3;
    case GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE: return 4;
    case GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE: return 5;
    default: return std::nullopt;
  }
}

component_bits renderbuffer_bits(GLuint renderbuffer) {
  component_bits bits{};
  const GLenum pnames[] = {GL_RENDERBUFFER_RED_SIZE,   GL_RENDERBUFFER_GREEN_SIZE, GL_RENDERBUFFER_BLUE_SIZE,
                           GL_RENDERBUFFER_ALPHA_SIZE, GL_RENDERBUFFER_DEPTH_SIZE, GL_RENDERBUFFER_STENCIL_SIZE};
  for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = gles_renderbuffer_parameter(renderbuffer, pnames[i]);
  return bits;
}

// GLES can't be asked of a texture's format, but the layer knows what it gave GLES.
std::optional<component_bits> texture_bits(GLuint framebuffer) {
  const std::optional<fbo_attachment> record = fbo_find_attachment(framebuffer);
  if (!record) return std::nullopt;
  const auto& textures = current_state->texture_map;
  const auto found = textures.find(record->texture);
  if (record->texture == 0 || found == textures.end()) return component_bits{8, 8, 8, 8};  // a scratch level
  const texture_object& texture = found->second;
  // For bytes the format decides which channels exist, while a packed type fixes them by itself.
  // Depth and stencil stay 0, as the shorter lists leave them. Without a result the query goes on
  // to GLES.
  switch (texture.type) {
    case GL_UNSIGNED_BYTE:
      if (texture.format == GL_RGBA || texture.format == GL_BGRA_EXT) return component_bits{8, 8, 8, 8};
      if (texture.format == GL_RGB) return component_bits{8, 8, 8, 0};
      return std::nullopt;
    case GL_UNSIGNED_SHORT_4_4_4_4: return component_bits{4, 4, 4, 4};
    case GL_UNSIGNED_SHORT_5_5_5_1: return component_bits{5, 5, 5, 1};
    case GL_UNSIGNED_SHORT_5_6_5: return component_bits{5, 6, 5, 0};
    default: return std::nullopt;
  }
}

// GLES holds an image of fewer channels in RGB or RGBA. Desktop GL tells only the size of its alpha, if it has one.
void hide_missing_channels(component_bits& bits, GLenum base_format) {
  if (!has_reduced_channels(base_format)) return;
  const bool has_alpha = base_format == GL_ALPHA || base_format == GL_LUMINANCE_ALPHA;
  // A luminance-alpha image held as 8, 8, 8, 8 is reported as 0, 0, 0, 8, and a luminance or
  // intensity image as all 0. Depth and stencil keep their sizes.
  bits = {0, 0, 0, has_alpha ? bits[3] : 0, bits[4], bits[5]};
}

// Of an image that is attached: its component sizes, type and encoding, which GLES 2.0 can't be asked for.
std::optional<GLint> describe_attached_image(GLuint framebuffer, GLenum attachment, GLenum pname) {
  if (pname == GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING) return GL_LINEAR;
  if (pname == GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE) {
    return attachment == GL_STENCIL_ATTACHMENT ? GL_INDEX : GL_UNSIGNED_NORMALIZED;
  }
  const std::optional<int> component = component_of(pname);
  if (!component) return std::nullopt;
  // Stays empty for a texture at a point other than colour attachment 0, since the records cover
  // only that one.
  std::optional<component_bits> bits;
  if (gles_attachment_value(attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) == GL_RENDERBUFFER) {
    bits = renderbuffer_bits(
        static_cast<GLuint>(gles_attachment_value(attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)));
  } else if (attachment == GL_COLOR_ATTACHMENT0) {
    bits = texture_bits(framebuffer);
  }
  if (!bits) return std::nullopt;
  // Applies to renderbuffers as well as textures. attached_color_base needs the framebuffer bound
  // in GLES, which the entry point has seen to.
  if (attachment == GL_COLOR_ATTACHMENT0) hide_missing_channels(*bits, attached_color_base(framebuffer));
  return (*bits)[*component];
}

// What GLES 2.0 can answer itself. The remaining parameters are worked out by
// describe_attached_image.
bool is_gles2_attachment_parameter(GLenum pname) {
  return pname == GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE || pname == GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME ||
         pname == GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL || pname == GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_CUBE_MAP_FACE;
}

void query_object_attachment(GLuint framebuffer, GLenum attachment, GLenum pname, GLint* params) {
  if (attachment > GL_COLOR_ATTACHMENT0 && attachment <= GL_COLOR_ATTACHMENT15) {
    return set_error(GL_INVALID_OPERATION);  // beyond GL_MAX_COLOR_ATTACHMENTS
  }
  if (!is_object_attachment(attachment)) return set_error(GL_INVALID_ENUM);
  // From here on only the translated point is used, so GLES never sees the depth-stencil one.
  const std::optional<GLenum> gles_attachment = gles_attachment_of(attachment);
  if (!gles_attachment) return set_error(GL_INVALID_OPERATION);

  // Of an empty attachment point only the type and name can be asked. GLES 2.0 refuses the name too.
  if (gles_attachment_value(*gles_attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) == GL_NONE) {
    if (pname != GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE && pname != GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME) {
      return set_error(GL_INVALID_OPERATION);
    }
    set_error(GL_NO_ERROR);
    if (params != nullptr) *params = pname == GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE ? GL_NONE : 0;
    return;
  }

  if (is_gles2_attachment_parameter(pname)) {
    forward_to(gles_attachment_parameter, GL_FRAMEBUFFER, *gles_attachment, pname, params);
    // Runs after GLES has written its answer, because it replaces only the values that the layer
    // knows better and leaves the others.
    if (params != nullptr) answer_as_application(framebuffer, *gles_attachment, pname, *params);
  } else if (const std::optional<GLint> answer = describe_attached_image(framebuffer, *gles_attachment, pname)) {
    set_error(GL_NO_ERROR);
    if (params != nullptr) *params = *answer;
  } else {
    // Reached for a parameter that component_of doesn't know, or an image whose component sizes
    // the layer can't tell.
    judged_by_gles(gles_attachment_parameter, GL_FRAMEBUFFER, *gles_attachment, pname, params);
  }
}

}  // namespace

// For framebuffers of the layer's own: neither this nor the deletion below touches the recycled
// names or the attachment records.
GLuint gles_generate_framebuffer() {
  GLuint name = 0;
  gles_generate(1, &name);
  return name;
}

void gles_delete_framebuffer(GLuint gles_name) { gles_delete(1, &gles_name); }

// Takes a GLES name, so 0 is not translated to main_fbo. bound_framebuffer is left as it was,
// which lets fbo_rebind undo a temporary binding.
void gles_bind_framebuffer(GLuint gles_name) {
  static constinit gles_slot<decltype(glBindFramebuffer)> gles{"glBindFramebuffer", silent};
  gles(GL_FRAMEBUFFER, gles_name);
}

// Works on the framebuffer that GLES has bound and records nothing; a caller that changes an
// application framebuffer must also call fbo_set_attachment, as fbo_follow_level does.
void gles_attach_color_texture(GLuint gles_texture) {
  static constinit gles_slot<decltype(glFramebufferTexture2D)> gles{"glFramebufferTexture2D", silent};
  gles(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gles_texture, 0);
}

GLenum gles_framebuffer_status() { return gles_status(GL_FRAMEBUFFER); }

void fbo_rebind() { gles_bind_framebuffer(gles_name_of(current_state->bound_framebuffer)); }

GLenum fbo_target_bind(GLenum target) {
  // With 3 bound for drawing and 5 for reading, GL_READ_FRAMEBUFFER binds 5 here, and the restore
  // binds 3 again.
  if (needs_switch(target)) gles_bind_framebuffer(gles_name_of(framebuffer_of_target(target)));
  // GLES 2.0 has the one target. An unknown target is passed on as it is, so that GLES itself
  // refuses it.
  return is_framebuffer_target(target) ? GL_FRAMEBUFFER : target;
}

void fbo_target_restore(GLenum target) {
  // Repeats the test made when binding, so the application's bindings must not change between the
  // two calls.
  if (needs_switch(target)) fbo_rebind();
}

// The result is a copy: changes to it count only once they are given to fbo_set_attachment.
std::optional<fbo_attachment> fbo_find_attachment(GLuint framebuffer) {
  const auto found = current_state->fbo_attachments.find(gles_name_of(framebuffer));
  if (found == current_state->fbo_attachments.end()) return std::nullopt;
  return found->second;
}

void fbo_set_attachment(GLuint framebuffer, const fbo_attachment& attachment) {
  current_state->fbo_attachments[gles_name_of(framebuffer)] = attachment;
}

void fbo_remove_attachment(GLuint framebuffer) { current_state->fbo_attachments.erase(gles_name_of(framebuffer)); }

void fbo_forget_texture(GLuint name) {
  for (auto& [framebuffer, attachment] : current_state->fbo_attachments) {
    if (framebuffer == current_state->main_fbo) continue;
    // The record stays, with its names cleared, so that a later texture given the same name isn't
    // taken for the attached one. texture_bits then answers as for a scratch level, and
    // fbo_follow_level leaves the framebuffer alone.
    if (attachment.texture == name) attachment.texture = 0;
    if (attachment.source == name) attachment.source = 0;
  }
}

void fbo_delete_depth_stand_in(GLuint framebuffer) {
  if (const auto stand_in = current_state->depth_stand_ins.extract(framebuffer)) {
    gles_delete_renderbuffer(stand_in.mapped());
  }
}

}  // namespace tarno

using namespace tarno;

extern "C" void glGenFramebuffers(GLsizei n, GLuint* framebuffers) {
  if (n < 0) return set_error(GL_INVALID_VALUE);
  std::vector<GLuint>& recycled = current_state->recycled_fbos;
  GLsizei taken = 0;
  for (; configuration.recycle_fbo && taken < n && !recycled.empty(); ++taken) {
    framebuffers[taken] = recycled.back();
    recycled.pop_back();
  }
  // Recycled names fill the front and GLES makes the rest: for n = 3 with two recycled, it
  // generates one, written at index 2. When nothing remains, n = 0 included, GLES isn't called.
  if (taken == n) return set_error(GL_NO_ERROR);
  forward_to(gles_generate, n - taken, framebuffers + taken);
}

extern "C" void glDeleteFramebuffers(GLsizei n, const GLuint* framebuffers) {
  if (n < 0) return set_error(GL_INVALID_VALUE);
  flush_drawing();
  for (const GLuint name : std::span(framebuffers, static_cast<std::size_t>(n))) {
    if (name == 0) continue;
    // Must come before forget_framebuffer, which drops the attachment record and binds the window
    // in its place.
    if (name == current_state->draw_framebuffer) settle_drawn_channels(name);
    forget_framebuffer(name);
    // Added after forget_framebuffer has erased any earlier entry, so the name is in the list
    // once.
    if (configuration.recycle_fbo) current_state->recycled_fbos.push_back(name);
  }
  // While names are recycled, GLES keeps the framebuffer objects, so a name handed out again still
  // exists there.
  if (configuration.recycle_fbo) return set_error(GL_NO_ERROR);
  forward_to(gles_delete, n, framebuffers);
}

extern "C" void glBindFramebuffer(GLenum target, GLuint framebuffer) {
  flush_batch();
  if (record_or_flush<glBindFramebuffer>(target, framebuffer)) return;
  if (!is_framebuffer_target(target)) return set_error(GL_INVALID_ENUM);

  context_state& state = *current_state;
  std::erase(state.recycled_fbos, framebuffer);  // it is in use again
  // GL_FRAMEBUFFER sets both bindings. A read binding alone is only noted: GLES gets it when a
  // call for that target needs it.
  if (target != GL_DRAW_FRAMEBUFFER) state.read_framebuffer = framebuffer;
  if (target == GL_READ_FRAMEBUFFER) return set_error(GL_NO_ERROR);

  // Done while GLES still has the old framebuffer bound and before the state names the new one.
  // Binding the same framebuffer again settles nothing.
  if (state.draw_framebuffer != framebuffer) settle_drawn_channels(state.draw_framebuffer);
  state.draw_framebuffer = state.bound_framebuffer = framebuffer;
  if (framebuffer != 0) gles_bind_framebuffer(0);
  fbo_rebind();
  // Needs the new framebuffer bound, since it may attach another GLES texture: the attached
  // texture can have gained or lost the level since the last binding.
  fbo_follow_level(framebuffer);
  static constinit gles_slot<decltype(glGetError)> gles_get_error{"glGetError"};
  // The binding calls above go to GLES directly, so its error is fetched here and becomes the
  // application's.
  set_error(gles_get_error());
}

extern "C" GLboolean glIsFramebuffer(GLuint framebuffer) {
  flush_batch();
  static constinit gles_slot<decltype(glIsFramebuffer)> gles{"glIsFramebuffer", silent};
  return forward_to(gles, framebuffer);
}

extern "C" GLenum glCheckFramebufferStatus(GLenum target) {
  flush_pending();
  const GLenum gles_target = fbo_target_bind(target);
  // A texture attached without an image may have got one since, and the status should be that of
  // the image attached now. An invalid target has no framebuffer to follow.
  if (is_framebuffer_target(target)) fbo_follow_level(framebuffer_of_target(target));
  const GLenum status = forward_to(gles_status, gles_target);
  fbo_target_restore(target);
  return status;
}

extern "C" void glGetFramebufferAttachmentParameteriv(GLenum target, GLenum attachment, GLenum pname, GLint* params) {
  flush_pending();
  if (!is_framebuffer_target(target)) return set_error(GL_INVALID_ENUM);
  fbo_target_bind(target);
  // The query functions return early in many places, and each of those returns must leave the
  // drawing framebuffer bound again.
  const scope_exit restore([target] { fbo_target_restore(target); });
  const GLuint framebuffer = framebuffer_of_target(target);
  if (framebuffer == 0) return query_window_attachment(attachment, pname, params);
  query_object_attachment(framebuffer, attachment, pname, params);
}
