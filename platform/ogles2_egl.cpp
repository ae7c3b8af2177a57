// ogles2.library over EGL. Its GLES functions act on whichever context is current, also one that the program made.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <optional>

#include "platform/host_window.h"
#include "platform/ogles2.h"

namespace tarno {

// One window's EGL objects. connect_to_driver fills them in, and destroy_context, reached through
// the window's release_context, takes them down.
struct ogles2_context {
  host_window* window = nullptr;
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLSurface surface = EGL_NO_SURFACE;
  EGLContext context = EGL_NO_CONTEXT;
  EGLint swap_interval = 0;
};

namespace {

// Constant-initialised, so slots filled by a load before main aren't wiped by a constructor that
// runs later.
constinit OGLES2IFace main_interface;
constinit Library library;
// Follows make_current alone; a context that the program makes current through EGL isn't seen
// here.
constinit ogles2_context* current_context = nullptr;

// The slot `Slot`, served by a function of the driver.
template <auto Slot>
struct driver_function;
// The slot's type yields the function's result and parameters, and the slot itself is the key, so
// two functions of the same type still get separate pointers.
template <class Result, class... Parameters, Result (*OGLES2IFace::*Slot)(OGLES2IFace*, Parameters...)>
struct driver_function<Slot> {
  static inline Result (*function)(Parameters...) = nullptr;

  static Result call(OGLES2IFace* /*interface*/, Parameters... arguments) { return function(arguments...); }

  static void install(const char* name) {
    function = reinterpret_cast<decltype(function)>(eglGetProcAddress(name));
    // The slot stays null when the lookup finds nothing, so a caller can tell a missing function
    // before calling it.
    if (function != nullptr) main_interface.*Slot = call;
  }
};

EGLint integer_tag(const TagItem* tags, ogles2_context_tag tag) { return static_cast<EGLint>(tag_value(tags, tag)); }

// EGL lists deeper colours first, so the choice among those with enough depth and stencil is made here.
std::optional<EGLConfig> choose_config(const ogles2_context& context, const TagItem* tags) {
  const bool on_screen = context.window->display != nullptr;
  const std::array<EGLint, 9> wanted{EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES2_BIT,
                                     EGL_SURFACE_TYPE,
                                     on_screen ? EGL_WINDOW_BIT : EGL_PBUFFER_BIT,
                                     EGL_DEPTH_SIZE,
                                     integer_tag(tags, ogles2_tag_depth_bits),
                                     EGL_STENCIL_SIZE,
                                     integer_tag(tags, ogles2_tag_stencil_bits),
                                     EGL_NONE};
  std::array<EGLConfig, 256> configs{};
  EGLint count = 0;
  eglChooseConfig(context.display, wanted.data(), configs.data(), configs.size(), &count);
  for (EGLint i = 0; i < count; ++i) {
    EGLint value = 0;
    eglGetConfigAttrib(context.display, configs[i], on_screen ? EGL_NATIVE_VISUAL_ID : EGL_RED_SIZE, &value);
    // On screen the configuration must have the window's own visual, or it wouldn't suit the
    // window. Off-screen exactly 8 bits of red are wanted: with sizes 10, 10 and 8 in the list,
    // the third is taken.
    if (value == (on_screen ? static_cast<EGLint>(context.window->x_visual) : 8)) return configs[i];
  }
  return std::nullopt;
}

EGLSurface create_surface(const ogles2_context& context, EGLConfig config) {
  host_window& window = *context.window;
  // The platform call takes the address of the X window's id, not the id itself.
  if (window.display != nullptr)
    return eglCreatePlatformWindowSurface(context.display, config, &window.x_window, nullptr);
  const std::array<EGLint, 5> size{EGL_WIDTH, window.width, EGL_HEIGHT, window.height, EGL_NONE};
  return eglCreatePbufferSurface(context.display, config, size.data());
}

bool connect_to_driver(ogles2_context& context, const TagItem* tags) {
  _XDisplay* x_display = context.window->display;
  const EGLenum platform = x_display != nullptr ? EGL_PLATFORM_X11_KHR : EGL_PLATFORM_SURFACELESS_MESA;
  context.display = eglGetPlatformDisplay(platform, x_display, nullptr);
  // eglBindAPI comes before eglCreateContext, which makes a context for whichever API is bound.
  if (!eglInitialize(context.display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
  const std::optional<EGLConfig> config = choose_config(context, tags);
  if (!config) return false;

  constexpr std::array<EGLint, 3> version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  context.context = eglCreateContext(context.display, *config, EGL_NO_CONTEXT, version.data());
  context.surface = create_surface(context, *config);
  // One object may exist without the other after a failure; create_context hands such a half-built
  // context to destroy_context.
  return context.context != EGL_NO_CONTEXT && context.surface != EGL_NO_SURFACE;
}

void make_current(OGLES2IFace* /*interface*/, ogles2_context* context) {
  if (context == nullptr) {
    // Detaching needs a display, and the old context supplies it. Without an old context there is
    // nothing of this library's to detach.
    if (current_context != nullptr) eglMakeCurrent(current_context->display, nullptr, nullptr, EGL_NO_CONTEXT);
  } else {
    // On failure current_context goes on naming the old context.
    if (!eglMakeCurrent(context->display, context->surface, context->surface, context->context)) return;
    // The interval applies to the surface that is current, so it can't be set any earlier.
    eglSwapInterval(context->display, context->swap_interval);
  }
  current_context = context;
}

void destroy_context(ogles2_context* context) {
  // EGL puts off destroying what is still current, so the context is detached first. That also
  // clears current_context before its pointer would dangle.
  if (context == current_context) make_current(&main_interface, nullptr);
  eglDestroySurface(context->display, context->surface);
  eglDestroyContext(context->display, context->context);
  // An X connection is its window's alone; the off-screen display is the whole process's.
  if (context->window->display != nullptr) eglTerminate(context->display);
  delete context;
}

ogles2_context* create_context(OGLES2IFace* /*interface*/, std::uint32_t* error, const TagItem* tags) {
  // Set ahead of the attempt and cleared on success, so the early returns needn't touch it.
  if (error != nullptr) *error = 1;
  auto* window = static_cast<host_window*>(tag_pointer_value<Window>(tags, ogles2_tag_window));
  // A release_context that is set means the window has a context already, and it can hold just
  // one.
  if (window == nullptr || window->release_context) return nullptr;

  auto* context = new ogles2_context{.window = window, .swap_interval = integer_tag(tags, ogles2_tag_swap_interval)};
  if (!connect_to_driver(*context, tags)) {
    destroy_context(context);
    return nullptr;
  }
  // Set after success, so a failed attempt leaves the window free for another.
  window->release_context = [context] { destroy_context(context); };
  if (error != nullptr) *error = 0;
  return context;
}

// A swap loses the frame, and nobody knows yet whether it is the last one.
void keep_frame(OGLES2IFace* gles, host_window& window) {
  auto& frame = window.last_frame;
  frame.width = window.width;
  frame.height = window.height;
  frame.rgba.resize(std::size_t{4} * frame.width * frame.height);

  GLint framebuffer = 0;
  GLint alignment = 0;
  gles->glGetIntegerv(gles, GL_FRAMEBUFFER_BINDING, &framebuffer);
  gles->glGetIntegerv(gles, GL_PACK_ALIGNMENT, &alignment);
  // Reads the window's own framebuffer, whichever one the program has bound; the binding and the
  // alignment are put back afterwards.
  gles->glBindFramebuffer(gles, GL_FRAMEBUFFER, 0);
  // Rows of 4-byte pixels have no padding at this alignment. At 8, a row 3 pixels wide would take
  // 16 bytes instead of 12 and overrun the buffer.
  gles->glPixelStorei(gles, GL_PACK_ALIGNMENT, 4);
  gles->glReadPixels(gles, 0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  gles->glPixelStorei(gles, GL_PACK_ALIGNMENT, alignment);
  gles->glBindFramebuffer(gles, GL_FRAMEBUFFER, framebuffer);
}

void swap_buffers(OGLES2IFace* gles) {
  if (current_context == nullptr) return;
  host_window& window = *current_context->window;
  if (window.screenshot_path != nullptr) keep_frame(gles, window);
  if (window.display != nullptr) {
    eglSwapBuffers(current_context->display, current_context->surface);
  } else {
    gles->glFinish(gles);  // swapping a pbuffer wouldn't wait for the frame
  }
  host_window_count_frame(window);
}

}  // namespace

Library* load_ogles2_library() {
  // This pointer is set last, once the slots are filled, so it doubles as the sign that the work
  // is done.
  if (library.main_interface != nullptr) return &library;
  main_interface.ogles2_create_context = create_context;
  main_interface.ogles2_make_current = make_current;
  main_interface.ogles2_swap_buffers = swap_buffers;
// The macro's one argument picks the slot and, as text, the driver's function: glClear is looked
// up for OGLES2IFace::glClear.
#define TARNO_INSTALL(name) driver_function<&OGLES2IFace::name>::install(#name);
  TARNO_GLES2_FUNCTIONS(TARNO_INSTALL)
#undef TARNO_INSTALL
  library.main_interface = &main_interface.head;
  return &library;
}

}  // namespace tarno
