#pragma once

namespace tarno {

// For debugging: prints the error that GLES holds, if any. With `keep` it becomes the layer's, so that it is not lost.
void check_gles_error(bool keep);

}  // namespace tarno
