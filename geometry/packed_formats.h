// The argument formats of packed calls, and which entry point records which.
#pragma once

#include <tarno/gl.h>

#include <array>
#include <string_view>
#include <type_traits>

namespace tarno {

// This is also the size of the table below and the bound that replay_packed_call() tests, so rows
// run from 0 to 117. A row too many fails to compile, but a missing one does not: the last
// elements would then have no letters and belong to no entry point.
inline constexpr int packed_format_count = 118;

// The uploads are replayed by functions of their own, from pixels that are already unpacked.
inline constexpr int packed_format_tex_image = 100;
// Rows 100 and 101 list no entry point, so packed_format_of() cannot arrive at them, and
// make_packed_call() has to be given the number explicitly. The nine letters of each row are then
// still checked against the parameters of the function.
inline constexpr int packed_format_tex_sub_image = 101;

// One row of the table. The table is instantiated for each entry point that is looked up: the
// letters are the same in all of these copies, and only is_for_entry differs. In
// packed_formats<glClear> it is true in row 12 alone.
struct packed_format {
  // The order is that of the parameters and the length is their number, which pack_call() checks
  // at compile time. "if" stands for the enum and the float of glAlphaFunc, and the empty string
  // serves glPushMatrix, which takes nothing.
  std::string_view kinds;  // a letter an argument: i for an integer or a pointer, f for a float, b for a byte
  // Stays false where a row gives letters alone; such a format can be used only by naming its
  // number.
  bool is_for_entry = false;
};

// Turns a function into a type. The table compares Entry with the functions of every listed row,
// whatever their parameters. Pointers to functions of different signatures cannot be compared with
// ==, but std::is_same_v takes any two tags.
template <auto Function>
struct function_tag {};

// True if Entry is among the Recorders: one_of<glClear, glCullFace, glClear> holds because of the
// last one. Without recorders the fold over || gives false.
template <auto Entry, auto... Recorders>
inline constexpr bool one_of = (std::is_same_v<function_tag<Entry>, function_tag<Recorders>> || ...);

// Indexed by format number. The formats that no entry point records are those of further GLES functions.
template <auto Entry>
inline constexpr std::array<packed_format, packed_format_count> packed_formats{{
    /*   0 */ {"i", one_of<Entry, glBlendEquation, glCullFace, glDepthFunc, glDisable, glEnable, glFrontFace, glLogicOp,
                           glMatrixMode, glShadeModel>},
    /*   1 */ {"if", one_of<Entry, glAlphaFunc>},
    /*   2 */ {"ii", one_of<Entry, glAlphaFuncx>},
    /*   3 */ {"ii", one_of<Entry, glStencilMaskSeparate>},
    /*   4 */ {"iii"},
    /*   5 */ {"ii", one_of<Entry, glBindFramebuffer>},
    /*   6 */ {"ffff", one_of<Entry, glBlendColor, glClearColor>},
    /*   7 */ {"ii", one_of<Entry, glBlendEquationSeparate, glBlendFunc>},
    /*   8 */ {"iiii", one_of<Entry, glBlendFuncSeparate, glStencilOpSeparate>},
    /*   9 */ {"iiii"},
    /*  10 */ {"iiii"},
    /*  11 */ {"i"},
    /*  12 */ {"i", one_of<Entry, glClear>},
    /*  13 */ {"iiii", one_of<Entry, glClearColorx>},
    /*  14 */ {"f", one_of<Entry, glClearDepthf>},
    /*  15 */ {"i", one_of<Entry, glClearDepthx>},
    /*  16 */ {"i", one_of<Entry, glClearStencil>},
    /*  17 */ {"ii", one_of<Entry, glClipPlanef>},
    /*  18 */ {"ii", one_of<Entry, glClipPlanex, glFogxv, glLightModelxv, glPointParameterxv>},
    /*  19 */ {"ffff"},
    /*  20 */ {"bbbb"},
    /*  21 */ {"iiii", one_of<Entry, glColor4x, glRotatex>},
    /*  22 */ {"bbbb", one_of<Entry, glColorMask>},
    /*  23 */ {"iiii"},
    /*  24 */ {"i", one_of<Entry, glStencilMask, glUseProgram>},
    /*  25 */ {"iiiiiiii"},
    /*  26 */ {"iiiiiiiii"},
    /*  27 */ {"iiiiiiii", one_of<Entry, glCopyTexImage2D>},
    /*  28 */ {"iiiiiiii", one_of<Entry, glCopyTexSubImage2D>},
    /*  29 */ {""},
    /*  30 */ {"i"},
    /*  31 */ {"ii"},
    /*  32 */ {"ii"},
    /*  33 */ {"b", one_of<Entry, glDepthMask>},
    /*  34 */ {"ff", one_of<Entry, glDepthRangef>},
    /*  35 */ {"ii", one_of<Entry, glDepthRangex>},
    /*  36 */ {"iii"},
    /*  37 */ {"iiii"},
    /*  38 */ {"fffff", one_of<Entry, glDrawTexfOES>},
    /*  39 */ {"iiiii", one_of<Entry, glDrawTexiOES, glUniform4i>},
    /*  40 */ {"", one_of<Entry, glPopMatrix, glPushMatrix>},
    /*  41 */ {"iii", one_of<Entry, glPointSizePointerOES>},
    /*  42 */ {"f", one_of<Entry, glLineWidth, glPointSize>},
    /*  43 */ {"i"},
    /*  44 */ {"if", one_of<Entry, glPointParameterf>},
    /*  45 */ {"ii", one_of<Entry, glFogx, glLightModelx, glPointParameterx>},
    /*  46 */ {"iiii"},
    /*  47 */ {"iiiii"},
    /*  48 */ {"ffffff"},
    /*  49 */ {"iiiiii", one_of<Entry, glFrustumx, glOrthox>},
    /*  50 */ {"iiiiiii"},
    /*  51 */ {"iiii"},
    /*  52 */ {"ii"},
    /*  53 */ {"ii"},
    /*  54 */ {"iii"},
    /*  55 */ {"ii"},
    /*  56 */ {"ii"},
    /*  57 */ {""},
    /*  58 */ {"iiii"},
    /*  59 */ {"ii"},
    /*  60 */ {"iii"},
    /*  61 */ {"iii"},
    /*  62 */ {"ii"},
    /*  63 */ {"iiii"},
    /*  64 */ {"iii"},
    /*  65 */ {"iiii"},
    /*  66 */ {"i"},
    /*  67 */ {"iii"},
    /*  68 */ {"iii"},
    /*  69 */ {"iii"},
    /*  70 */ {"iii"},
    /*  71 */ {"i"},
    /*  72 */ {"i"},
    /*  73 */ {"iif", one_of<Entry, glTexEnvf>},
    /*  74 */ {"iii", one_of<Entry, glTexParameterfv>},
    /*  75 */ {"iii", one_of<Entry, glLightx, glMaterialx, glTexEnvx, glTexParameterx>},
    /*  76 */ {"iii", one_of<Entry, glLightxv, glMaterialxv, glTexEnvxv, glTexParameterxv>},
    /*  77 */ {"i", one_of<Entry, glLineWidthx, glPointSizex>},
    /*  78 */ {"i", one_of<Entry, glLoadMatrixx, glMultMatrixx>},
    /*  79 */ {"iiii"},
    /*  80 */ {"iiiii"},
    /*  81 */ {"iffff"},
    /*  82 */ {"iiiii", one_of<Entry, glMultiTexCoord4x>},
    /*  83 */ {"fff"},
    /*  84 */ {"iii", one_of<Entry, glNormal3x, glScalex, glTranslatex>},
    /*  85 */ {"ii"},
    /*  86 */ {"ff", one_of<Entry, glPolygonOffset>},
    /*  87 */ {"ii", one_of<Entry, glPolygonOffsetx>},
    /*  88 */ {"iiiiiii"},
    /*  89 */ {"iiii"},
    /*  90 */ {"fb", one_of<Entry, glSampleCoverage>},
    /*  91 */ {"ib", one_of<Entry, glSampleCoveragex>},
    /*  92 */ {"iiii", one_of<Entry, glScissor, glViewport>},
    /*  93 */ {"iiiii"},
    /*  94 */ {"iiii"},
    /*  95 */ {"iii", one_of<Entry, glStencilFunc>},
    /*  96 */ {"iiii", one_of<Entry, glStencilFuncSeparate>},
    /*  97 */ {"iii", one_of<Entry, glStencilOp>},
    /*  98 */ {"iii", one_of<Entry, glTexParameteri>},
    /*  99 */ {"iii", one_of<Entry, glTexParameteriv>},
    /* 100 */ {"iiiiiiiii"},
    /* 101 */ {"iiiiiiiii"},
    /* 102 */ {"if", one_of<Entry, glUniform1f>},
    /* 103 */ {"iii", one_of<Entry, glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv>},
    /* 104 */ {"ii", one_of<Entry, glUniform1i>},
    /* 105 */ {"iii", one_of<Entry, glUniform1iv, glUniform2iv, glUniform3iv, glUniform4iv>},
    /* 106 */ {"iff", one_of<Entry, glUniform2f>},
    /* 107 */ {"iii", one_of<Entry, glUniform2i>},
    /* 108 */ {"ifff", one_of<Entry, glUniform3f>},
    /* 109 */ {"iiii", one_of<Entry, glUniform3i>},
    /* 110 */ {"iffff", one_of<Entry, glUniform4f>},
    /* 111 */ {"iibi", one_of<Entry, glUniformMatrix2fv, glUniformMatrix3fv, glUniformMatrix4fv>},
    /* 112 */ {"if"},
    /* 113 */ {"ii"},
    /* 114 */ {"iff"},
    /* 115 */ {"ifff"},
    /* 116 */ {"iffff"},
    /* 117 */ {"iiibii"},
}};

// The default for the Format of make_packed_call(). Being consteval, the search is done while
// compiling and leaves just a constant. Entry points may share a number, as glFogx and
// glLightModelx do with 45, so the number tells the layout of the arguments but not the function;
// the call's `entry` knows that.
template <auto Entry>
consteval int packed_format_of() {
  // The lowest row that lists the entry point wins. For glAlphaFuncx, rows 0 and 1 are passed over
  // and row 2 ends the loop. Past row 117 at() would throw, which a constant expression may not
  // do.
  int format = 0;
  while (!packed_formats<Entry>.at(format).is_for_entry) ++format;  // an unlisted entry point fails to compile
  return format;
}

}  // namespace tarno
