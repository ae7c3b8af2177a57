#include "tests/support/pbuffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tarno {
namespace {

constinit EGLDisplay display = EGL_NO_DISPLAY;
constinit EGLConfig config = nullptr;
constinit EGLSurface surface = EGL_NO_SURFACE;
constinit EGLContext context = EGL_NO_CONTEXT;

void require(bool success, const char* step) {
  if (success) return;
  std::fprintf(stderr, "The EGL driver failed to %s (error 0x%X)\n", step, eglGetError());
  std::exit(EXIT_FAILURE);
}

// Left to itself, Mesa answers a request for GLES 2 with a forgiving 3.2 context.
// GL_OES_texture_npot stays: without it Mesa refuses every size that is no power of two, which GLES 2.0 itself allows.
// That such textures neither repeat nor have mipmaps is held by the tests over the recording library.
void set_strictness(driver_api api) {
  constexpr const char* variable = "MESA_GLES_VERSION_OVERRIDE";
  if (api == driver_api::strict_gles2) {
    setenv(variable, "2.0", 1);
  } else {
    unsetenv(variable);
  }
}

void choose_config() {
  constexpr std::array<EGLint, 11> wanted{EGL_SURFACE_TYPE,
                                          EGL_PBUFFER_BIT,
                                          EGL_RENDERABLE_TYPE,
                                          EGL_OPENGL_ES2_BIT | EGL_OPENGL_BIT,
                                          EGL_ALPHA_SIZE,
                                          8,
                                          EGL_DEPTH_SIZE,
                                          24,
                                          EGL_STENCIL_SIZE,
                                          8,
                                          EGL_NONE};
  EGLint count = 0;
  EGLint red_bits = 0;
  eglChooseConfig(display, wanted.data(), &config, 1, &count);
  eglGetConfigAttrib(display, config, EGL_RED_SIZE, &red_bits);
  require(count == 1 && red_bits == 8, "offer RGBA8 with depth and stencil");
}

void connect_to_driver(driver_api api) {
  set_strictness(api);
  setenv("LP_NUM_THREADS", "0", 0);  // the frames are tiny, and tests run side by side
  // Nor do they write the user's cache of compiled shaders, from a thread that may still be writing as a test exits.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  require(eglInitialize(display, nullptr, nullptr), "start");
  choose_config();
}

}  // namespace

void open_pbuffer(driver_api api, int width, int height) {
  if (display == EGL_NO_DISPLAY) connect_to_driver(api);
  if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
  const std::array<EGLint, 5> size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  surface = eglCreatePbufferSurface(display, config, size.data());
  require(surface != EGL_NO_SURFACE, "create a pbuffer");
  renew_context(api);
  const auto clear = reinterpret_cast<PFNGLCLEARPROC>(eglGetProcAddress("glClear"));
  clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void renew_context(driver_api api) {
  const bool gles = api == driver_api::strict_gles2;
  const std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, gles ? 2 : 1, EGL_NONE};
  eglBindAPI(gles ? EGL_OPENGL_ES_API : EGL_OPENGL_API);
  EGLContext previous = std::exchange(context, eglCreateContext(display, config, EGL_NO_CONTEXT, version.data()));
  require(context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context), "create a context");
  if (previous != EGL_NO_CONTEXT) eglDestroyContext(display, previous);
}

}  // namespace tarno
