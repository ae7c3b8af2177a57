// A context of the driver on an off-screen surface: RGBA8, 24 bits of depth and 8 of stencil.
#pragma once

namespace tarno {

enum class driver_api { strict_gles2, desktop_gl };

// Puts a new context, on a new cleared surface, in place of the current one. Ends the program if the driver has none.
// One process can use only one API: Mesa is made strict for the whole process.
void open_pbuffer(driver_api api, int width, int height);

// Puts a new context in place of the current one, on the same surface.
void renew_context(driver_api api);

}  // namespace tarno
