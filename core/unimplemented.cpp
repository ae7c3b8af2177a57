// What neither GLES nor the layer can carry out. These exist so that programs link, and do nothing.
#include <tarno/gl.h>

#include "core/startup.h"

namespace tarno {
namespace {

// Unlike the other options, this one can be switched while the program runs.
void report_stub(const char* name) {
  if (environment_has("ZURUZ_DEBUG", "1")) std::printf("stub: %s;\n", name);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glAccum(GLenum, GLfloat) { report_stub(__func__); }
extern "C" void glClearAccum(GLfloat, GLfloat, GLfloat, GLfloat) { report_stub(__func__); }
extern "C" void glClearIndex(GLfloat) { report_stub(__func__); }
extern "C" void glColorTable(GLenum, GLenum, GLsizei, GLenum, GLenum, const void*) { report_stub(__func__); }
extern "C" void glCopyPixels(GLint, GLint, GLsizei, GLsizei, GLenum) { report_stub(__func__); }
extern "C" void glDrawBuffer(GLenum) { report_stub(__func__); }
extern "C" void glEdgeFlag(GLboolean) { report_stub(__func__); }
extern "C" void glEdgeFlagv(const GLboolean*) { report_stub(__func__); }
extern "C" void glFeedbackBuffer(GLsizei, GLenum, GLfloat*) { report_stub(__func__); }
extern "C" void glGetPolygonStipple(GLubyte*) { report_stub(__func__); }
extern "C" void glIndexf(GLfloat) { report_stub(__func__); }
extern "C" void glIndexMask(GLuint) { report_stub(__func__); }
extern "C" void glPassThrough(GLfloat) { report_stub(__func__); }
extern "C" void glPolygonStipple(const GLubyte*) { report_stub(__func__); }
extern "C" void glPrioritizeTextures(GLsizei, const GLuint*, const GLclampf*) { report_stub(__func__); }
extern "C" void glReadBuffer(GLenum) { report_stub(__func__); }
