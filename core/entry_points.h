#pragma once

// Applies X to the name of each entry point of the library, in byte order. A test holds the list to the exports.
// clang-format off
#define TARNO_ENTRY_POINTS(X) \
  X(glAccum) X(glActiveTexture) X(glActiveTextureARB) X(glAlphaFunc) X(glAlphaFuncx) X(glAreTexturesResident) \
  X(glAreTexturesResidentEXT) X(glArrayElement) X(glArrayElementEXT) X(glAttachObjectARB) X(glAttachShader) \
  X(glBegin) X(glBindAttribLocation) X(glBindAttribLocationARB) X(glBindBuffer) X(glBindBufferARB) \
  X(glBindFramebuffer) X(glBindFramebufferEXT) X(glBindRenderbuffer) X(glBindRenderbufferEXT) X(glBindTexture) \
  X(glBindTextureEXT) X(glBindVertexArray) X(glBitmap) X(glBlendColor) X(glBlendColorEXT) X(glBlendEquation) \
  X(glBlendEquationEXT) X(glBlendEquationSeparate) X(glBlendEquationSeparateEXT) X(glBlendEquationSeparatei) \
  X(glBlendFunc) X(glBlendFuncSeparate) X(glBlendFuncSeparateEXT) X(glBlendFuncSeparatei) X(glBlitFramebuffer) \
  X(glBufferData) X(glBufferDataARB) X(glBufferSubData) X(glBufferSubDataARB) X(glCallList) X(glCallLists) \
  X(glCheckFramebufferStatus) X(glCheckFramebufferStatusEXT) X(glClear) X(glClearAccum) X(glClearColor) \
  X(glClearColorx) X(glClearDepth) X(glClearDepthf) X(glClearDepthfOES) X(glClearDepthx) X(glClearIndex) \
  X(glClearStencil) X(glClientActiveTexture) X(glClientActiveTextureARB) X(glClipPlane) X(glClipPlanef) \
  X(glClipPlanefOES) X(glClipPlanex) X(glColor3b) X(glColor3bv) X(glColor3d) X(glColor3dv) X(glColor3f) X(glColor3fv) \
  X(glColor3i) X(glColor3iv) X(glColor3s) X(glColor3sv) X(glColor3ub) X(glColor3ubv) X(glColor3ui) X(glColor3uiv) \
  X(glColor3us) X(glColor3usv) X(glColor4b) X(glColor4bv) X(glColor4d) X(glColor4dv) X(glColor4f) X(glColor4fv) \
  X(glColor4i) X(glColor4iv) X(glColor4s) X(glColor4sv) X(glColor4ub) X(glColor4ubv) X(glColor4ui) X(glColor4uiv) \
  X(glColor4us) X(glColor4usv) X(glColor4x) X(glColorMask) X(glColorMaterial) X(glColorPointer) X(glColorPointerEXT) \
  X(glColorTable) X(glCompileShader) X(glCompileShaderARB) X(glCompressedTexImage1D) X(glCompressedTexImage1DARB) \
  X(glCompressedTexImage2D) X(glCompressedTexImage2DARB) X(glCompressedTexImage3D) X(glCompressedTexImage3DARB) \
  X(glCompressedTexSubImage1D) X(glCompressedTexSubImage1DARB) X(glCompressedTexSubImage2D) \
  X(glCompressedTexSubImage2DARB) X(glCompressedTexSubImage3D) X(glCompressedTexSubImage3DARB) X(glCopyPixels) \
  X(glCopyTexImage1D) X(glCopyTexImage2D) X(glCopyTexSubImage1D) X(glCopyTexSubImage2D) X(glCopyTexSubImage3D) \
  X(glCreateProgram) X(glCreateProgramObjectARB) X(glCreateShader) X(glCreateShaderObjectARB) X(glCullFace) \
  X(glDeleteBuffers) X(glDeleteBuffersARB) X(glDeleteFramebuffers) X(glDeleteFramebuffersEXT) X(glDeleteLists) \
  X(glDeleteObjectARB) X(glDeleteProgram) X(glDeleteRenderbuffers) X(glDeleteRenderbuffersEXT) X(glDeleteShader) \
  X(glDeleteTextures) X(glDeleteTexturesEXT) X(glDeleteVertexArrays) X(glDepthFunc) X(glDepthMask) X(glDepthRange) \
  X(glDepthRangef) X(glDepthRangefOES) X(glDepthRangex) X(glDetachObjectARB) X(glDetachShader) X(glDisable) \
  X(glDisableClientState) X(glDisableVertexAttribArray) X(glDisableVertexAttribArrayARB) X(glDrawArrays) \
  X(glDrawArraysEXT) X(glDrawBuffer) X(glDrawBuffers) X(glDrawBuffersARB) X(glDrawElements) X(glDrawPixels) \
  X(glDrawRangeElements) X(glDrawRangeElementsEXT) X(glDrawTexfOES) X(glDrawTexiOES) X(glEdgeFlag) \
  X(glEdgeFlagPointer) X(glEdgeFlagPointerEXT) X(glEdgeFlagv) X(glEnable) X(glEnableClientState) \
  X(glEnableVertexAttribArray) X(glEnableVertexAttribArrayARB) X(glEnd) X(glEndList) X(glEvalCoord1d) \
  X(glEvalCoord1dv) X(glEvalCoord1f) X(glEvalCoord1fv) X(glEvalCoord2d) X(glEvalCoord2dv) X(glEvalCoord2f) \
  X(glEvalCoord2fv) X(glEvalMesh1) X(glEvalMesh2) X(glEvalPoint1) X(glEvalPoint2) X(glFeedbackBuffer) X(glFinish) \
  X(glFlush) X(glFogCoordPointer) X(glFogCoordPointerEXT) X(glFogCoordd) X(glFogCoorddEXT) X(glFogCoorddv) \
  X(glFogCoorddvEXT) X(glFogCoordf) X(glFogCoordfEXT) X(glFogCoordfv) X(glFogCoordfvEXT) X(glFogf) X(glFogfv) \
  X(glFogi) X(glFogiv) X(glFogx) X(glFogxv) X(glFramebufferRenderbuffer) X(glFramebufferRenderbufferEXT) \
  X(glFramebufferTexture) X(glFramebufferTexture1D) X(glFramebufferTexture1DEXT) X(glFramebufferTexture2D) \
  X(glFramebufferTexture2DEXT) X(glFramebufferTexture3D) X(glFramebufferTexture3DEXT) X(glFramebufferTextureLayer) \
  X(glFrontFace) X(glFrustum) X(glFrustumf) X(glFrustumfOES) X(glFrustumx) X(glGenBuffers) X(glGenBuffersARB) \
  X(glGenFramebuffers) X(glGenFramebuffersEXT) X(glGenLists) X(glGenRenderbuffers) X(glGenRenderbuffersEXT) \
  X(glGenTextures) X(glGenTexturesEXT) X(glGenVertexArrays) X(glGenerateMipmap) X(glGenerateMipmapEXT) \
  X(glGetActiveAttrib) X(glGetActiveAttribARB) X(glGetActiveUniform) X(glGetActiveUniformARB) \
  X(glGetAttachedObjectsARB) X(glGetAttachedShaders) X(glGetAttribLocation) X(glGetAttribLocationARB) \
  X(glGetBooleanv) X(glGetBufferParameteriv) X(glGetBufferParameterivARB) X(glGetBufferPointerv) \
  X(glGetBufferPointervARB) X(glGetBufferSubData) X(glGetBufferSubDataARB) X(glGetClipPlane) X(glGetClipPlanef) \
  X(glGetClipPlanefOES) X(glGetClipPlanex) X(glGetCompressedTexImage) X(glGetCompressedTexImageARB) X(glGetDoublev) \
  X(glGetError) X(glGetFixedv) X(glGetFloatv) X(glGetFramebufferAttachmentParameteriv) \
  X(glGetFramebufferAttachmentParameterivEXT) X(glGetHandleARB) X(glGetInfoLogARB) X(glGetIntegerv) X(glGetLightfv) \
  X(glGetLightiv) X(glGetLightxv) X(glGetMapdv) X(glGetMapfv) X(glGetMapiv) X(glGetMaterialfv) X(glGetMaterialiv) \
  X(glGetMaterialxv) X(glGetObjectParameterfvARB) X(glGetObjectParameterivARB) X(glGetPixelMapfv) X(glGetPixelMapuiv) \
  X(glGetPixelMapusv) X(glGetPointerv) X(glGetPointervEXT) X(glGetPolygonStipple) X(glGetProcAddress) \
  X(glGetProgramInfoLog) X(glGetProgramiv) X(glGetRenderbufferParameteriv) X(glGetRenderbufferParameterivEXT) \
  X(glGetShaderInfoLog) X(glGetShaderPrecisionFormat) X(glGetShaderSource) X(glGetShaderSourceARB) X(glGetShaderiv) \
  X(glGetString) X(glGetStringi) X(glGetTexEnvfv) X(glGetTexEnviv) X(glGetTexEnvxv) X(glGetTexGendv) X(glGetTexGenfv) \
  X(glGetTexGeniv) X(glGetTexImage) X(glGetTexLevelParameterfv) X(glGetTexLevelParameteriv) X(glGetTexParameterfv) \
  X(glGetTexParameteriv) X(glGetTexParameterxv) X(glGetUniformLocation) X(glGetUniformLocationARB) X(glGetUniformfv) \
  X(glGetUniformfvARB) X(glGetUniformiv) X(glGetUniformivARB) X(glGetVertexAttribPointerv) \
  X(glGetVertexAttribPointervARB) X(glGetVertexAttribdv) X(glGetVertexAttribdvARB) X(glGetVertexAttribfv) \
  X(glGetVertexAttribfvARB) X(glGetVertexAttribiv) X(glGetVertexAttribivARB) X(glHint) X(glIndexMask) \
  X(glIndexPointer) X(glIndexPointerEXT) X(glIndexb) X(glIndexbv) X(glIndexd) X(glIndexdv) X(glIndexf) X(glIndexfv) \
  X(glIndexi) X(glIndexiv) X(glIndexs) X(glIndexsv) X(glIndexub) X(glIndexubv) X(glIndexui) X(glIndexuiv) \
  X(glIndexus) X(glIndexusv) X(glInitNames) X(glInterleavedArrays) X(glIsBuffer) X(glIsBufferARB) X(glIsEnabled) \
  X(glIsFramebuffer) X(glIsFramebufferEXT) X(glIsList) X(glIsProgram) X(glIsRenderbuffer) X(glIsRenderbufferEXT) \
  X(glIsShader) X(glIsTexture) X(glIsTextureEXT) X(glIsVertexArray) X(glLightModelf) X(glLightModelfv) \
  X(glLightModeli) X(glLightModeliv) X(glLightModelx) X(glLightModelxv) X(glLightf) X(glLightfv) X(glLighti) \
  X(glLightiv) X(glLightx) X(glLightxv) X(glLineStipple) X(glLineWidth) X(glLineWidthx) X(glLinkProgram) \
  X(glLinkProgramARB) X(glListBase) X(glLoadIdentity) X(glLoadMatrixd) X(glLoadMatrixf) X(glLoadMatrixx) \
  X(glLoadName) X(glLoadTransposeMatrixd) X(glLoadTransposeMatrixf) X(glLockArraysEXT) X(glLogicOp) X(glMap1d) X(glMap1f) X(glMap2d) \
  X(glMap2f) X(glMapBuffer) X(glMapBufferARB) X(glMapGrid1d) X(glMapGrid1f) X(glMapGrid2d) X(glMapGrid2f) \
  X(glMaterialf) X(glMaterialfv) X(glMateriali) X(glMaterialiv) X(glMaterialx) X(glMaterialxv) X(glMatrixMode) \
  X(glMultMatrixd) X(glMultMatrixf) X(glMultMatrixx) X(glMultTransposeMatrixd) X(glMultTransposeMatrixf) \
  X(glMultiDrawArrays) X(glMultiDrawArraysEXT) X(glMultiDrawElements) X(glMultiDrawElementsEXT) X(glMultiTexCoord1b) \
  X(glMultiTexCoord1bv) X(glMultiTexCoord1d) X(glMultiTexCoord1dARB) X(glMultiTexCoord1dv) X(glMultiTexCoord1dvARB) \
  X(glMultiTexCoord1f) X(glMultiTexCoord1fARB) X(glMultiTexCoord1fv) X(glMultiTexCoord1fvARB) X(glMultiTexCoord1i) \
  X(glMultiTexCoord1iARB) X(glMultiTexCoord1iv) X(glMultiTexCoord1ivARB) X(glMultiTexCoord1s) X(glMultiTexCoord1sARB) \
  X(glMultiTexCoord1sv) X(glMultiTexCoord1svARB) X(glMultiTexCoord1ub) X(glMultiTexCoord1ubv) X(glMultiTexCoord1ui) \
  X(glMultiTexCoord1uiv) X(glMultiTexCoord1us) X(glMultiTexCoord1usv) X(glMultiTexCoord2b) X(glMultiTexCoord2bv) \
  X(glMultiTexCoord2d) X(glMultiTexCoord2dARB) X(glMultiTexCoord2dv) X(glMultiTexCoord2dvARB) X(glMultiTexCoord2f) \
  X(glMultiTexCoord2fARB) X(glMultiTexCoord2fv) X(glMultiTexCoord2fvARB) X(glMultiTexCoord2i) X(glMultiTexCoord2iARB) \
  X(glMultiTexCoord2iv) X(glMultiTexCoord2ivARB) X(glMultiTexCoord2s) X(glMultiTexCoord2sARB) X(glMultiTexCoord2sv) \
  X(glMultiTexCoord2svARB) X(glMultiTexCoord2ub) X(glMultiTexCoord2ubv) X(glMultiTexCoord2ui) X(glMultiTexCoord2uiv) \
  X(glMultiTexCoord2us) X(glMultiTexCoord2usv) X(glMultiTexCoord3b) X(glMultiTexCoord3bv) X(glMultiTexCoord3d) \
  X(glMultiTexCoord3dARB) X(glMultiTexCoord3dv) X(glMultiTexCoord3dvARB) X(glMultiTexCoord3f) X(glMultiTexCoord3fARB) \
  X(glMultiTexCoord3fv) X(glMultiTexCoord3fvARB) X(glMultiTexCoord3i) X(glMultiTexCoord3iARB) X(glMultiTexCoord3iv) \
  X(glMultiTexCoord3ivARB) X(glMultiTexCoord3s) X(glMultiTexCoord3sARB) X(glMultiTexCoord3sv) \
  X(glMultiTexCoord3svARB) X(glMultiTexCoord3ub) X(glMultiTexCoord3ubv) X(glMultiTexCoord3ui) X(glMultiTexCoord3uiv) \
  X(glMultiTexCoord3us) X(glMultiTexCoord3usv) X(glMultiTexCoord4b) X(glMultiTexCoord4bv) X(glMultiTexCoord4d) \
  X(glMultiTexCoord4dARB) X(glMultiTexCoord4dv) X(glMultiTexCoord4dvARB) X(glMultiTexCoord4f) X(glMultiTexCoord4fARB) \
  X(glMultiTexCoord4fv) X(glMultiTexCoord4fvARB) X(glMultiTexCoord4i) X(glMultiTexCoord4iARB) X(glMultiTexCoord4iv) \
  X(glMultiTexCoord4ivARB) X(glMultiTexCoord4s) X(glMultiTexCoord4sARB) X(glMultiTexCoord4sv) \
  X(glMultiTexCoord4svARB) X(glMultiTexCoord4ub) X(glMultiTexCoord4ubv) X(glMultiTexCoord4ui) X(glMultiTexCoord4uiv) \
  X(glMultiTexCoord4us) X(glMultiTexCoord4usv) X(glMultiTexCoord4x) X(glNewList) X(glNormal3b) X(glNormal3bv) \
  X(glNormal3d) X(glNormal3dv) X(glNormal3f) X(glNormal3fv) X(glNormal3i) X(glNormal3iv) X(glNormal3s) X(glNormal3sv) \
  X(glNormal3ub) X(glNormal3ubv) X(glNormal3ui) X(glNormal3uiv) X(glNormal3us) X(glNormal3usv) X(glNormal3x) \
  X(glNormalPointer) X(glNormalPointerEXT) X(glOrtho) X(glOrthof) X(glOrthofOES) X(glOrthox) X(glPassThrough) \
  X(glPixelMapfv) X(glPixelMapuiv) X(glPixelMapusv) X(glPixelStoref) X(glPixelStorei) X(glPixelTransferf) \
  X(glPixelTransferi) X(glPixelZoom) X(glPointParameterf) X(glPointParameterfARB) X(glPointParameterfEXT) \
  X(glPointParameterfv) X(glPointParameterfvARB) X(glPointParameterfvEXT) X(glPointParameteri) X(glPointParameteriv) \
  X(glPointParameterx) X(glPointParameterxv) X(glPointSize) X(glPointSizePointerOES) X(glPointSizex) X(glPolygonMode) \
  X(glPolygonOffset) X(glPolygonOffsetEXT) X(glPolygonOffsetx) X(glPolygonStipple) X(glPopAttrib) \
  X(glPopClientAttrib) X(glPopMatrix) X(glPopName) X(glPrioritizeTextures) X(glPrioritizeTexturesEXT) X(glPushAttrib) \
  X(glPushClientAttrib) X(glPushMatrix) X(glPushName) X(glRasterPos2b) X(glRasterPos2bv) X(glRasterPos2d) \
  X(glRasterPos2dv) X(glRasterPos2f) X(glRasterPos2fv) X(glRasterPos2i) X(glRasterPos2iv) X(glRasterPos2s) \
  X(glRasterPos2sv) X(glRasterPos2ub) X(glRasterPos2ubv) X(glRasterPos2ui) X(glRasterPos2uiv) X(glRasterPos2us) \
  X(glRasterPos2usv) X(glRasterPos3b) X(glRasterPos3bv) X(glRasterPos3d) X(glRasterPos3dv) X(glRasterPos3f) \
  X(glRasterPos3fv) X(glRasterPos3i) X(glRasterPos3iv) X(glRasterPos3s) X(glRasterPos3sv) X(glRasterPos3ub) \
  X(glRasterPos3ubv) X(glRasterPos3ui) X(glRasterPos3uiv) X(glRasterPos3us) X(glRasterPos3usv) X(glRasterPos4b) \
  X(glRasterPos4bv) X(glRasterPos4d) X(glRasterPos4dv) X(glRasterPos4f) X(glRasterPos4fv) X(glRasterPos4i) \
  X(glRasterPos4iv) X(glRasterPos4s) X(glRasterPos4sv) X(glRasterPos4ub) X(glRasterPos4ubv) X(glRasterPos4ui) \
  X(glRasterPos4uiv) X(glRasterPos4us) X(glRasterPos4usv) X(glReadBuffer) X(glReadPixels) X(glRectd) X(glRectdv) \
  X(glRectf) X(glRectfv) X(glRecti) X(glRectiv) X(glRects) X(glRectsv) X(glReleaseShaderCompiler) X(glRenderMode) \
  X(glRenderbufferStorage) X(glRenderbufferStorageEXT) X(glRenderbufferStorageMultisample) X(glRotated) X(glRotatef) \
  X(glRotatex) X(glSampleCoverage) X(glSampleCoverageARB) X(glSampleCoveragex) X(glScaled) X(glScalef) X(glScalex) \
  X(glScissor) X(glSecondaryColor3b) X(glSecondaryColor3bEXT) X(glSecondaryColor3bv) X(glSecondaryColor3bvEXT) \
  X(glSecondaryColor3d) X(glSecondaryColor3dEXT) X(glSecondaryColor3dv) X(glSecondaryColor3dvEXT) \
  X(glSecondaryColor3f) X(glSecondaryColor3fEXT) X(glSecondaryColor3fv) X(glSecondaryColor3fvEXT) \
  X(glSecondaryColor3i) X(glSecondaryColor3iEXT) X(glSecondaryColor3iv) X(glSecondaryColor3ivEXT) \
  X(glSecondaryColor3s) X(glSecondaryColor3sEXT) X(glSecondaryColor3sv) X(glSecondaryColor3svEXT) \
  X(glSecondaryColor3ub) X(glSecondaryColor3ubEXT) X(glSecondaryColor3ubv) X(glSecondaryColor3ubvEXT) \
  X(glSecondaryColor3ui) X(glSecondaryColor3uiEXT) X(glSecondaryColor3uiv) X(glSecondaryColor3uivEXT) \
  X(glSecondaryColor3us) X(glSecondaryColor3usEXT) X(glSecondaryColor3usv) X(glSecondaryColor3usvEXT) \
  X(glSecondaryColorPointer) X(glSecondaryColorPointerEXT) X(glSelectBuffer) X(glShadeModel) X(glShaderBinary) \
  X(glShaderSource) X(glShaderSourceARB) X(glStencilFunc) X(glStencilFuncSeparate) X(glStencilMask) \
  X(glStencilMaskSeparate) X(glStencilOp) X(glStencilOpSeparate) X(glTexCoord1b) X(glTexCoord1bv) X(glTexCoord1d) \
  X(glTexCoord1dv) X(glTexCoord1f) X(glTexCoord1fv) X(glTexCoord1i) X(glTexCoord1iv) X(glTexCoord1s) X(glTexCoord1sv) \
  X(glTexCoord1ub) X(glTexCoord1ubv) X(glTexCoord1ui) X(glTexCoord1uiv) X(glTexCoord1us) X(glTexCoord1usv) \
  X(glTexCoord2b) X(glTexCoord2bv) X(glTexCoord2d) X(glTexCoord2dv) X(glTexCoord2f) X(glTexCoord2fv) X(glTexCoord2i) \
  X(glTexCoord2iv) X(glTexCoord2s) X(glTexCoord2sv) X(glTexCoord2ub) X(glTexCoord2ubv) X(glTexCoord2ui) \
  X(glTexCoord2uiv) X(glTexCoord2us) X(glTexCoord2usv) X(glTexCoord3b) X(glTexCoord3bv) X(glTexCoord3d) \
  X(glTexCoord3dv) X(glTexCoord3f) X(glTexCoord3fv) X(glTexCoord3i) X(glTexCoord3iv) X(glTexCoord3s) X(glTexCoord3sv) \
  X(glTexCoord3ub) X(glTexCoord3ubv) X(glTexCoord3ui) X(glTexCoord3uiv) X(glTexCoord3us) X(glTexCoord3usv) \
  X(glTexCoord4b) X(glTexCoord4bv) X(glTexCoord4d) X(glTexCoord4dv) X(glTexCoord4f) X(glTexCoord4fv) X(glTexCoord4i) \
  X(glTexCoord4iv) X(glTexCoord4s) X(glTexCoord4sv) X(glTexCoord4ub) X(glTexCoord4ubv) X(glTexCoord4ui) \
  X(glTexCoord4uiv) X(glTexCoord4us) X(glTexCoord4usv) X(glTexCoordPointer) X(glTexCoordPointerEXT) X(glTexEnvf) \
  X(glTexEnvfv) X(glTexEnvi) X(glTexEnviv) X(glTexEnvx) X(glTexEnvxv) X(glTexGend) X(glTexGendv) X(glTexGenf) \
  X(glTexGenfv) X(glTexGeni) X(glTexGeniv) X(glTexImage1D) X(glTexImage2D) X(glTexImage3D) X(glTexParameterf) \
  X(glTexParameterfv) X(glTexParameteri) X(glTexParameteriv) X(glTexParameterx) X(glTexParameterxv) \
  X(glTexSubImage1D) X(glTexSubImage2D) X(glTexSubImage3D) X(glTranslated) X(glTranslatef) X(glTranslatex) \
  X(glUniform1f) X(glUniform1fARB) X(glUniform1fv) X(glUniform1fvARB) X(glUniform1i) X(glUniform1iARB) \
  X(glUniform1iv) X(glUniform1ivARB) X(glUniform2f) X(glUniform2fARB) X(glUniform2fv) X(glUniform2fvARB) \
  X(glUniform2i) X(glUniform2iARB) X(glUniform2iv) X(glUniform2ivARB) X(glUniform3f) X(glUniform3fARB) \
  X(glUniform3fv) X(glUniform3fvARB) X(glUniform3i) X(glUniform3iARB) X(glUniform3iv) X(glUniform3ivARB) \
  X(glUniform4f) X(glUniform4fARB) X(glUniform4fv) X(glUniform4fvARB) X(glUniform4i) X(glUniform4iARB) \
  X(glUniform4iv) X(glUniform4ivARB) X(glUniformMatrix2fv) X(glUniformMatrix2fvARB) X(glUniformMatrix3fv) \
  X(glUniformMatrix3fvARB) X(glUniformMatrix4fv) X(glUniformMatrix4fvARB) X(glUnlockArraysEXT) X(glUnmapBuffer) X(glUnmapBufferARB) \
  X(glUseProgram) X(glUseProgramObjectARB) X(glValidateProgram) X(glValidateProgramARB) X(glVertex2b) X(glVertex2bv) \
  X(glVertex2d) X(glVertex2dv) X(glVertex2f) X(glVertex2fv) X(glVertex2i) X(glVertex2iv) X(glVertex2s) X(glVertex2sv) \
  X(glVertex2ub) X(glVertex2ubv) X(glVertex2ui) X(glVertex2uiv) X(glVertex2us) X(glVertex2usv) X(glVertex3b) \
  X(glVertex3bv) X(glVertex3d) X(glVertex3dv) X(glVertex3f) X(glVertex3fv) X(glVertex3i) X(glVertex3iv) X(glVertex3s) \
  X(glVertex3sv) X(glVertex3ub) X(glVertex3ubv) X(glVertex3ui) X(glVertex3uiv) X(glVertex3us) X(glVertex3usv) \
  X(glVertex4b) X(glVertex4bv) X(glVertex4d) X(glVertex4dv) X(glVertex4f) X(glVertex4fv) X(glVertex4i) X(glVertex4iv) \
  X(glVertex4s) X(glVertex4sv) X(glVertex4ub) X(glVertex4ubv) X(glVertex4ui) X(glVertex4uiv) X(glVertex4us) \
  X(glVertex4usv) X(glVertexAttrib1d) X(glVertexAttrib1dARB) X(glVertexAttrib1dv) X(glVertexAttrib1dvARB) \
  X(glVertexAttrib1f) X(glVertexAttrib1fARB) X(glVertexAttrib1fv) X(glVertexAttrib1fvARB) X(glVertexAttrib1s) \
  X(glVertexAttrib1sARB) X(glVertexAttrib1sv) X(glVertexAttrib1svARB) X(glVertexAttrib2d) X(glVertexAttrib2dARB) \
  X(glVertexAttrib2dv) X(glVertexAttrib2dvARB) X(glVertexAttrib2f) X(glVertexAttrib2fARB) X(glVertexAttrib2fv) \
  X(glVertexAttrib2fvARB) X(glVertexAttrib2s) X(glVertexAttrib2sARB) X(glVertexAttrib2sv) X(glVertexAttrib2svARB) \
  X(glVertexAttrib3d) X(glVertexAttrib3dARB) X(glVertexAttrib3dv) X(glVertexAttrib3dvARB) X(glVertexAttrib3f) \
  X(glVertexAttrib3fARB) X(glVertexAttrib3fv) X(glVertexAttrib3fvARB) X(glVertexAttrib3s) X(glVertexAttrib3sARB) \
  X(glVertexAttrib3sv) X(glVertexAttrib3svARB) X(glVertexAttrib4Nbv) X(glVertexAttrib4NbvARB) X(glVertexAttrib4Niv) \
  X(glVertexAttrib4NivARB) X(glVertexAttrib4Nsv) X(glVertexAttrib4NsvARB) X(glVertexAttrib4Nub) \
  X(glVertexAttrib4NubARB) X(glVertexAttrib4Nubv) X(glVertexAttrib4NubvARB) X(glVertexAttrib4Nuiv) \
  X(glVertexAttrib4NuivARB) X(glVertexAttrib4Nusv) X(glVertexAttrib4NusvARB) X(glVertexAttrib4bv) \
  X(glVertexAttrib4bvARB) X(glVertexAttrib4d) X(glVertexAttrib4dARB) X(glVertexAttrib4dv) X(glVertexAttrib4dvARB) \
  X(glVertexAttrib4f) X(glVertexAttrib4fARB) X(glVertexAttrib4fv) X(glVertexAttrib4fvARB) X(glVertexAttrib4iv) \
  X(glVertexAttrib4ivARB) X(glVertexAttrib4s) X(glVertexAttrib4sARB) X(glVertexAttrib4sv) X(glVertexAttrib4svARB) \
  X(glVertexAttrib4ubv) X(glVertexAttrib4ubvARB) X(glVertexAttrib4uiv) X(glVertexAttrib4uivARB) X(glVertexAttrib4usv) \
  X(glVertexAttrib4usvARB) X(glVertexAttribPointer) X(glVertexAttribPointerARB) X(glVertexPointer) \
  X(glVertexPointerEXT) X(glViewport) X(glWindowPos2b) X(glWindowPos2bv) X(glWindowPos2d) X(glWindowPos2dv) \
  X(glWindowPos2f) X(glWindowPos2fv) X(glWindowPos2i) X(glWindowPos2iv) X(glWindowPos2s) X(glWindowPos2sv) \
  X(glWindowPos2ub) X(glWindowPos2ubv) X(glWindowPos2ui) X(glWindowPos2uiv) X(glWindowPos2us) X(glWindowPos2usv) \
  X(glWindowPos3b) X(glWindowPos3bv) X(glWindowPos3d) X(glWindowPos3dv) X(glWindowPos3f) X(glWindowPos3fv) \
  X(glWindowPos3i) X(glWindowPos3iv) X(glWindowPos3s) X(glWindowPos3sv) X(glWindowPos3ub) X(glWindowPos3ubv) \
  X(glWindowPos3ui) X(glWindowPos3uiv) X(glWindowPos3us) X(glWindowPos3usv)
// clang-format on
