/*
 * Sets the layer up before main, turning environment variables into the global configuration and
 * bringing up the backend and the default context. Most variables are rows in tables that
 * read_options walks, while choices that depend on the device or on each other have functions of
 * their own. A constructor starts the sequence through configuration_init, which may be called
 * again without effect. The options are read in two passes, one before the backend opens and one
 * after the device's abilities are known. Messages pass through the banner switch, so that switch
 * is settled before anything is printed.
 */
#include "core/startup.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <span>
#include <utility>

#include "backend/ogles2.h"
#include "context_state.h"

namespace tarno {
namespace {

using record = configuration_record;

// One value that a variable accepts. Without a field it is only acknowledged.
struct option {
  const char* variable;
  const char* value;
  // Without a line break at its end, because announce prints it with puts, which adds one. The
  // texts for announce_formatted carry their own.
  const char* message;
  // Points to an int member of the record, so a table can name the place to store into without
  // code for each option.
  int record::*field = nullptr;
  // Plain switches leave this out and store 1.
  int setting = 1;
};

// The tables are in the order in which their messages appear.
constexpr option batch_options[] = {
    {"ZURUZ_BATCH", "1", "ZURUZ: Batch mode enabled", &record::batch},
    {"ZURUZ_BATCH", "0", "ZURUZ: Batch mode disabled", &record::batch, 0},
    {"ZURUZ_BATCH", "2", "ZURUZ: Batch mode disabled, merging of list disabled too", &record::merge_lists, 0},
};

constexpr option backend_options[] = {
    {"ZURUZ_XREFRESH", "1", "ZURUZ: xrefresh will be called on cleanup", &record::xrefresh},
    {"ZURUZ_STACKTRACE", "1", "ZURUZ: stacktrace will be printed on crash", &record::stacktrace},
    {"ZURUZ_FB", "1", "ZURUZ: framebuffer output enabled"},
    {"ZURUZ_FB", "2", "ZURUZ: using framebuffer + fbo"},
    {"ZURUZ_FPS", "1", "ZURUZ: fps counter enabled"},
    {"ZURUZ_NOBGRA", "1", "ZURUZ: Ignore BGRA texture capability"},
};

// For ZURUZ_SHRINK the stored setting is the mode number itself. ZURUZ_COPY works the other way
// round from its name: 1 sets copy_tex_hack_off.
constexpr option emulation_options[] = {
    {"ZURUZ_RECYCLEFBO", "1", "ZURUZ: Recycling of FBO enabled", &record::recycle_fbo},
    {"ZURUZ_MIPMAP", "1", "ZURUZ: AutoMipMap forced", &record::mipmap, mipmap_forced},
    {"ZURUZ_MIPMAP", "2", "ZURUZ: guess AutoMipMap", &record::mipmap, mipmap_guessed},
    {"ZURUZ_MIPMAP", "3", "ZURUZ: ignore MipMap", &record::mipmap, mipmap_ignored},
    {"ZURUZ_MIPMAP", "4", "ZURUZ: ignore AutoMipMap on non-squared textures", &record::mipmap, mipmap_square_only},
    {"ZURUZ_TEXCOPY", "1", "ZURUZ: Texture copy enabled", &record::tex_copy},
    {"ZURUZ_SHRINK", "1", "ZURUZ: Texture shink, mode 1 selected (everything / 2)", &record::shrink, 1},
    {"ZURUZ_SHRINK", "2", "ZURUZ: Texture shink, mode 2 selected (only > 512 /2 )", &record::shrink, 2},
    {"ZURUZ_SHRINK", "3", "ZURUZ: Texture shink, mode 3 selected (only > 256 /2 )", &record::shrink, 3},
    {"ZURUZ_SHRINK", "4", "ZURUZ: Texture shink, mode 4 selected (only > 256 /2, >=1024 /4 )", &record::shrink, 4},
    {"ZURUZ_SHRINK", "5",
     "ZURUZ: Texture shink, mode 5 selected (every > 256 is downscaled to 256 ), but not for empty texture",
     &record::shrink, 5},
    {"ZURUZ_SHRINK", "6",
     "ZURUZ: Texture shink, mode 6 selected (only > 128 /2, >=512 is downscaled to 256 ), but not for empty texture",
     &record::shrink, 6},
    {"ZURUZ_SHRINK", "7", "ZURUZ: Texture shink, mode 7 selected (only > 512 /2 ), but not for empty texture",
     &record::shrink, 7},
    {"ZURUZ_SHRINK", "8",
     "ZURUZ: Texture shink, mode 8 selected (advertise 8192 max texture size, but >2048 are shrinked to 2048)",
     &record::shrink, 8},
    {"ZURUZ_SHRINK", "9",
     "ZURUZ: Texture shink, mode 9 selected (advertise 8192 max texture size, but >4096 are quadshrinked and > 512 "
     "are shrinked), but not for empty texture",
     &record::shrink, 9},
    {"ZURUZ_SHRINK", "10",
     "ZURUZ: Texture shink, mode 10 selected (advertise 8192 max texture size, but >2048 are quadshrinked and > 512 "
     "are shrinked), but not for empty texture",
     &record::shrink, 10},
    {"ZURUZ_TEXDUMP", "1", "ZURUZ: Texture dump enabled", &record::tex_dump},
    {"ZURUZ_ALPHAHACK", "1", "ZURUZ: Alpha Hack enabled", &record::alpha_hack},
    {"ZURUZ_COPY", "1", "ZURUZ: No glCopyTexImage2D / glCopyTexSubImage2D hack", &record::copy_tex_hack_off},
    {"ZURUZ_NOLUMALPHA", "1", "ZURUZ: GL_LUMINANCE_ALPHA hardware support disabled", &record::no_lum_alpha},
    {"ZURUZ_BLENDHACK", "1", "ZURUZ: Change Blend GL_SRC_ALPHA, GL_ONE to GL_ONE, GL_ONE", &record::blend_hack},
    {"ZURUZ_BLENDCOLOR", "1", "ZURUZ: Export a (faked) glBlendColor"},
    {"ZURUZ_NOERROR", "1", "ZURUZ: glGetError() always return GL_NOERROR", &record::no_error},
    {"ZURUZ_SILENTSTUB", "1", "ZURUZ: Stub/non present functions are not printed"},
    {"ZURUZ_VABGRA", "1", "ZURUZ: Export GL_ARB_vertex_array_bgra extension", &record::va_bgra},
};

// The stored setting need not equal the text: ZURUZ_AVOID24BITS=1 stores 2 in avoid_24bits, so
// code that reads the field must not take it for the variable's value.
constexpr option tuning_options[] = {
    {"ZURUZ_GLQUERIES", "0", "ZURUZ: Dont't expose fake glQueries functions"},
    {"ZURUZ_NODOWNSAMPLING", "1", "ZURUZ: No downsampling of DXTc textures", &record::no_downsampling},
    {"ZURUZ_NOTEXMAT", "1", "ZURUZ: Don't handle Texture Matrice internaly", &record::no_tex_matrix},
    {"ZURUZ_NOVAOCACHE", "1", "ZURUZ: Don't use VAO cache", &record::no_vao_cache},
    {"ZURUZ_BEGINEND", "0", "ZURUZ: Don't try to merge subsequent glBegin/glEnd blocks", &record::begin_end, 0},
    {"ZURUZ_BEGINEND", "1",
     "ZURUZ: Try to merge subsequent glBegin/glEnd blocks, even if there is a glColor / glNormal in between",
     &record::begin_end, 1},
    {"ZURUZ_BEGINEND", "2",
     "ZURUZ: Try hard to merge subsequent glBegin/glEnd blocks, even if there is a glColor / glNormal or Matrix "
     "operations in between",
     &record::begin_end, 2},
    {"ZURUZ_AVOID16BITS", "1", "ZURUZ: Avoid 16bits textures", &record::avoid_16bits},
    {"ZURUZ_AVOID24BITS", "0", "ZURUZ: Don't try to avoid 24bits textures", &record::avoid_24bits, 0},
    {"ZURUZ_AVOID24BITS", "1", "ZURUZ: Avoid 24bits textures", &record::avoid_24bits, 2},
    {"ZURUZ_POTFRAMEBUFFER", "1", "ZURUZ: Force framebuffers to be on POT size", &record::pot_framebuffer},
};

// The attribute lets the compiler check the arguments against the format.
[[gnu::format(printf, 1, 2)]] void announce_formatted(const char* format, ...) {
  // Returns before va_start, so no va_end is owed on this path.
  if (configuration.no_banner) return;
  std::va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
}

// Goes through the whole table in order. With ZURUZ_BATCH=2 the first two rows of batch_options do
// not match, and the third sets merge_lists to 0 and leaves batch as it was.
void read_options(std::span<const option> options) {
  for (const auto& [variable, value, message, field, setting] : options) {
    if (!environment_has(variable, value)) continue;
    if (field != nullptr) configuration.*field = setting;
    announce(message);
  }
}

void choose_versions() {
  const bool gles1 = environment_has("ZURUZ_ES", "1");
  configuration.es_version = gles1 ? 1 : 2;
  // Versions are kept as ten times the major number plus the minor, so 15 stands for 1.5.
  configuration.gl_version = gles1 ? 15 : 20;
  for (const auto& [text, version] : {std::pair{"15", 15}, {"20", 20}, {"21", 21}}) {
    // Overrides the default of either backend: ZURUZ_ES=1 with ZURUZ_GL=21 gives 21 on GLES 1.1. A
    // text that is not in the list, such as 33, leaves the default.
    if (environment_has("ZURUZ_GL", text)) configuration.gl_version = version;
  }
  announce_formatted("ZURUZ: Using GLES %s backend\n", gles1 ? "1.1" : "2.0");
}

void choose_version_string() {
  // Declared out here because version may point into it until the last line of the function.
  std::array<char, 24> number{};
  const char* version = std::getenv("ZURUZ_VERSION");
  if (version != nullptr) {
    // The override is taken as it is and changes only the string; gl_version, and what depends on
    // it, stays.
    announce_formatted("ZURUZ: Overide version string with \"%s\" (should be in the form of \"1.x\")\n", version);
  } else {
    // A gl_version of 21 is split into 21 / 10 = 2 and 21 % 10 = 1, giving 2.1.
    std::snprintf(number.data(), number.size(), "%d.%d", configuration.gl_version / 10, configuration.gl_version % 10);
    version = number.data();
  }
  // A long override is cut to the size of version_string, and the result still ends in a zero.
  std::snprintf(configuration.version_string.data(), configuration.version_string.size(), "%s tarno wrapper", version);
  announce_formatted("ZURUZ: Targeting OpenGL %s\n", version);
}

void choose_advertised_npot() {
  // Starts from what the device has, and the variable can only raise it: ZURUZ_NPOT=1 on a device
  // with full support changes nothing and prints nothing.
  configuration.npot = hardware_caps.npot;
  if (configuration.npot < npot_limited && environment_has("ZURUZ_NPOT", "1")) {
    configuration.npot = npot_limited;
    announce("ZURUZ: Expose limited NPOT extension");
  }
  if (configuration.npot < npot_full && environment_has("ZURUZ_NPOT", "2")) {
    configuration.npot = npot_full;
    announce("ZURUZ: Expose GL_ARB_texture_non_power_of_two extension");
  }
}

void force_npot() {
  // Judged by the device, not by configuration.npot, which ZURUZ_NPOT may have raised beyond what
  // the hardware does.
  if (hardware_caps.npot == npot_full) {
    announce("ZURUZ: NPOT texture handled in hardware");
  } else if (hardware_caps.npot == npot_limited) {
    // Limited support covers such textures only without mipmaps, so mipmaps are given up for all
    // textures.
    configuration.mipmap = mipmap_ignored;
    announce("ZURUZ: Forcing NPOT support by disabling all MIPMAP support");
  } else {
    announce("ZURUZ: WARNIN, No Limited or Full NPOT support in hardware, Forcing NPOT have no effect!");
  }
}

// What the backend, the handlers and the first context depend on.
void read_early_options() {
  // Must be the first step: the assignment puts all other fields back to their defaults, and
  // announce already reads no_banner on the next line.
  configuration = {.no_banner = environment_has("ZURUZ_NOBANNER", "1")};
  announce("ZURUZ: Initialising tarno");
  read_options(batch_options);
  announce_formatted("ZURUZ: v%d.%d.%d built on %s %s\n", 1, 0, 5, __DATE__, __TIME__);
  read_options(backend_options);
  choose_versions();
}

// What is consulted only when it is used. Some of it depends on hardware_caps.
void read_late_options() {
  read_options(emulation_options);
  choose_version_string();
  if (hardware_caps.srgb && environment_has("ZURUZ_SRGB", "1")) announce("ZURUZ: enabling sRGB support");
  if (environment_has("ZURUZ_FASTMATH", "1")) announce("ZURUZ: No FastMath on this platform");
  choose_advertised_npot();
  read_options(tuning_options);
  // Runs after the emulation options because it may replace their mipmap setting: on a device with
  // limited support, ZURUZ_MIPMAP=1 together with ZURUZ_FORCENPOT=1 ends as mipmap_ignored.
  if (environment_has("ZURUZ_FORCENPOT", "1")) force_npot();
}

void announce_current_folder() {
  std::array<char, 1024> folder{};
  // A path that does not fit in 1024 bytes with its final zero also fails here, and the line is
  // then left out.
  if (getcwd(folder.data(), folder.size()) == nullptr) return;
  announce_formatted("ZURUZ: Current folder is:%s\n", folder.data());
}

// The earliest priority that is open to programs, so that their own static initialisers may call GL.
[[gnu::constructor(101)]] void start_layer() { configuration_init(); }

}  // namespace

bool environment_has(const char* variable, std::string_view value) {
  const char* actual = std::getenv(variable);
  // The null test comes first, since a string_view cannot be compared with a null pointer. An
  // unset variable therefore matches no value, not even an empty one.
  return actual != nullptr && actual == value;
}

void configuration_init() {
  static constinit bool started = false;
  // The flag is set before the work begins, so a call made from within one of the steps below also
  // returns at once.
  if (std::exchange(started, true)) return;

  read_early_options();
  // Comes after choose_versions, which settles es_version.
  backend_open();
  install_exit_handlers();
  // Accepted for the programs that set it: the precision of a shader follows the device alone.
  if (environment_has("ZURUZ_NOHIGHP", "1")) announce("ZURUZ: Do not use HIGHP in fragment shader even if detected");
  // Must stay ahead of read_late_options, where the sRGB message and both NPOT functions read
  // hardware_caps.
  hardware_caps_init();
  context_state_init_default();
  read_late_options();
  announce_current_folder();
}

}  // namespace tarno
