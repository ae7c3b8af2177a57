/* A program that makes its own OpenGL ES 2.0 context with EGL, and draws on it with desktop GL through tarno.
 *
 *   cc triangle.c $(pkg-config --cflags --libs tarno)
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stdio.h>
#include <tarno/gl.h>

enum { size = 64 };

/* Off-screen, so that it runs anywhere. A window's surface does as well. */
static int make_context_current(void) {
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
  const EGLint extent[] = {EGL_WIDTH, size, EGL_HEIGHT, size, EGL_NONE};
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, NULL, NULL);
  EGLConfig config;
  EGLint count = 0;
  if (!eglInitialize(display, NULL, NULL) || !eglChooseConfig(display, wanted, &config, 1, &count) || !count) return 0;
  EGLSurface surface = eglCreatePbufferSurface(display, config, extent);
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
  return surface && context && eglMakeCurrent(display, surface, surface, context);
}

static void draw(void) {
  glViewport(0, 0, size, size);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glRotatef(180, 0, 0, 1);
  glColor3f(1, 1, 0);
  glBegin(GL_TRIANGLES);
  glVertex2f(-1, -1);
  glVertex2f(1, -1);
  glVertex2f(0, 1);
  glEnd();
  glFlush(); /* tarno holds geometry back: always flush before eglSwapBuffers */
}

static int pixel_is(int x, int y, GLubyte red, GLubyte green, GLubyte blue) {
  GLubyte pixel[4] = {0};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return pixel[0] == red && pixel[1] == green && pixel[2] == blue;
}

int main(void) {
  if (!make_context_current()) {
    fputs("cannot create an OpenGL ES 2.0 context\n", stderr);
    return 1;
  }
  draw();
  if (!pixel_is(8, size - 4, 255, 255, 0) || !pixel_is(8, 4, 0, 0, 255)) {
    fputs("the picture is wrong\n", stderr);
    return 1;
  }
  printf("drew a yellow triangle, tip down, with OpenGL %s\n", (const char*)glGetString(GL_VERSION));
  return 0;
}
