/*
 * Splits the targets of glHint into three kinds. A private hint writes its mode into the
 * configuration field that private_hints names for it. A kept hint is stored in current_state and
 * handed on where GLES 1.1 knows it. GL_GENERATE_MIPMAP_HINT goes straight to GLES. query_hint
 * reads the first two kinds back from where glHint put them, so it has nothing to tell about the
 * third.
 */
#include "core/hints.h"

#include "backend/gles_slot.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

struct private_hint {
  GLenum target;
  // A pointer to member lets one table serve both setting and reading.
  int configuration_record::*option;
  // The highest mode allowed, itself included. The default of 1 makes an on/off option;
  // GL_SHRINK_HINT_TARNO takes 0 to 10, and 11 is GL_INVALID_ENUM.
  GLenum max_mode = 1;
  bool readable = true;
};

constexpr private_hint private_hints[] = {
    {GL_SHRINK_HINT_TARNO, &configuration_record::shrink, 10},
    {GL_ALPHA_HACK_HINT_TARNO, &configuration_record::alpha_hack},
    {GL_RECYCLE_FBO_HINT_TARNO, &configuration_record::recycle_fbo},
    {GL_MIPMAP_HINT_TARNO, &configuration_record::mipmap, mipmap_square_only},
    {GL_TEX_DUMP_HINT_TARNO, &configuration_record::tex_dump},
    {GL_COPY_HINT_TARNO, &configuration_record::copy_tex_hack_off},
    {GL_NO_LUM_ALPHA_HINT_TARNO, &configuration_record::no_lum_alpha},
    {GL_BLEND_HACK_HINT_TARNO, &configuration_record::blend_hack},
    {GL_BATCH_HINT_TARNO, &configuration_record::batch},
    {GL_NO_ERROR_HINT_TARNO, &configuration_record::no_error},
    {GL_NO_DOWNSAMPLING_HINT_TARNO, &configuration_record::no_downsampling, 1, false},
    {GL_NO_VAO_CACHE_HINT_TARNO, &configuration_record::no_vao_cache, 1, false},
    {GL_BEGIN_END_HINT_TARNO, &configuration_record::begin_end, 2, false},
    {GL_AVOID_16BITS_HINT_TARNO, &configuration_record::avoid_16bits},
};

const private_hint* find_private_hint(GLenum target) {
  const auto* found = std::ranges::find(private_hints, target, &private_hint::target);
  return found != std::end(private_hints) ? found : nullptr;
}

// The hints that the layer keeps itself. GLES 1.1 knows the first four too.
GLenum* find_kept_hint(GLenum target) {
  hint_state& hints = *current_state;
  switch (target) {
    case GL_PERSPECTIVE_CORRECTION_HINT: return &hints.perspective_correction_hint;
    case GL_POINT_SMOOTH_HINT: return &hints.point_smooth_hint;
    case GL_LINE_SMOOTH_HINT: return &hints.line_smooth_hint;
    case GL_FOG_HINT: return &hints.fog_hint;
    case GL_POLYGON_SMOOTH_HINT: return &hints.polygon_smooth_hint;
    case GL_TEXTURE_COMPRESSION_HINT: return &hints.texture_compression_hint;
    case GL_FRAGMENT_SHADER_DERIVATIVE_HINT: return &hints.fragment_shader_derivative_hint;
    default: return nullptr;
  }
}

bool known_to_gles1(GLenum target) {
  return target == GL_PERSPECTIVE_CORRECTION_HINT || target == GL_POINT_SMOOTH_HINT || target == GL_LINE_SMOOTH_HINT ||
         target == GL_FOG_HINT;
}

bool is_hint_mode(GLenum mode) { return mode == GL_DONT_CARE || mode == GL_FASTEST || mode == GL_NICEST; }

void set_private_hint(const private_hint& hint, GLenum mode) {
  // Modes are unsigned, so there is no lower bound to check. A refused mode leaves the option as
  // it was.
  if (mode > hint.max_mode) return set_error(GL_INVALID_ENUM);
  configuration.*hint.option = static_cast<int>(mode);
  // Must follow the assignment, so that batch_update finds the new value in the configuration.
  if (hint.target == GL_BATCH_HINT_TARNO) batch_update();
  set_error(GL_NO_ERROR);
}

}  // namespace

// Empty for an unknown target and for a private hint marked as not readable; the caller has to
// find another answer or an error for both.
std::optional<GLenum> query_hint(GLenum target) {
  if (const GLenum* mode = find_kept_hint(target)) return *mode;
  const private_hint* hint = find_private_hint(target);
  if (hint == nullptr || !hint->readable) return std::nullopt;
  return configuration.*hint->option;
}

}  // namespace tarno

using namespace tarno;

// Never recorded. What was recorded earlier runs first, under the options that it was given under.
extern "C" void glHint(GLenum target, GLenum mode) {
  static constinit gles_slot<decltype(glHint)> gles{"glHint"};
  flush_pending();
  gles.resolve();
  // Comes before the check of the mode: private modes are small numbers such as 0 or 1, which
  // is_hint_mode would refuse.
  if (const private_hint* hint = find_private_hint(target)) return set_private_hint(*hint, mode);

  // GLES would refuse what it doesn't know, and its error would then wait for some later call.
  GLenum* stored = find_kept_hint(target);
  if ((stored == nullptr && target != GL_GENERATE_MIPMAP_HINT) || !is_hint_mode(mode)) {
    return set_error(GL_INVALID_ENUM);
  }
  // Only GL_GENERATE_MIPMAP_HINT with a valid mode gets this far without a place in the layer.
  // GLES 2.0 can be queried for it, so no copy is needed.
  if (stored == nullptr) return forward_to(gles, target, mode);
  *stored = mode;
  set_error(GL_NO_ERROR);
  // Polygon smoothing, texture compression and shader derivatives stay in current_state even on
  // GLES 1.1, which would answer them with an error.
  if (on_gles1() && known_to_gles1(target)) gles(target, mode);
}
