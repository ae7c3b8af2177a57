// ogles2.library: OpenGL ES 2.0, and contexts for windows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/exec.h"
#include "platform/gles2_functions.h"

namespace tarno {

inline constexpr const char* ogles2_library_name = "ogles2.library";

enum ogles2_context_tag : std::uint32_t {
  ogles2_tag_window = 1,
  ogles2_tag_depth_bits = 3,
  ogles2_tag_stencil_bits = 4,
  ogles2_tag_swap_interval = 5,
  ogles2_tag_reserved = 6,  // means nothing on this host
};

struct ogles2_context;
struct OGLES2IFace;

// A slot takes its interface, and then the function's own arguments.
template <class Function>
struct ogles2_slot_of;
template <class Result, class... Parameters>
struct ogles2_slot_of<Result(Parameters...)> {
  using type = Result (*)(OGLES2IFace*, Parameters...);
};
template <class Function>
using ogles2_slot = typename ogles2_slot_of<Function>::type;

// The "main" interface. The reserved words keep each slot where AmigaOS has it.
struct OGLES2IFace {
  Interface head;
  std::array<void*, 18> reserved_head{};
  // Null on failure, and then `*error`, if given, is not 0.
  ogles2_slot<ogles2_context*(std::uint32_t* error, const TagItem* tags)> ogles2_create_context = nullptr;
  void* reserved_after_create = nullptr;
  ogles2_slot<void(ogles2_context*)> ogles2_make_current = nullptr;
  ogles2_slot<void()> ogles2_swap_buffers = nullptr;
  void* reserved_after_swap = nullptr;
#define TARNO_SLOT(name) ogles2_slot<decltype(::name)> name = nullptr;
  TARNO_GLES2_FUNCTIONS(TARNO_SLOT)
#undef TARNO_SLOT
};

static_assert(sizeof(void*) != 4 ||
              (offsetof(OGLES2IFace, ogles2_create_context) == 80 && offsetof(OGLES2IFace, ogles2_make_current) == 88 &&
               offsetof(OGLES2IFace, ogles2_swap_buffers) == 92 && offsetof(OGLES2IFace, glActiveTexture) == 100 &&
               offsetof(OGLES2IFace, glGetProgramiv) == 356 && offsetof(OGLES2IFace, glViewport) == 664));

// The library's "main" interface, to be given back with DropInterface(&interface->head); null if it has none.
inline OGLES2IFace* get_ogles2_interface(Library* library) {
  return reinterpret_cast<OGLES2IFace*>(IExec->GetInterface(library, "main", 1, nullptr));
}

// How exec finds the library: defined by the implementation that is linked in. May be called before main.
Library* load_ogles2_library();

}  // namespace tarno
