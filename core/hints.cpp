#include "core/hints.h"

#include "backend/gles_slot.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

struct private_hint {
  GLenum target;
  int configuration_record::*option;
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

GLenum* find_gles1_hint(GLenum target) {
  switch (target) {
    case GL_PERSPECTIVE_CORRECTION_HINT: return &current_state->perspective_correction_hint;
    case GL_POINT_SMOOTH_HINT: return &current_state->point_smooth_hint;
    case GL_LINE_SMOOTH_HINT: return &current_state->line_smooth_hint;
    case GL_FOG_HINT: return &current_state->fog_hint;
    default: return nullptr;
  }
}

void set_private_hint(const private_hint& hint, GLenum mode) {
  if (mode > hint.max_mode) return set_error(GL_INVALID_ENUM);
  configuration.*hint.option = static_cast<int>(mode);
  if (hint.target == GL_BATCH_HINT_TARNO) batch_update();
  set_error(GL_NO_ERROR);
}

}  // namespace

std::optional<GLenum> query_hint(GLenum target) {
  if (const GLenum* mode = find_gles1_hint(target)) return *mode;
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
  if (const private_hint* hint = find_private_hint(target)) return set_private_hint(*hint, mode);

  // The point hint is for GLES to judge: GLES 2.0 refuses it, so that it stays as it is there.
  GLenum* stored = find_gles1_hint(target);
  const bool judged_by_gles = stored == nullptr || target == GL_POINT_SMOOTH_HINT;
  const bool accepted = mode >= GL_DONT_CARE && mode <= GL_NICEST && (on_gles1() || !judged_by_gles);
  if (stored != nullptr && accepted) *stored = mode;
  if (judged_by_gles) return forward_to(gles, target, mode);
  set_error(GL_NO_ERROR);
  if (on_gles1()) gles(target, mode);
}
