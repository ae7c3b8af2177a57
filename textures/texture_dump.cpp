#include "textures/texture_dump.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "textures/pixel_convert.h"

namespace tarno {
namespace {

// Anyone can guess the name and put something there first: a link to another file, a pipe, or a file of their own.
// So the file is opened without following, waiting or truncating, and emptied only once it has been looked at.
std::FILE* open_own_file(const char* path) {
  const int descriptor = open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (descriptor < 0) return nullptr;

  struct stat status {};
  const bool own =
      fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() && status.st_nlink == 1;
  std::FILE* file = own && ftruncate(descriptor, 0) == 0 ? fdopen(descriptor, "w") : nullptr;
  if (!file) close(descriptor);
  return file;
}

bool write_ppm(const image_view& rgb, GLuint texture_name) {
  char path[64];
  std::snprintf(path, sizeof path, "/tmp/tex.%d.ppm", static_cast<int>(texture_name));
  std::FILE* file = open_own_file(path);
  if (!file) return false;

  bool written = std::fprintf(file, "P6 %d %d %d\n", rgb.width, rgb.height, 255) > 0;
  const std::size_t row_bytes = rgb.row_bytes();
  for (int y = 0; written && y < rgb.height; ++y) written = std::fwrite(rgb.row(y), 1, row_bytes, file) == row_bytes;
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool dump_texture_ppm(const image_view& source, GLuint texture_name, const pixel_transfer_state& maps) {
  if (!source.pixels) return false;
  if (source.encoding == rgb8) return write_ppm(source, texture_name);
  const std::optional<image> converted = pixel_convert(source, rgb8, maps);
  return converted && write_ppm(converted->view(), texture_name);
}

}  // namespace tarno
