// What the layer does before main.
#pragma once

#include <cstdio>
#include <string_view>

#include "configuration.h"

namespace tarno {

// Reads the options, opens the backend and makes the default context current. A second call does nothing.
void configuration_init();

// Closes the backend at exit, and has the screen refreshed at exit and on fatal signals if the options ask for it.
void install_exit_handlers();

// Whether the variable is set to exactly this value.
bool environment_has(const char* variable, std::string_view value);

// A line that ZURUZ_NOBANNER silences.
inline void announce(const char* line) {
  if (!configuration.no_banner) std::puts(line);
}

}  // namespace tarno
