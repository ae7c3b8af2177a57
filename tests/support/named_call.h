// A call written once, both to be made and to be named in a failure message: CALL(glEnable(GL_FOG)).
#pragma once

namespace tarno {

struct named_call {
  const char* text;
  void (*make)();
};

#define CALL(...)                     \
  named_call {                        \
#__VA_ARGS__, [] { __VA_ARGS__; } \
  }

}  // namespace tarno
