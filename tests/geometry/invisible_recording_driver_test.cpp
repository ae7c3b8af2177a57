// Pending blocks, merging and batching only save draw calls: a random sequence of valid calls must give the same
// pixels and the same answers in every recording mode.
#include <functional>
#include <random>

#include "context_state.h"
#include "tests/support/driver.h"
#include "tests/support/test_main.h"

namespace tarno {
namespace {

// Turns a seed into a sequence of GL calls. Two programs with one seed must make the same calls in
// every recording mode, so numbers have to be drawn from random_ in the same order, and no answer
// from GL may steer a choice.
class random_program {
 public:
  explicit random_program(unsigned seed) : random_(seed) {}

  // What GL answered, in the order of the calls. Runs are compared number by number, so a call has
  // to add the same count in each mode.
  std::vector<float> answers;

  void run() {
    set_up();
    for (int step = 0; step < 600; ++step) {
      if (chance(12)) {
        unlisted_call();
      } else {
        listable_call();
      }
    }
  }

 private:
  // Lists are compiled under the names 1 to 4.
  static constexpr int list_count = 4;
  static constexpr GLuint tint_location = 5;

  // The limit must be above 0; below(1) is always 0.
  int below(int limit) { return static_cast<int>(random_() % limit); }
  bool chance(int one_in) { return below(one_in) == 0; }
  // Steps of 1/64 with both ends included, which a float holds exactly.
  float fraction() { return static_cast<float>(below(65)) / 64; }
  float coordinate() { return fraction() * 2 - 1; }
  vec4 color() { return {fraction(), fraction(), fraction(), fraction()}; }
  // A value that is listed twice is twice as likely.
  GLenum pick(std::initializer_list<GLenum> values) { return values.begin()[below(static_cast<int>(values.size()))]; }
  // Only the chosen call runs, so numbers drawn inside the others are not used up.
  void one_of(std::initializer_list<std::function<void()>> calls) {
    calls.begin()[below(static_cast<int>(calls.size()))]();
  }

  // Mostly the last one again, so that blocks get reopened and merged.
  GLenum primitive() { return mode_ = chance(3) ? below(GL_POLYGON + 1) : mode_; }

  void set_up() {
    for (GLuint name = 1; name <= 3; ++name) {
      glBindTexture(GL_TEXTURE_2D, name);
      // The default filter wants mipmaps, and with level 0 alone the texture would be incomplete
      // and not applied.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels().data());
    }
    glEnable(GL_LIGHT0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    program_ = glCreateProgram();
    // Tint, colour and texture coordinate are added up, so a wrong value in any of them can change
    // the pixels. The uniform gain is 0 after linking, until state_change sets it.
    attach(GL_VERTEX_SHADER,
           "attribute vec4 tint; uniform float gain;"
           "void main() { gl_FrontColor = (tint + gl_Color + gl_MultiTexCoord0) * gain; gl_PointSize = 2.0;"
           "  gl_Position = ftransform(); }");
    attach(GL_FRAGMENT_SHADER, "void main() { gl_FragColor = gl_Color; }");
    // The location only counts for a link that comes later, so this must stay ahead of
    // glLinkProgram.
    glBindAttribLocation(program_, tint_location, "tint");
    glLinkProgram(program_);
  }

  void attach(GLenum stage, const char* text) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }

  std::array<GLubyte, 32> texels() {
    // Enough for the largest reader: glDrawPixels takes 2 * 4 pixels of 4 bytes, and a bitmap 8
    // rows of one byte, each padded to 4 at the widest alignment that unlisted_call sets. A larger
    // image or an alignment of 8 needs more bytes here.
    std::array<GLubyte, 32> bytes{};
    for (GLubyte& byte : bytes) byte = below(256);
    return bytes;
  }

  void attribute() {
    const vec4 value = color();
    one_of({[&] { glColor4fv(value.data()); }, [&] { glColor3fv(value.data()); }, [&] { glNormal3fv(value.data()); },
            [&] { glTexCoord2fv(value.data()); }, [&] { glMultiTexCoord2fv(GL_TEXTURE1, value.data()); },
            [&] { glSecondaryColor3fv(value.data()); }, [&] { glFogCoordf(value[0]); }});
  }

  void material() {
    const GLenum face = pick({GL_FRONT, GL_BACK, GL_FRONT_AND_BACK});
    const GLenum name = pick({GL_DIFFUSE, GL_AMBIENT_AND_DIFFUSE, GL_EMISSION, GL_AMBIENT, GL_SPECULAR});
    glMaterialfv(face, name, color().data());
  }

  // Small figures, so that few are painted over.
  vec4 near(const vec4& centre) {
    // At most 1/5 from the centre in x and y, while z takes the whole range from -1 to 1, so that
    // the depth test has something to decide.
    return {centre[0] + coordinate() / 5, centre[1] + coordinate() / 5, coordinate(), 1};
  }

  void block() {
    const vec4 centre{coordinate(), coordinate()};
    glBegin(primitive());
    // From 0 to 9 vertices, so a block may be empty or leave an incomplete primitive at its end.
    for (int left = below(10); left > 0; --left) {
      if (chance(4)) attribute();
      if (chance(12)) material();
      if (chance(60)) glVertexAttrib4fv(tint_location, color().data());
      glVertex4fv(near(centre).data());
    }
    // No vertex of this block takes this value. It has to reach the next block, or a query, as the
    // current one.
    if (chance(8)) attribute();
    glEnd();
  }

  // The arrays are gone as soon as this returns.
  void array_draw() {
    const vec4 centre{coordinate(), coordinate()};
    std::vector<vec4> positions(12);
    std::vector<vec4> colors(12);
    // The count may be 0. glDrawArrays starts at 2 at most and so ends before 2 + 9 = 11, within
    // the 12 vertices.
    std::vector<GLuint> indices(below(10));
    for (vec4& position : positions) position = near(centre);
    for (vec4& value : colors) value = color();
    for (GLuint& index : indices) index = below(12);

    // Keeps the pointers into these vectors and the enabled arrays from outliving the function;
    // the pop below puts the former ones back.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(vec4), positions.data());
    if (chance(2)) glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, 0, colors.data());
    if (chance(2)) glEnableVertexAttribArray(tint_location);
    // Three floats with stride 0 are packed, so vertex k reads from float 3k on, across the
    // borders of the colours. Vertex 1 starts with the alpha of the first colour.
    glVertexAttribPointer(tint_location, 3, GL_FLOAT, GL_FALSE, 0, colors.data());

    const GLenum mode = primitive();
    const auto count = static_cast<GLsizei>(indices.size());
    one_of({[&] { glDrawArrays(mode, below(3), count); },
            [&] { glDrawElements(mode, count, GL_UNSIGNED_INT, indices.data()); }});
    glDisableVertexAttribArray(tint_location);
    glPopClientAttrib();
  }

  void toggle() {
    const GLenum cap = pick({GL_BLEND, GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_TEXTURE_2D, GL_TEXTURE_2D, GL_LIGHTING,
                             GL_FOG, GL_COLOR_SUM, GL_LINE_STIPPLE, GL_ALPHA_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST,
                             GL_TEXTURE_GEN_S, GL_CLIP_PLANE0});
    (chance(3) ? glEnable : glDisable)(cap);
  }

  void state_change() {
    const vec4 v = color();
    // Whatever was drawn before one of these calls must still show the old state, so a pending
    // block can't simply take in what follows.
    one_of({
        [&] {
          glPolygonMode(GL_FRONT_AND_BACK, pick({GL_FILL, GL_FILL, GL_LINE, GL_POINT}));
        },
        [&] { glRotatef(v[0] * 30, 0, 0, 1); },
        [&] { glTranslatef(v[0] / 7, v[1] / -7, 0); },
        [&] { glLoadIdentity(); },
        [&] { glActiveTexture(GL_TEXTURE0 + below(2)); },
        [&] { glBindTexture(GL_TEXTURE_2D, 1 + below(3)); },
        [&] { glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels().data()); },
        [&] { glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texels().data()); },
        [&] {
          glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLint>(pick({GL_MODULATE, GL_BLEND})));
        },
        [&] { glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, v.data()); },
        [&] { glTexGenfv(GL_S, GL_EYE_PLANE, v.data()); },
        [&] { glLightfv(GL_LIGHT0, GL_DIFFUSE, v.data()); },
        [&] { glLightModelfv(GL_LIGHT_MODEL_AMBIENT, v.data()); },
        [&] { material(); },
        [&] { glFogfv(GL_FOG_COLOR, v.data()); },
        [&] {
          glFogi(GL_FOG_COORD_SRC, static_cast<GLint>(pick({GL_FOG_COORD, GL_FRAGMENT_DEPTH})));
        },
        [&] { glClipPlanef(GL_CLIP_PLANE0, v.data()); },
        [&] { glPointSize(1 + v[0] * 4); },
        [&] { glLineStipple(1 + below(8), 0x0F3C); },
        [&] { glAlphaFunc(GL_GREATER, v[0] / 2); },
        [&] { glScissor(below(40), 10, 100, 100); },
        [&] {
          // Mask 1 compares only the lowest bit, so GL_EQUAL passes at 0 and 2 but not at 1. With
          // GL_INCR the picture then depends on how often and in which order figures cover a
          // pixel.
          glStencilFuncSeparate(GL_FRONT_AND_BACK, pick({GL_EQUAL, GL_ALWAYS}), 0, 1);
        },
        [&] {
          glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, pick({GL_INCR, GL_ZERO}));
        },
        [&] { glUseProgram(chance(3) ? program_ : 0); },
        [&] { glUniform1f(glGetUniformLocation(program_, "gain"), v[0]); },
    });
  }

  void raster_call() {
    const vec4 v = color();
    // The raster position takes on the current colour when it is set, so attributes given earlier
    // must have arrived by then. Each bitmap moves it 9 pixels on.
    one_of({[&] { glRasterPos2fv(v.data()); }, [&] { glWindowPos2f(v[0] * 100, v[1] * 100); },
            [&] { glBitmap(8, 8, 0, 0, 9, 0, texels().data()); }, [&] { glBitmap(8, 8, 0, 0, 9, 0, texels().data()); },
            [&] { glDrawPixels(2, 4, GL_RGBA, GL_UNSIGNED_BYTE, texels().data()); },
            [&] { glPixelZoom(1 + v[0] * 2, 2); }, [&] { glPixelTransferf(GL_RED_SCALE, v[0]); }});
  }

  void pushed_calls() {
    // Drawn once and kept, so that the pop matches the push.
    const bool matrix = chance(2);
    matrix ? glPushMatrix() : glPushAttrib(pick({GL_ALL_ATTRIB_BITS, GL_CURRENT_BIT, GL_ENABLE_BIT, GL_TEXTURE_BIT}));
    // These calls may push again. That ends soon: at most 3 calls follow, and each has a chance of
    // 1 in 20 to come back here.
    for (int left = below(4); left > 0; --left) listable_call();
    matrix ? glPopMatrix() : glPopAttrib();
  }

  void call_lists() {
    // glListBase sets 0 or 1, which only glCallLists adds. So list 4 is reached as 3 + 1, and
    // never by glCallList here.
    const std::array<GLubyte, 2> names{static_cast<GLubyte>(below(list_count)), 1};
    one_of({[&] { glCallList(names[0]); }, [&] { glCallLists(2, GL_UNSIGNED_BYTE, names.data()); }});
  }

  // Runs inside glNewList too, so nothing reached from here may start a list or query GL for an
  // answer.
  void listable_call() {
    if (chance(2)) return block();
    one_of({[&] { attribute(); }, [&] { attribute(); }, [&] { array_draw(); }, [&] { toggle(); }, [&] { toggle(); },
            [&] { state_change(); }, [&] { state_change(); }, [&] { raster_call(); }, [&] { pushed_calls(); },
            [&] { call_lists(); }});
  }

  void compile_list() {
    const GLuint name = 1 + below(list_count);
    // glNewList leaves the old list in place until glEndList, so without this a body that calls
    // its own name would still find it.
    glDeleteLists(name, 1);  // lists that hold their former selves grow without bound
    glNewList(name, pick({GL_COMPILE, GL_COMPILE_AND_EXECUTE}));
    for (int left = below(6); left > 0; --left) listable_call();
    glEndList();
  }

  void query() {
    // GL writes between 1 and 16 of these. The rest stay 0, and all 16 are added whatever was
    // asked.
    mat4 values{};
    glGetFloatv(pick({GL_CURRENT_COLOR, GL_CURRENT_NORMAL, GL_CURRENT_TEXTURE_COORDS, GL_CURRENT_SECONDARY_COLOR,
                      GL_CURRENT_FOG_COORD, GL_MODELVIEW_MATRIX, GL_TEXTURE_BINDING_2D, GL_FOG_COLOR}),
                values.data());
    answers.insert(answers.end(), values.begin(), values.end());
  }

  void unlisted_call() {
    vec4 values{};
    one_of({
        [&] { compile_list(); },
        [&] { compile_list(); },
        [&] { query(); },
        [&] { query(); },
        [&] { glListBase(below(2)); },
        [&] { glPixelStorei(GL_UNPACK_ALIGNMENT, 1 << below(3)); },
        [&] { glVertexAttrib4fv(tint_location, color().data()); },
        [&] { glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 48, 48, 32, 32, 0); },
        [&] { glGetMaterialfv(GL_FRONT, GL_DIFFUSE, values.data()); },
        [&] {
          values[0] = glIsEnabled(pick({GL_BLEND, GL_TEXTURE_2D}));
        },
        [&] { glReadPixels(64, 64, 1, 1, GL_RGBA, GL_FLOAT, values.data()); },
    });
    // Added for the calls that ask nothing as well, as four zeros; a query therefore adds 16 + 4
    // numbers.
    answers.insert(answers.end(), values.begin(), values.end());
  }

  std::mt19937 random_;
  // Shared by blocks and array draws, so that either can follow the other in the same mode.
  GLenum mode_ = GL_TRIANGLES;
  GLuint program_ = 0;
};

struct recording_options {
  const char* name;
  int begin_end;
  int batch;
  int merge_lists;
};

std::pair<picture, std::vector<float>> run_under(const recording_options& options, unsigned seed) {
  configuration.begin_end = options.begin_end;
  configuration.batch = options.batch;
  configuration.merge_lists = options.merge_lists;
  // The settings come first and the restart after them, so that each run begins anew under its own
  // and inherits no state from the run before.
  restart_layer();
  random_program program{seed};
  program.run();
  return {read_frame(), program.answers};
}

using random_sequence = testing::TestWithParam<unsigned>;

TEST_P(random_sequence, gives_the_same_pixels_and_answers_in_every_recording_mode) {
  // The reference has all three settings at 0.
  const auto [expected_frame, expected_answers] = run_under({"ZURUZ_BEGINEND=0 ZURUZ_BATCH=2", 0, 0, 0}, GetParam());
  // Frames of a single colour would agree without proving anything.
  ASSERT_FALSE(expected_frame.is_one_color());

  for (const recording_options& options : {recording_options{"ZURUZ_BEGINEND=0", 0, 0, 1},
                                           {"ZURUZ_BEGINEND=1", 1, 0, 1},
                                           {"ZURUZ_BEGINEND=2", 2, 0, 1},
                                           {"ZURUZ_BATCH=1", 1, 1, 1},
                                           {"ZURUZ_BATCH=2", 1, 0, 0}}) {
    const auto [frame, answers] = run_under(options, GetParam());
    // Equality is exact, to the byte; same_picture only supplies the message. The pictures are
    // saved on failure alone, as the streamed part isn't evaluated otherwise.
    EXPECT_TRUE(frame.bytes == expected_frame.bytes)
        << options.name << ": " << same_picture(frame, expected_frame).message() << ", see " << frame.save("random")
        << " and " << expected_frame.save("random_expected");
    EXPECT_EQ(answers, expected_answers) << options.name;
  }
}

// The end is left out: seeds 25 to 36, twelve in all.
INSTANTIATE_TEST_SUITE_P(seeds, random_sequence, testing::Range(25U, 37U));

}  // namespace
}  // namespace tarno
