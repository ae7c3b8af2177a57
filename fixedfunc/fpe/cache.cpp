/*
 * Finds the program record for a state key by walking a tree, one level for each 32-bit chunk of
 * the reduced key, and adds the nodes it lacks on the way. States that reduce to the same key end
 * at one leaf and so share its program.
 */
#include "fpe_cache.h"

namespace tarno {
namespace {

constexpr std::size_t chunk_bytes = sizeof(fpe_cache_node::chunk);
constexpr std::size_t level_count = (sizeof(fpe_key) + chunk_bytes - 1) / chunk_bytes;

fpe_cache_node& fpe_cache_new_node(fpe_cache_node& parent, std::uint32_t chunk) {
  fpe_cache_node& node = parent.children.emplace_back();
  node.chunk = chunk;
  return node;
}

fpe_cache_node& child_of(fpe_cache_node& parent, std::uint32_t chunk) {
  for (fpe_cache_node& child : parent.children) {
    if (child.chunk == chunk) return child;
  }
  return fpe_cache_new_node(parent, chunk);
}

}  // namespace

fpe_program& fpe_cache_find(fpe_cache_node& root, const fpe_key& key) {
  // Chunks are only ever compared, so their byte order doesn't matter.
  std::array<std::uint32_t, level_count> chunks{};
  const fpe_key reduced = fpe_key_reduce(key);
  std::memcpy(chunks.data(), reduced.bytes.data(), reduced.bytes.size());

  fpe_cache_node* node = &root;
  for (const std::uint32_t chunk : chunks) node = &child_of(*node, chunk);
  if (!node->leaf) node->leaf = std::make_unique<fpe_program>();
  // The leaf keeps the full key, not the reduced one, because callers compare it with the
  // unreduced current state.
  node->leaf->key = key;
  return *node->leaf;
}

void fpe_cache_free(fpe_cache_node& root) { root = {}; }

}  // namespace tarno
