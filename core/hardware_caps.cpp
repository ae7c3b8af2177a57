/*
 * Fills hardware_caps from the configuration alone, without asking GLES. The first assignment
 * resets the fields it doesn't name; features and limits follow for version 2 only.
 */
#include "hardware_caps.h"

#include "core/startup.h"

namespace tarno {

void hardware_caps_init() {
  hardware_caps = {.es_version = configuration.es_version};
  announce("ZURUZ: Hardware test disabled, nothing activated...");
  if (hardware_caps.es_version != 2) return;

  hardware_caps.npot = npot_limited;
  hardware_caps.fbo = true;
  hardware_caps.point_sprite = true;
  hardware_caps.max_texture_units = 4;
  hardware_caps.max_vertex_attribs = 8;
  hardware_caps.max_texture_image_units = 4;
  hardware_caps.max_varying = 8;
}

}  // namespace tarno
