#pragma once

#include <utility>

namespace tarno {

// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] scoped_value {
 public:
  scoped_value(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  scoped_value(const scoped_value&) = delete;
  scoped_value& operator=(const scoped_value&) = delete;
  ~scoped_value() { variable_ = std::move(saved_); }

 private:
  T& variable_;
  T saved_;
};

// Runs an action at the end of the scope.
template <class Action>
class [[nodiscard]] scope_exit {
 public:
  explicit scope_exit(Action action) : action_(std::move(action)) {}
  scope_exit(const scope_exit&) = delete;
  scope_exit& operator=(const scope_exit&) = delete;
  ~scope_exit() { action_(); }

 private:
  Action action_;
};

}  // namespace tarno
