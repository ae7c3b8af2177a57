/*
 * Opens ogles2.library through IExec, keeps its base and interface in two file-local pointers, and
 * finds GLES functions by name in a table built at compile time. A match hands out a plain
 * function that reads the interface pointer afresh at each call and passes it on as the first
 * argument. Call sites arrive through gles_slot_resolve, which looks nothing up until
 * backend_handle is set.
 */
#include "backend/ogles2.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include "platform/exec.h"
#include "platform/ogles2.h"

namespace tarno {
namespace {

constinit Library* ogles2_base = nullptr;
constinit OGLES2IFace* IOGLES2 = nullptr;

// A plain function with the GLES signature that calls the interface's slot `Slot`.
template <auto Slot>
struct forwarder;
template <class Result, class... Parameters, Result (*OGLES2IFace::*Slot)(OGLES2IFace*, Parameters...)>
struct forwarder<Slot> {
  // An exit handler may still make GL calls after the backend has closed.
  static Result call(Parameters... arguments) {
    return IOGLES2 != nullptr ? (IOGLES2->*Slot)(IOGLES2, arguments...) : Result();
  }

  // Dereferences IOGLES2, so ogles2_lookup checks that first. An empty slot in the interface gives
  // null, so that the caller takes the function for missing and never calls through the empty
  // slot.
  static gles_function find() { return IOGLES2->*Slot != nullptr ? reinterpret_cast<gles_function>(call) : nullptr; }
};

struct named_forwarder {
  std::string_view name;
  gles_function (*find)();
};

#define TARNO_FORWARDER(name) named_forwarder{#name, forwarder<&OGLES2IFace::name>::find},
constexpr std::array forwarders{TARNO_GLES2_FUNCTIONS(TARNO_FORWARDER)};
#undef TARNO_FORWARDER

}  // namespace

void ogles2_open(void** handle_out) {
  ogles2_base = IExec->OpenLibrary(ogles2_library_name, 0);
  if (ogles2_base == nullptr) {
    std::puts("ZURUZ: Warning, cannot open ogles2 Library!");
    return;
  }
  IOGLES2 = get_ogles2_interface(ogles2_base);
  if (IOGLES2 == nullptr) {
    std::puts("ZURUZ: Warning, cannot openogles2 Interface!");
    // Clearing the base here keeps a later ogles2_close from closing the library twice.
    IExec->CloseLibrary(std::exchange(ogles2_base, nullptr));
    return;
  }
  *handle_out = ogles2_base;
  std::puts("ZURUZ: OGLES2 Library and Interface open successfuly");
}

void ogles2_close() {
  // The interface goes before the library it came from. Both pointers are null afterwards, so a
  // second close releases nothing.
  if (IOGLES2 != nullptr) IExec->DropInterface(&std::exchange(IOGLES2, nullptr)->head);
  if (ogles2_base != nullptr) IExec->CloseLibrary(std::exchange(ogles2_base, nullptr));
  std::puts("ZURUZ: OGLES2 Library and Interface closed");
}

gles_function ogles2_lookup(const char* name) {
  if (IOGLES2 == nullptr) return nullptr;
  for (const named_forwarder& entry : forwarders) {
    if (entry.name == name) return entry.find();
  }
  return nullptr;
}

gles_function gles_slot_resolve(const char* name, const char* reported_as) {
  // backend_handle stays set after ogles2_close; the null check in ogles2_lookup covers that time.
  const gles_function function = backend_handle != nullptr ? ogles2_lookup(name) : nullptr;
  if (function == nullptr && reported_as != nullptr) std::printf("ZURUZ: warning, gles_%s is NULL\n", reported_as);
  return function;
}

}  // namespace tarno
