// The generated programs of a context, one for each reduced key.
#pragma once

#include <memory>
#include <vector>

#include "fpe_key.h"

namespace tarno {

struct program_object;

struct fpe_program {
  GLuint fragment_shader = 0;
  GLuint vertex_shader = 0;
  GLuint program = 0;
  fpe_key key;                                      // unreduced, of the state that last selected this record
  tarno::program_object* program_object = nullptr;  // null until built
  fpe_program* successor = nullptr;                 // the record that was last selected after this one
};

// A tree indexed by the reduced key, four bytes to a level. A default node is an empty cache.
struct fpe_cache_node {
  std::uint32_t chunk = 0;               // the four bytes that lead here
  std::vector<fpe_cache_node> children;  // nearly always one, so searching beats hashing
  std::unique_ptr<fpe_program> leaf;     // on the last level only
};

// The record for a key, made unbuilt on first use. It keeps its address for as long as the cache lives.
fpe_program& fpe_cache_find(fpe_cache_node& root, const fpe_key& key);

// Forgets every record. The shaders and programs that they name are not deleted.
void fpe_cache_free(fpe_cache_node& root);

}  // namespace tarno
