// A program that runs for days must not grow, on the heap or in the driver.
#include "demo/scene.h"
#include "tests/support/allocations.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

#if defined(__powerpc__) || defined(_GLIBCXX_ASSERTIONS)
// The heap limit in expect_flat grows with the number of rounds, so a shorter run is as strict per
// frame as the long one: a leak of one byte a frame fails both.
constexpr int demo_frames = 5'000;  // under qemu or the sanitizers
#else
constexpr int demo_frames = 100'000;
#endif

// A balance and not a true total: what was made before the handlers are wrapped is missing from
// it, so expect_flat compares two readings and doesn't expect zero.
constinit int live_gles_objects = 0;

// Wraps the fakes of the recording GLES so that making an object raises the balance and deleting
// it lowers it. Run it once a test: a second run would wrap the wrappers and count a new name
// twice, yet its deletion once.
void count_gles_objects() {
  gles_handler_table& on = gles_handlers();
  // The capture copies the old handler before the assignment replaces it, so the fake still hands
  // out the names that the layer goes on to use.
  for (auto* generate : {&on.glGenBuffers, &on.glGenTextures, &on.glGenFramebuffers, &on.glGenRenderbuffers}) {
    *generate = [fake = *generate](GLsizei count, GLuint* names) {
      live_gles_objects += count;
      fake(count, names);
    };
  }
  on.glDeleteBuffers = on.glDeleteTextures = on.glDeleteFramebuffers =
      on.glDeleteRenderbuffers = [](GLsizei count, const GLuint* names) {
        // GL ignores the name 0 in a deletion, so zeros are taken off: for {3, 0, 7} the count is
        // 3, one is zero, and the balance falls by 2.
        live_gles_objects -= count - static_cast<int>(std::count(names, names + count, 0U));
      };
  on.glCreateShader = [fake = on.glCreateShader](GLenum stage) { return ++live_gles_objects, fake(stage); };
  on.glCreateProgram = [fake = on.glCreateProgram] { return ++live_gles_objects, fake(); };
  on.glDeleteShader = on.glDeleteProgram = [](GLuint name) { live_gles_objects -= name != 0 ? 1 : 0; };
}

// The allocator may round a block up, so the heap is held to less than a byte a round, which any leak exceeds.
void expect_flat(int rounds, void (*round)()) {
  const auto repeat = [&](int count) {
    for (int i = 0; i < count; ++i) {
      round();
      // The log must be emptied in each round, or it would grow with them and look like a leak.
      // The guard lives to the end of the iteration and so spans the clearing.
      const uncounted_allocations of_the_log;
      clear_gles_calls();
    }
  };
  count_gles_objects();
  // Caches and buffers that are filled on first use reach their size here, before either reading
  // is taken.
  repeat(10);
  const int objects = live_gles_objects;
  EXPECT_LT(heap_growth_in([&] { repeat(rounds); }), rounds);
  EXPECT_EQ(live_gles_objects, objects);
  // Rounds that GL refused would stay flat for the wrong reason, so an error fails the test.
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST(memory, stays_flat_over_the_demo_s_frames) {
  demo_init_gl();
  demo_resize(640, 480);
  expect_flat(demo_frames, [] {
    // Static because a lambda with captures doesn't convert to the plain function pointer that
    // expect_flat takes. Steps of 0.25 stay exact in a float: after 100,010 frames the angle is
    // 25002.5.
    static constinit float angle = 0;
    angle += 0.25F;
    demo_draw_scene(angle, -angle);
  });
}

constexpr int object_rounds = 300;
// Exactly enough for the largest uses below: 4 x 4 RGBA pixels of 4 bytes, or 4 vertices of two
// doubles, are 64 bytes.
constexpr std::array<GLubyte, 64> bytes{};

GLuint generated(void (*generate)(GLsizei, GLuint*)) {
  GLuint name = 0;
  generate(1, &name);
  return name;
}

// The texture is still bound on return, which the rectangle drawn by the caller relies on.
GLuint new_texture() {
  const GLuint texture = generated(glGenTextures);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  return texture;
}

TEST(memory, deleted_display_lists_leave_nothing) {
  expect_flat(object_rounds, [] {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glRotatef(1, 0, 0, 1);
    glRectf(0, 0, 1, 1);
    glBitmap(8, 8, 0, 0, 0, 0, bytes.data());
    glDrawPixels(4, 4, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glEndList();
    glCallList(list);
    glDeleteLists(list, 1);
    // Draws what the replay may have left pending within the round that made it.
    glFlush();
  });
}

TEST(memory, deleted_buffers_and_vertex_arrays_leave_nothing) {
  expect_flat(object_rounds, [] {
    const GLuint array = generated(glGenVertexArrays);
    const GLuint buffer = generated(glGenBuffers);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_STATIC_DRAW);
    glVertexPointer(2, GL_DOUBLE, 0, nullptr);  // converted, and so cached
    glEnableClientState(GL_VERTEX_ARRAY);
    glDrawArrays(GL_QUADS, 0, 4);
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &buffer);
  });
}

TEST(memory, deleted_textures_framebuffers_and_renderbuffers_leave_nothing) {
  // Set once, outside the rounds, so that the rectangle in each of them samples the new texture.
  glEnable(GL_TEXTURE_2D);
  expect_flat(object_rounds, [] {
    const GLuint texture = new_texture();
    glRectf(0, 0, 1, 1);
    const GLuint renderbuffer = generated(glGenRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 4, 4);  // two in GLES
    const GLuint framebuffer = generated(glGenFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
    // Deleted while bound, which in GL puts the binding back to 0, so the next round starts from
    // the default framebuffer.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
    glDeleteTextures(1, &texture);
  });
}

TEST(memory, deleted_shaders_and_programs_leave_nothing) {
  expect_flat(object_rounds, [] {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, text] : {std::pair{GL_VERTEX_SHADER, "void main() { gl_Position = ftransform(); }"},
                                      {GL_FRAGMENT_SHADER, "void main() { gl_FragColor = gl_Color; }"}}) {
      const GLuint shader = glCreateShader(stage);
      glShaderSource(shader, 1, &text, nullptr);
      glCompileShader(shader);
      glAttachShader(program, shader);
      // GL keeps a deleted shader alive while it is attached, so it must go with the program.
      glDeleteShader(shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
    glRectf(0, 0, 1, 1);
    // The program is still in use here, so GL puts off its end until glUseProgram(0) lets go of
    // it.
    glDeleteProgram(program);
    glUseProgram(0);
  });
}

}  // namespace
}  // namespace tarno
