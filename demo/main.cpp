// Spins a pyramid and a cube until the window is closed, and then says how fast that went.
#include <tarno/gl.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "demo/scene.h"
#include "platform/exec.h"
#include "platform/intuition.h"
#include "platform/ogles2.h"
#include "platform/timer.h"

namespace tarno {
namespace {

// The inner size, without the borders. The viewport and the projection are given the same numbers,
// so the picture has an aspect of 4 to 3.
constexpr int window_width = 640;
constexpr int window_height = 480;

// What is carried from frame to frame. Both totals count from the start of a frame, so swap_ms
// includes the time in draw_ms.
struct animation {
  TimeVal start_time;
  float rtri = 0;   // the pyramid's angle, in degrees
  float rquad = 0;  // the cube's
  int frames = 0;
  double draw_ms = 0;  // from the start of each frame to the end of its flush
  double swap_ms = 0;  // and to the end of its swap
};

Window* open_window() {
  // TAG_DONE has to stay last, since it is what ends the reading of the list.
  const auto tags = std::to_array<TagItem>({
      {WA_Title, tag_pointer("Hello OpenGLES2")},
      {WA_Activate, 1},
      {WA_RMBTrap, 1},
      {WA_DragBar, 1},
      {WA_DepthGadget, 1},
      {WA_SimpleRefresh, 1},
      {WA_CloseGadget, 1},
      {WA_IDCMP, IDCMP_NEWSIZE | IDCMP_REFRESHWINDOW | IDCMP_CLOSEWINDOW | IDCMP_RAWKEY},
      {WA_InnerWidth, window_width},
      {WA_InnerHeight, window_height},
      {WA_MinWidth, 100},
      {WA_MinHeight, 100},
      {WA_MaxWidth, 2048},
      {WA_MaxHeight, 2048},
      {WA_BackFill, 1},
      {TAG_DONE, 0},
  });
  return IIntuition->OpenWindowTags(tags.data());
}

ogles2_context* create_context(OGLES2IFace* gles, Window* window) {
  const auto tags = std::to_array<TagItem>({
      {ogles2_tag_window, tag_pointer(window)},
      {ogles2_tag_depth_bits, 16},
      {ogles2_tag_stencil_bits, 8},
      {ogles2_tag_swap_interval, 0},
      {ogles2_tag_reserved, 1},
      {TAG_DONE, 0},
  });
  return gles->ogles2_create_context(gles, nullptr, tags.data());
}

// Whole milliseconds since start_time: 2 seconds and 345678 microseconds give 2345. Counting from
// the start keeps the product within 32 bits for about 49 days.
std::uint32_t demo_millis(const animation& run) {
  TimeVal time;
  ITimer->GetSysTime(&time);
  ITimer->SubTime(&time, &run.start_time);
  return time.Seconds * 1000 + time.Microseconds / 1000;
}

void demo_draw_frame(OGLES2IFace* gles, animation& run) {
  const std::uint32_t start = demo_millis(run);
  demo_draw_scene(run.rtri, run.rquad);
  run.draw_ms += demo_millis(run) - start;
  ++run.frames;
  gles->ogles2_swap_buffers(gles);
  run.swap_ms += demo_millis(run) - start;
  // The steps are per frame and not per second, so the speed follows the frame rate. A full turn
  // takes 1800 frames for the pyramid and 2400, the other way round, for the cube.
  run.rtri += 0.2F;
  run.rquad -= 0.15F;
}

// Answers every waiting message.
bool close_was_requested(Window* window) {
  bool requested = false;
  while (Message* message = IExec->GetMsg(window->UserPort)) {
    // The class is read before the reply, after which the message belongs to its sender again. The
    // loop goes on after a close message, so that none is left unanswered.
    if (static_cast<IntuiMessage*>(message)->Class == IDCMP_CLOSEWINDOW) requested = true;
    IExec->ReplyMsg(message);
  }
  return requested;
}

// Averages over the whole run: 500 frames in 4000 milliseconds are 8 milliseconds each, or 125
// frames per second.
void print_statistics(const animation& run) {
  const double per_frame = run.draw_ms / run.frames;
  const double per_frame_with_swap = run.swap_ms / run.frames;
  std::printf("%d frames drawn, for a total of %f milliseconds\n", run.frames, run.draw_ms);
  std::printf("Took approximately %f milliseconds per frame\n", per_frame);
  std::printf("Avarage FPS: %f\n", 1000 / per_frame);
  std::printf("Took approximately %f milliseconds per frame (with swap)\n", per_frame_with_swap);
  std::printf("Avarage FPS (with swap): %f\n", 1000 / per_frame_with_swap);
}

void animate(OGLES2IFace* gles, Window* window) {
  glViewport(0, 0, window_width, window_height);
  animation run;
  ITimer->GetSysTime(&run.start_time);
  // Narrows the messages to the close gadget's, although the window was opened with more classes.
  // The result also decides whether the loop is entered.
  bool running = IIntuition->ModifyIDCMP(window, IDCMP_CLOSEWINDOW);
  demo_init_gl();
  demo_resize(window_width, window_height);
  while (running) {
    demo_draw_frame(gles, run);
    running = !close_was_requested(window);
  }
  print_statistics(run);
}

int report_failure(const char* step) {
  std::fprintf(stderr, "tarno-demo: cannot %s\n", step);
  return EXIT_FAILURE;
}

int run_in_window(OGLES2IFace* gles) {
  Window* window = open_window();
  if (window == nullptr) return report_failure("open a window");
  ogles2_context* context = create_context(gles, window);
  if (context != nullptr) {
    // The GL calls in animate act on the current context, so this has to come before them.
    gles->ogles2_make_current(gles, context);
    animate(gles, window);
  }
  // Reached with or without a context, so the window is closed on both paths.
  IIntuition->CloseWindow(window);
  return context != nullptr ? EXIT_SUCCESS : report_failure("create an OpenGL ES 2.0 context");
}

int run_demo() {
  Library* library = IExec->OpenLibrary(ogles2_library_name, 0);
  OGLES2IFace* gles = get_ogles2_interface(library);
  const int status = gles != nullptr ? run_in_window(gles) : report_failure("open ogles2.library");
  // The interface belongs to the library and has to be dropped before that is closed. CloseLibrary
  // accepts a null library, so only the interface needs a test.
  if (gles != nullptr) IExec->DropInterface(&gles->head);
  IExec->CloseLibrary(library);
  return status;
}

}  // namespace
}  // namespace tarno

int main() { return tarno::run_demo(); }
