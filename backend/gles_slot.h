// How the layer calls GLES: each call site keeps a slot, which finds its function by name on first use.
#pragma once

#include <type_traits>

#include "hardware_caps.h"

namespace tarno {

using gles_function = void (*)();

// What a slot prints when GLES lacks its function.
enum missing_function_report : bool { silent, warn_once };

// The forwarder of `name`, or null after the warning that names `reported_as`, if that is given.
gles_function gles_slot_resolve(const char* name, const char* reported_as);

template <class Function>
class gles_slot;

//   static constinit gles_slot<decltype(glClear)> gles{"glClear"};
//   gles(mask);
template <class Result, class... Parameters>
class gles_slot<Result(Parameters...)> {
 public:
  constexpr explicit gles_slot(const char* name, missing_function_report report = warn_once)
      : gles_slot(name, report == warn_once ? name : nullptr) {}
  constexpr gles_slot(const char* name, const char* reported_as) : name_(name), reported_as_(reported_as) {}

  // Looks the function up, and so reports a missing one, even if this call will not need it.
  void resolve() {
    if (function_ == nullptr && first_call_) [[unlikely]] {
      first_call_ = false;
      function_ = reinterpret_cast<Result (*)(Parameters...)>(gles_slot_resolve(name_, reported_as_));
    }
  }

  // Whether GLES has the function.
  explicit operator bool() {
    resolve();
    return function_ != nullptr;
  }

  // A missing function is skipped, and answers zero.
  Result operator()(Parameters... arguments) { return *this ? function_(arguments...) : Result(); }

  // For a GLES 1.1 function: on GLES 2.0 the emulation's `hook` takes the call, and nothing is looked up.
  void or_hook(std::type_identity_t<void(Parameters...)>* hook, Parameters... arguments) {
    if (on_gles1()) {
      (*this)(arguments...);
    } else {
      hook(arguments...);
    }
  }

 private:
  Result (*function_)(Parameters...) = nullptr;
  const char* name_;
  const char* reported_as_;
  bool first_call_ = true;
};

}  // namespace tarno
