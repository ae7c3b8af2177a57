#pragma once

namespace tarno {

// How many extensions are advertised. The list is fixed the first time that anyone asks about it.
int extension_count();

}  // namespace tarno
