// What reaches GLES, and what it costs.
#include <functional>
#include <map>
#include <optional>

#include "context_state.h"
#include "tests/support/allocations.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The alternating y makes strips zigzag. No colour is given, so the vertices take whatever colour
// is current.
void block(GLenum mode, int vertices) {
  glBegin(mode);
  for (int i = 0; i < vertices; ++i) glVertex2i(i, i % 2);
  glEnd();
}

std::vector<std::string> draws() {
  // Sends any block still held back, since it would otherwise be missing from the record. The
  // record is emptied afterwards, so a later call count covers only what follows this call.
  glFlush();
  std::vector<std::string> calls = gles_calls();
  std::erase_if(calls, [](const std::string& call) { return !call.starts_with("glDraw"); });
  clear_gles_calls();
  return calls;
}

std::string arrays_call(GLenum mode, int count) { return call::glDrawArrays(mode, 0, count); }
std::string elements_call(GLenum mode, int count) {
  // The address of `count` merely fills the pointer parameter. The expected text matches draws
  // whose indices lie elsewhere, so the pointer plays no part in the comparison.
  return call::glDrawElements(mode, count, GL_UNSIGNED_SHORT, &count);
}

TEST(draw_calls, a_run_of_blocks_of_one_independent_primitive_is_one_call) {
  const auto run = [](GLenum mode, int vertices, int blocks) {
    for (int i = 0; i < blocks; ++i) {
      // A colour between blocks goes with the vertices that follow it and must not break the run.
      if (i > 0) glColor3i(i, 0, 0);
      block(mode, vertices);
    }
  };
  for (const GLuint batch : {0, 1}) {
    glHint(GL_BATCH_HINT_TARNO, batch);
    run(GL_POINTS, 1, 70000);
    EXPECT_THAT(draws(), ElementsAre(arrays_call(GL_POINTS, 70000)));
    // Leftover vertices are dropped for each block before merging: 3 vertices make one line, so
    // 100 blocks give 200, and 5 vertices make one triangle, so 100 blocks give 300.
    run(GL_LINES, 3, 100);
    EXPECT_THAT(draws(), ElementsAre(arrays_call(GL_LINES, 200)));
    run(GL_TRIANGLES, 5, 100);
    EXPECT_THAT(draws(), ElementsAre(arrays_call(GL_TRIANGLES, 300)));
    // 16384 quads have 65536 vertices, all that 16-bit indices can reach. The two quads beyond
    // them need a second call with 12 indices. The 70000 points above use no indices and stay in
    // one call.
    run(GL_QUADS, 4, 16384 + 2);
    EXPECT_THAT(draws(), ElementsAre(elements_call(GL_TRIANGLES, 16384 * 6), elements_call(GL_TRIANGLES, 12)));
  }
}

TEST(draw_calls, blocks_of_one_family_merge_unless_merging_is_off) {
  std::vector<GLushort> indices;
  // The indices are copied during the call, because the recorded text does not show them.
  gles_handlers().glDrawElements = [&](GLenum, GLsizei count, GLenum, const void* data) {
    indices.assign(static_cast<const GLushort*>(data), static_cast<const GLushort*>(data) + count);
  };
  const auto mixed_blocks = [] {
    block(GL_TRIANGLE_STRIP, 4);
    block(GL_QUADS, 5);
    block(GL_POLYGON, 3);
  };
  // The strip gives 0 1 2 and 2 1 3, the second turned to keep its winding. The quads keep one
  // quad, 4 to 7, and drop the fifth vertex without leaving a gap, so the polygon starts at 8.
  // That makes 6 + 6 + 3 = 15 indices.
  mixed_blocks();
  EXPECT_THAT(draws(), ElementsAre(elements_call(GL_TRIANGLES, 15)));
  EXPECT_THAT(indices, ElementsAre(0, 1, 2, 2, 1, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10));

  // The strip makes 14999 lines and the closed loop 15000, so 29998 + 30000 = 59998 indices.
  // Together they have 30000 vertices, and the two of the last strip are no longer taken in.
  block(GL_LINE_STRIP, 15000);
  block(GL_LINE_LOOP, 15000);
  block(GL_LINE_STRIP, 2);
  EXPECT_THAT(draws(), ElementsAre(elements_call(GL_LINES, 59998), arrays_call(GL_LINE_STRIP, 2)));

  // Without merging each block keeps a mode of its own, and a single quad or polygon is drawn as a
  // fan.
  configuration.merge_lists = 0;
  mixed_blocks();
  EXPECT_THAT(draws(), ElementsAre(arrays_call(GL_TRIANGLE_STRIP, 4), arrays_call(GL_TRIANGLE_FAN, 4),
                                   arrays_call(GL_TRIANGLE_FAN, 3)));
}

TEST(draw_calls, a_block_waits_for_the_next_state_change_unless_told_not_to) {
  block(GL_TRIANGLES, 3);
  EXPECT_EQ(count_calls("glDrawArrays"), 0);
  // glClear has to come after the waiting triangle, so the triangle is sent first and glClear is
  // the last call on record.
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(gles_calls().back(), call::glClear(GL_COLOR_BUFFER_BIT));
  EXPECT_EQ(count_calls("glDrawArrays"), 1);

  // With this off, glEnd sends the block itself; the count rises with no flush or state change
  // after it.
  configuration.begin_end = 0;
  block(GL_TRIANGLES, 3);
  EXPECT_EQ(count_calls("glDrawArrays"), 2);
}

// A strip of `vertices`, with a colour before the first vertex if it is given.
void colored_block(GLenum mode, int vertices, std::optional<float> red) {
  glBegin(mode);
  // An empty `red` sends no colour at all, which differs from a red of 0: only a given value makes
  // the block bring a colour array of its own.
  if (red) glColor3f(*red, 0, 0);
  for (int i = 0; i < vertices; ++i) glVertex2i(i, i % 2);
  glEnd();
}

// Strips and fans that go on in the block before them draw as they would if each had been a block of its own that
// was folded in later: in one call where the arrays agree, and apart where a primitive brings an array of its own or
// state of its own.
TEST(draw_calls, strips_and_fans_draw_as_before_whether_they_join_a_block_or_not) {
  // `draw` issues the GL calls and `draws` lists the GLES draws expected from them, in order. The
  // same expectation serves direct drawing and replay from a list, with either batch setting.
  struct sequence {
    const char* name;
    std::function<void()> draw;
    std::vector<std::string> draws;
  };
  const std::vector<sequence> sequences{
      {"mixed primitives of one family",
       [] {
         // Triangles in turn: 2, 3, 2, 1, 2 and 2, which is 12 triangles or 36 indices.
         block(GL_TRIANGLE_STRIP, 4);
         block(GL_TRIANGLE_FAN, 5);
         block(GL_QUADS, 4);
         block(GL_TRIANGLE_STRIP, 3);
         block(GL_POLYGON, 4);
         block(GL_QUAD_STRIP, 4);
       },
       {elements_call(GL_TRIANGLES, 36)}},
      {"an incomplete strip between two",
       [] {
         block(GL_TRIANGLE_STRIP, 4);
         // Two vertices make no triangle, so this strip adds no indices, but it must not keep the
         // third from joining the first: 6 + 0 + 6 = 12.
         block(GL_TRIANGLE_STRIP, 2);
         block(GL_TRIANGLE_STRIP, 4);
       },
       {elements_call(GL_TRIANGLES, 12)}},
      {"a colour before the first vertex of the second",
       [] {
         colored_block(GL_TRIANGLE_STRIP, 4, {});
         // The first block has no colour array, so this one cannot join it. The two after it fit
         // into arrays that already hold colours, giving 3 * 6 = 18 indices.
         colored_block(GL_TRIANGLE_STRIP, 4, 0.5F);
         colored_block(GL_TRIANGLE_STRIP, 4, {});
         colored_block(GL_TRIANGLE_FAN, 4, 1.0F);
       },
       {arrays_call(GL_TRIANGLE_STRIP, 4), elements_call(GL_TRIANGLES, 18)}},
      {"a colour after glEnd where the block has colours",
       [] {
         colored_block(GL_TRIANGLE_STRIP, 4, 0.25F);
         // The open block already stores a colour for each vertex, so the new one simply goes with
         // the next strip. The normal is an array the block lacks, which is why the third strip is
         // drawn apart.
         glColor3f(0.5F, 0, 0);
         colored_block(GL_TRIANGLE_STRIP, 4, {});
         glNormal3f(0, 1, 0);
         colored_block(GL_TRIANGLE_STRIP, 4, {});
       },
       {elements_call(GL_TRIANGLES, 12), arrays_call(GL_TRIANGLE_STRIP, 4)}},
      {"a colour after glEnd where it has none",
       [] {
         block(GL_TRIANGLE_STRIP, 4);
         // The first strip stores no colours, so the change cannot be kept inside it and it is
         // drawn alone. The strip and the fan after it share the new colour and merge.
         glColor3f(0.5F, 0, 0);
         block(GL_TRIANGLE_STRIP, 4);
         block(GL_TRIANGLE_FAN, 4);
       },
       {arrays_call(GL_TRIANGLE_STRIP, 4), elements_call(GL_TRIANGLES, 12)}},
      {"lines after triangles",
       [] {
         block(GL_TRIANGLE_STRIP, 4);
         block(GL_LINE_STRIP, 3);
         // The open strip of 3 gives 2 lines and the loop of 3 gives 3, so 10 indices. The
         // independent GL_LINES block does not join them.
         block(GL_LINE_LOOP, 3);
         block(GL_LINES, 2);
       },
       {arrays_call(GL_TRIANGLE_STRIP, 4), elements_call(GL_LINES, 10), arrays_call(GL_LINES, 2)}},
      {"a state change between and inside",
       [] {
         block(GL_TRIANGLE_STRIP, 4);
         glLineWidth(2);
         block(GL_TRIANGLE_STRIP, 4);
         block(GL_TRIANGLE_STRIP, 4);
         glBegin(GL_TRIANGLE_STRIP);
         glVertex2i(0, 0);
         // This width belongs to the last strip only, so the two strips before it must be drawn
         // first. The strip itself is not cut: all its 3 vertices go out in one call.
         glLineWidth(3);
         glVertex2i(1, 0);
         glVertex2i(0, 1);
         glEnd();
       },
       {arrays_call(GL_TRIANGLE_STRIP, 4), elements_call(GL_TRIANGLES, 12), arrays_call(GL_TRIANGLE_STRIP, 3)}},
      {"a material that does not go with the vertices, inside the second",
       [] {
         block(GL_TRIANGLE_STRIP, 4);
         glBegin(GL_TRIANGLE_STRIP);
         glVertex2i(0, 0);
         // Shininess is not stored with the vertices, yet here it neither splits the strip nor
         // parts it from its neighbours: 6 + 3 + 6 = 15 indices.
         glMaterialf(GL_FRONT, GL_SHININESS, 3);
         glVertex2i(1, 0);
         glVertex2i(0, 1);
         glEnd();
         block(GL_TRIANGLE_STRIP, 4);
       },
       {elements_call(GL_TRIANGLES, 15)}},
      {"a glBegin without glEnd",
       [] {
         // The next glBegin has to close this strip as glEnd would, so strip and fan still merge
         // into 6 + 6 indices.
         glBegin(GL_TRIANGLE_STRIP);
         for (int i = 0; i < 4; ++i) glVertex2i(i, i % 2);
         block(GL_TRIANGLE_FAN, 4);
       },
       {elements_call(GL_TRIANGLES, 12)}},
      {"strips up to the most that one call takes, and one more",
       [] {
         // 7500 strips of 4 have 30000 vertices, the same total at which the line blocks in the
         // test above stop merging. The strip after them is drawn by itself.
         for (int i = 0; i < 7501; ++i) block(GL_TRIANGLE_STRIP, 4);
       },
       {elements_call(GL_TRIANGLES, 7500 * 6), arrays_call(GL_TRIANGLE_STRIP, 4)}},
  };
  for (const GLuint batch : {0, 1}) {
    glHint(GL_BATCH_HINT_TARNO, batch);
    for (const sequence& drawn : sequences) {
      drawn.draw();
      EXPECT_EQ(draws(), drawn.draws) << drawn.name << ", batch " << batch;
      glNewList(1, GL_COMPILE);
      drawn.draw();
      glEndList();
      glCallList(1);
      EXPECT_EQ(draws(), drawn.draws) << drawn.name << ", in a list, batch " << batch;
      // Some sequences leave another colour or normal current. Both are put back, and the calls
      // this causes are discarded, so that each run starts alike.
      glColor4f(1, 1, 1, 1);
      glNormal3f(0, 0, 1);
      glFlush();
      clear_gles_calls();
    }
  }
}

TEST(draw_calls, a_call_between_begin_and_end_keeps_the_primitive_whole) {
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < 6; ++i) {
    // The change comes after one whole triangle and one vertex of the next. The first triangle is
    // drawn before it, and the lone vertex is carried over, so the draws are 3 and 3 rather than 4
    // and 2.
    if (i == 4) glLineWidth(2);
    glVertex2i(i, 0);
  }
  glEnd();
  EXPECT_THAT(draws(), ElementsAre(arrays_call(GL_TRIANGLES, 3), arrays_call(GL_TRIANGLES, 3)));
}

// What GLES reads from its attribute arrays at each draw of vertices in their order: position x and colour red.
class read_vertices : public testing::Test {
 protected:
  read_vertices() {
    gles_handlers().glVertexAttribPointer = [this](GLuint location, GLint, GLenum, GLboolean, GLsizei,
                                                   const void* data) {
      // Only the address is kept; size, type and stride are ignored. The fixture therefore suits
      // only tightly packed vec4 arrays that are still alive when the draw reads them.
      arrays[location] = static_cast<const vec4*>(data);
    };
    gles_handlers().glDrawArrays = [this](GLenum, GLint first, GLsizei count) {
      std::vector<std::pair<float, float>> vertices;
      const vec4* colors = arrays[1];
      // A red of -1 marks a draw for which no colour array was ever given.
      for (int i = first; i < first + count; ++i) vertices.emplace_back(arrays[0][i][0], colors ? colors[i][0] : -1);
      drawn.push_back(vertices);
    };
  }

  std::map<GLuint, const vec4*> arrays;
  std::vector<std::vector<std::pair<float, float>>> drawn;
};

TEST_F(read_vertices, a_few_quads_reach_gles_as_triangles_and_many_through_indices) {
  const auto quads = [](int count) {
    glBegin(GL_QUADS);
    for (int i = 0; i < 4 * count; ++i) {
      glColor3f(static_cast<float>(i) / 100, 0, 0);
      glVertex2i(i, i % 2);
    }
    glEnd();
  };
  const auto vertex = [](int i) { return std::pair{static_cast<float>(i), static_cast<float>(i) / 100}; };
  for (const GLuint batch : {0, 1}) {
    glHint(GL_BATCH_HINT_TARNO, batch);
    quads(2);
    EXPECT_THAT(draws(), ElementsAre(arrays_call(GL_TRIANGLES, 12)));
    ASSERT_EQ(drawn.size(), 1U);
    // Each quad a b c d becomes a b c and a c d with its vertices written out, so 8 vertices turn
    // into 12 and each keeps its own colour. With 17 quads the vertices are shared through indices
    // instead.
    EXPECT_THAT(drawn[0], ElementsAre(vertex(0), vertex(1), vertex(2), vertex(0), vertex(2), vertex(3), vertex(4),
                                      vertex(5), vertex(6), vertex(4), vertex(6), vertex(7)));
    drawn.clear();

    quads(17);
    EXPECT_THAT(draws(), ElementsAre(elements_call(GL_TRIANGLES, 17 * 6)));
  }

  // An application's array of four floats a vertex, from a vertex past its first.
  glHint(GL_BATCH_HINT_TARNO, 0);
  // Forgets the colour array of the earlier draws, which would otherwise be read for vertices it
  // was not made for.
  arrays.clear();
  std::vector<vec4> positions(12);
  for (int i = 0; i < 12; ++i) positions[i] = {static_cast<float>(i), 0, 0, 1};
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(4, GL_FLOAT, sizeof(vec4), positions.data());
  // Starts at vertex 4, so the x values run from 4 to 11: the first vertex must be counted once,
  // neither lost nor added twice.
  glDrawArrays(GL_QUADS, 4, 8);
  EXPECT_THAT(draws(), ElementsAre(arrays_call(GL_TRIANGLES, 12)));
  ASSERT_EQ(drawn.size(), 1U);
  std::vector<float> xs;
  for (const auto& [x, red] : drawn[0]) xs.push_back(x);
  EXPECT_THAT(xs, ElementsAre(4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11));
}

TEST(draw_calls, a_called_list_takes_the_current_colour_of_each_call) {
  std::vector<vec4> colors;  // as GLES holds the colour attribute at each draw
  vec4 color{};
  gles_handlers().glVertexAttrib4fv = [&](GLuint location, const GLfloat* values) {
    if (location == 1) std::copy_n(values, 4, color.begin());
  };
  gles_handlers().glDrawArrays = [&](GLenum, GLint, GLsizei) { colors.push_back(color); };
  glNewList(1, GL_COMPILE);
  block(GL_TRIANGLES, 3);
  glEndList();
  // The second and third colours are equal on purpose: a repeated colour may be left unsent, but
  // the draw must still see it, and each call must remain a draw of its own.
  const std::array<vec4, 4> given{vec4{1, 0, 0, 1}, vec4{0, 1, 0, 1}, vec4{0, 1, 0, 1}, vec4{0, 0, 1, 1}};
  for (const vec4& value : given) {
    glColor4fv(value.data());
    glCallList(1);
  }
  EXPECT_THAT(colors, ElementsAre(given[0], given[1], given[2], given[3]));
}

TEST(draw_calls, a_batch_drops_repeated_state_but_not_what_a_pop_has_undone) {
  glHint(GL_BATCH_HINT_TARNO, 1);
  for (int i = 0; i < 3; ++i) {
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 4);
    block(GL_TRIANGLES, 3);
  }
  EXPECT_THAT(draws(), ElementsAre(arrays_call(GL_TRIANGLES, 9)));

  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_BLEND);
  glPopAttrib();
  // The same call came last before the pop, but the pop has enabled blending again. Dropping this
  // one as a repeat would leave blending on.
  glDisable(GL_BLEND);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

class array_draws : public testing::Test {
 protected:
  array_draws() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(4, GL_FLOAT, 0, positions.data());
    gles_handlers().glVertexAttribPointer = [this](GLuint, GLint, GLenum, GLboolean, GLsizei, const void* data) {
      // Keeps the address given last for any attribute, so it stands for the positions only while
      // no other array is sent.
      sent_pointer = data;
    };
  }

  std::vector<vec4> positions = std::vector<vec4>(70000);
  const void* sent_pointer = nullptr;
};

TEST_F(array_draws, gles_reads_the_applications_memory_through_16_bit_indices) {
  const std::array<GLuint, 3> indices{69000, 69001, 69005};
  glDrawArrays(GL_TRIANGLES, 0, 7);
  EXPECT_EQ(sent_pointer, positions.data());
  // Index 69000 does not fit in 16 bits. The smallest index becomes the start of the array, and
  // the indices sent are relative to it: 0, 1 and 5.
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, indices.data());
  EXPECT_EQ(sent_pointer, &positions[69000]);
  // The 9 vertices hold two quads, 12 indices. The array starts at vertex 66001, so the indices
  // stay small.
  glDrawArrays(GL_QUADS, 66001, 9);
  EXPECT_EQ(sent_pointer, &positions[66001]);
  EXPECT_THAT(draws(), ElementsAre(arrays_call(GL_TRIANGLES, 6), elements_call(GL_TRIANGLES, 3),
                                   elements_call(GL_TRIANGLES, 12)));

  // Once GLES takes 32-bit indices, the application's own index array and type are passed on
  // unchanged.
  hardware_caps.element_uint = true;
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, indices.data());
  EXPECT_THAT(draws(), ElementsAre(call::glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, indices.data())));
}

// 32-bit indices that fit in 16 bits go to GLES as they are; one more, and the arrays are rebased.
TEST_F(array_draws, 32_bit_indices_up_to_the_largest_16_bit_one_are_narrowed) {
  std::vector<GLushort> given;
  gles_handlers().glDrawElements = [&](GLenum, GLsizei count, GLenum type, const void* indices) {
    ASSERT_EQ(type, GLenum{GL_UNSIGNED_SHORT});
    given.assign(static_cast<const GLushort*>(indices), static_cast<const GLushort*>(indices) + count);
  };
  const std::array<GLuint, 3> at_the_limit{65534, 0, 65535};
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, at_the_limit.data());
  EXPECT_EQ(sent_pointer, positions.data());
  EXPECT_EQ(given, (std::vector<GLushort>{65534, 0, 65535}));
  // Index 65536 is out of reach, so 65530, the smallest, is subtracted from each: 4, 0 and 6.
  const std::array<GLuint, 3> one_past{65534, 65530, 65536};
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, one_past.data());
  EXPECT_EQ(sent_pointer, &positions[65530]);
  EXPECT_EQ(given, (std::vector<GLushort>{4, 0, 6}));
}

TEST(draw_calls, a_called_list_draws_from_what_gles_keeps_and_sends_no_vertices) {
  std::map<GLenum, GLuint> bound;
  // Remembers the buffer bound to each target, because an array or index pointer refers to
  // whatever is bound when it is given. Buffer 0 means client memory.
  gles_handlers().glBindBuffer = [&](GLenum target, GLuint buffer) { bound[target] = buffer; };
  std::vector<GLuint> array_sources;  // the buffer of each array that GLES is given
  gles_handlers().glVertexAttribPointer = [&](GLuint, GLint, GLenum, GLboolean, GLsizei, const void*) {
    array_sources.push_back(bound[GL_ARRAY_BUFFER]);
  };
  std::vector<GLuint> index_sources;
  gles_handlers().glDrawElements = [&](GLenum, GLsizei, GLenum, const void*) {
    index_sources.push_back(bound[GL_ELEMENT_ARRAY_BUFFER]);
  };
  glNewList(1, GL_COMPILE);
  glColor3f(1, 0, 0);
  block(GL_QUADS, 8);
  glTranslatef(1, 0, 0);
  block(GL_TRIANGLES, 3);
  glEndList();
  glCallList(1);  // a list compiled for one call is not worth handing over
  EXPECT_EQ(count_calls("glBufferData"), 0);
  EXPECT_THAT(draws(), ElementsAre(arrays_call(GL_TRIANGLES, 12), arrays_call(GL_TRIANGLES, 3)));
  array_sources.clear();
  index_sources.clear();

  for (int i = 0; i < 3; ++i) glCallList(1);
  // Each array of both blocks, once, into room for each kind of block; the quads as the triangles that they make.
  EXPECT_EQ(count_calls("glBufferSubData"), 3);
  EXPECT_EQ(count_calls("glBufferData"), 2);
  const std::string quads = arrays_call(GL_TRIANGLES, 12);
  const std::string triangle = arrays_call(GL_TRIANGLES, 3);
  EXPECT_THAT(draws(), ElementsAre(quads, triangle, quads, triangle, quads, triangle));
  EXPECT_THAT(array_sources, Each(testing::Ne(0U)));
  EXPECT_THAT(index_sources, IsEmpty());

  // What is drawn from client memory afterwards is read from there.
  array_sources.clear();
  index_sources.clear();
  // 100 vertices are 25 quads, or 150 indices. Both bindings must be back at 0 by now, or the
  // client addresses would be taken as offsets into the lists' buffers.
  block(GL_QUADS, 100);
  EXPECT_THAT(draws(), ElementsAre(elements_call(GL_TRIANGLES, 150)));
  EXPECT_THAT(array_sources, Each(0U));
  EXPECT_THAT(index_sources, ElementsAre(0U));

  // Small lists of one kind share those buffers, and the arrays that GLES reads.
  for (const GLuint list : {2, 3}) {
    glNewList(list, GL_COMPILE);
    block(GL_TRIANGLES, 3);
    glEndList();
    glCallList(list);
    glCallList(list);
  }
  EXPECT_EQ(count_calls("glBufferData"), 0);
  EXPECT_EQ(count_calls("glBufferSubData"), 2);
  glCallList(1);
  clear_gles_calls();
  for (const GLuint list : {2, 3, 2}) glCallList(list);
  EXPECT_EQ(count_calls("glVertexAttribPointer"), 0);  // list 1 ended with a triangle too
  // The triangle of list 1 holds vertices 0 to 2 of the shared buffer, list 2 holds 3 to 5 and
  // list 3 holds 6 to 8. Only the first vertex differs between the draws, so the array pointers
  // need not be sent again.
  EXPECT_THAT(draws(), ElementsAre(call::glDrawArrays(GL_TRIANGLES, 3, 3), call::glDrawArrays(GL_TRIANGLES, 6, 3),
                                   call::glDrawArrays(GL_TRIANGLES, 3, 3)));
}

TEST(draw_calls, lists_in_different_buffers_each_draw_from_their_own) {
  std::map<GLenum, GLuint> bound;
  gles_handlers().glBindBuffer = [&](GLenum target, GLuint buffer) { bound[target] = buffer; };
  std::map<GLuint, GLuint> array_buffer;  // of each attribute location
  gles_handlers().glVertexAttribPointer = [&](GLuint location, GLint, GLenum, GLboolean, GLsizei, const void*) {
    array_buffer[location] = bound[GL_ARRAY_BUFFER];
  };
  std::vector<GLuint> drawn_from;
  gles_handlers().glDrawArrays = [&](GLenum, GLint, GLsizei) { drawn_from.push_back(array_buffer[0]); };
  // The first fills most of the room that lists of its kind share, so the second has a buffer of its own.
  for (const auto& [list, vertices] : {std::pair{1U, 4000}, std::pair{2U, 300}}) {
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < vertices; ++i) {
      glColor3f(1, 0, 0);  // so that every attribute that the program reads is an array
      glVertex2i(i, 0);
    }
    glEnd();
    glEndList();
    glCallList(list);
  }
  drawn_from.clear();
  // Switching back and forth shows whether the pointers follow the list, and the repeated 2
  // whether they stay right when nothing changes. The draws made while the lists were compiled and
  // first called were cleared above.
  for (const GLuint list : {1, 2, 1, 2, 2}) glCallList(list);
  ASSERT_EQ(drawn_from.size(), 5U);
  EXPECT_NE(drawn_from[0], drawn_from[1]);
  EXPECT_THAT(drawn_from, ElementsAre(drawn_from[0], drawn_from[1], drawn_from[0], drawn_from[1], drawn_from[1]));
}

TEST_F(array_draws, nothing_is_allocated_once_warm) {
  const std::array<GLubyte, 8> indices{0, 1, 2, 3, 4, 5, 6, 7};
  glNewList(1, GL_COMPILE);
  glPushMatrix();
  glTranslatef(1, 0, 0);
  block(GL_QUAD_STRIP, 6);
  glDrawArrays(GL_QUADS, 0, 8);
  glPopMatrix();
  glEndList();
  const auto frame = [&] {
    glDrawArrays(GL_QUADS, 4, 400);
    glDrawElements(GL_QUADS, 8, GL_UNSIGNED_BYTE, indices.data());
    block(GL_QUADS, 400);
    block(GL_TRIANGLE_FAN, 7);
    glCallList(1);
    glFlush();
  };
  for (const GLuint batch : {0, 1}) {
    glHint(GL_BATCH_HINT_TARNO, batch);
    // These frames let storage grow to its working size and let the list, called once a frame,
    // settle. They run again for each batch setting, since only the frame after them is measured.
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(allocations_in(frame), 0) << "batch " << batch;
  }
}

TEST_F(array_draws, only_buffers_under_an_object_are_converted_once) {
  glBindVertexArray(1);
  glBindBuffer(GL_ARRAY_BUFFER, 1);
  glBufferData(GL_ARRAY_BUFFER, 6 * sizeof(vec4), positions.data(), GL_STATIC_DRAW);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(4, GL_INT, 0, nullptr);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  const auto* converted = static_cast<const vec4*>(sent_pointer);
  glDrawArrays(GL_TRIANGLES, 3, 3);
  // The integers in the buffer have to become floats for GLES. The second draw points 3 vertices
  // into the same converted array, so the buffer was not converted again.
  EXPECT_EQ(sent_pointer, converted + 3);

  std::array<GLint, 3> client{};
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glVertexPointer(1, GL_INT, 0, client.data());
  float first_x = 0;
  gles_handlers().glDrawArrays = [&](GLenum, GLint, GLsizei) { first_x = *static_cast<const float*>(sent_pointer); };
  // Client memory can change without any GL call, so its conversion must not be kept: the same
  // address has to give 5 and then 9.
  for (const GLint x : {5, 9}) {
    client[0] = x;
    glDrawArrays(GL_TRIANGLES, 0, 3);
    EXPECT_EQ(first_x, x);
  }
}

TEST_F(array_draws, bad_draws_get_their_error_and_draw_nothing) {
  // The buffer holds vertices 0 to 2, so index 3 is the first one outside it. The row with INT_MAX
  // twice checks that first plus count does not wrap round to a range that seems to fit.
  const std::array<GLushort, 3> indices{0, 1, 3};
  glBindBuffer(GL_ARRAY_BUFFER, 1);
  glBufferData(GL_ARRAY_BUFFER, 3 * sizeof(vec4), positions.data(), GL_STATIC_DRAW);
  glVertexPointer(4, GL_FLOAT, 0, nullptr);
  const std::vector<std::pair<GLenum, std::function<void()>>> cases{
      {GL_INVALID_VALUE, [] { glDrawArrays(GL_TRIANGLES, -1, 3); }},
      {GL_INVALID_VALUE, [] { glDrawArrays(GL_TRIANGLES, 0, -1); }},
      {GL_INVALID_ENUM, [] { glDrawArrays(GL_POLYGON + 1, 0, 3); }},
      {GL_INVALID_ENUM, [&] { glDrawElements(GL_TRIANGLES, 3, GL_SHORT, indices.data()); }},
      {GL_INVALID_OPERATION, [] { glDrawArrays(GL_TRIANGLES, 1, 3); }},
      {GL_INVALID_OPERATION, [] { glDrawArrays(GL_POINTS, INT_MAX, INT_MAX); }},
      {GL_INVALID_OPERATION, [&] { glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, indices.data()); }},
      {GL_INVALID_OPERATION, [] { glArrayElement(3); }},
      {GL_INVALID_VALUE, [] { glArrayElement(-1); }},
      {GL_INVALID_VALUE, [] { glVertexPointer(5, GL_FLOAT, 0, nullptr); }},
      {GL_INVALID_VALUE, [] { glNormalPointer(GL_FLOAT, -4, nullptr); }},
      {GL_INVALID_VALUE, [] { glColorPointer(GL_BGRA, GL_FLOAT, 0, nullptr); }},
      {GL_INVALID_VALUE, [] { glSecondaryColorPointer(4, GL_FLOAT, 0, nullptr); }},
      {GL_INVALID_ENUM, [] { glInterleavedArrays(GL_RGBA, 0, nullptr); }},
      {GL_INVALID_ENUM, [] { glMultiTexCoord2f(GL_TEXTURE8, 0, 0); }},
  };
  for (std::size_t row = 0; row < cases.size(); ++row) {
    cases[row].second();
    EXPECT_EQ(glGetError(), cases[row].first) << "row " << row;
  }
  EXPECT_THAT(draws(), IsEmpty());

  // An array that the draw has no use for may be as short as it likes.
  glEnableClientState(GL_NORMAL_ARRAY);
  // With this stride the third normal would start at byte 128 of a 48-byte buffer, yet the draw
  // must go through.
  glNormalPointer(GL_DOUBLE, 64, nullptr);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  EXPECT_EQ(draws().size(), 1U);
}

TEST(draw_calls, on_gles_1_1_the_missing_functions_are_reported_once) {
  // A child process gets the environment setting from its start and has reported nothing yet, so
  // the once-only messages can be counted in its output.
  const process_result child = run_in_child({"ZURUZ_ES=1"}, [] {
    const std::array<GLubyte, 4> texel{};
    glTexImage2D(GL_TEXTURE_RECTANGLE, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
    for (const GLenum cap : {GL_TEXTURE_RECTANGLE, GL_TEXTURE_GEN_S, GL_COLOR_SUM}) glEnable(cap);
    for (int i = 0; i < 2; ++i) {
      glBegin(GL_QUADS);
      glColor3f(1, 0, 0);
      glSecondaryColor3f(0, 1, 0);
      for (int k = 0; k < 8; ++k) glVertex2i(k, i);
      glEnd();
      glFlush();
    }
    // Of the three capabilities, only the rectangle texture leads to a glEnable in GLES, and it
    // arrives there as GL_TEXTURE_2D.
    EXPECT_THAT(gles_calls("glEnable"), Each(call::glEnable(GL_TEXTURE_2D)));
    EXPECT_EQ(count_calls("glDisable"), 2);
    EXPECT_EQ(count_calls("glDrawElements"), 2);
  });
  for (const std::string name : {"glVertexPointer", "glColorPointer", "glTexCoordPointer", "glColor4f"}) {
    EXPECT_EQ(count_occurrences(child.out, "ZURUZ: warning, gles_" + name + " is NULL\n"), 1) << name;
  }
}

TEST(draw_calls, unsupported_arrays_warn_once) {
  const process_result child = run_in_child({}, [] {
    for (int i = 0; i < 2; ++i) glIndexPointer(GL_INT, 0, nullptr);
    glEdgeFlagPointer(0, nullptr);
  });
  // The expected text is unbroken from the first warning to the next message, so the second
  // glIndexPointer must have printed nothing in between.
  EXPECT_THAT(child.out, HasSubstr("\nWarning, stubbed glIndexPointer\nWarning, stubbed glEdgeFlagPointer\nZURUZ"));
}

}  // namespace
}  // namespace tarno
