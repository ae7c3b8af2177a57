// Display lists that GLES keeps: how much of GLES they hold as lists come and go, and what GLES reads at each draw.
#include <cstdlib>
#include <map>

#include "context_state.h"
#include "tests/support/recording_gles.h"
#include "tests/support/test_main.h"

namespace tarno {
namespace {

using testing::IsEmpty;

// The buffers and arrays of GLES as the layer leaves them. At each draw it reads every enabled array, as a driver that
// copies arrays ahead of the draw does, so that the sanitizers see client memory that has gone; and it keeps the
// positions that the draw reads from buffers. An enabled array left naming a buffer that is deleted is a fault: GLES
// then takes its offset for an address.
struct gles_model {
  struct attribute_array {
    bool enabled = false;
    GLuint buffer = 0;
    const std::byte* pointer = nullptr;
    std::size_t element = 0;
    std::size_t stride = 0;
  };

  std::map<GLuint, std::vector<std::byte>> buffers{};
  std::map<GLenum, GLuint> bound{};
  std::array<attribute_array, vertex_attrib_capacity> arrays{};
  std::vector<std::string> faults{};
  std::vector<vec4> positions{};  // that the draws read from buffers, in order

  std::size_t buffer_bytes() const {
    std::size_t total = 0;
    for (const auto& [name, bytes] : buffers) total += bytes.size();
    return total;
  }

  const std::byte* address(const attribute_array& array, std::size_t vertex) {
    const std::size_t offset = vertex * array.stride;
    if (array.buffer == 0) return array.pointer + offset;
    const std::vector<std::byte>& data = buffers.at(array.buffer);
    const std::size_t start = reinterpret_cast<std::uintptr_t>(array.pointer) + offset;
    if (start + array.element > data.size()) {
      faults.push_back("a draw reads past the end of buffer " + std::to_string(array.buffer));
      return nullptr;
    }
    return data.data() + start;
  }

  void read(std::size_t vertex) {
    for (std::size_t location = 0; location < arrays.size(); ++location) {
      const attribute_array& array = arrays[location];
      if (!array.enabled) continue;
      const std::byte* data = address(array, vertex);
      if (data == nullptr) continue;
      std::array<std::byte, sizeof(vec4)> copy{};
      std::memcpy(copy.data(), data, std::min(array.element, copy.size()));
      if (location == 0 && array.buffer != 0) positions.push_back(std::bit_cast<vec4>(copy));
    }
  }
};

gles_model* model = nullptr;

std::vector<std::byte>& target_data(GLenum target) { return model->buffers[model->bound[target]]; }

gles_model& install_gles_model() {
  delete std::exchange(model, new gles_model);
  gles_handler_table& on = gles_handlers();
  on.glGenBuffers = [generate = on.glGenBuffers](GLsizei count, GLuint* names) {
    generate(count, names);
    for (GLsizei i = 0; i < count; ++i) model->buffers[names[i]];
  };
  on.glBindBuffer = [](GLenum target, GLuint buffer) { model->bound[target] = buffer; };
  on.glBufferData = [](GLenum target, GLsizeiptr size, const void*, GLenum) {
    target_data(target).assign(static_cast<std::size_t>(size), std::byte{});
  };
  on.glBufferSubData = [](GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
    std::vector<std::byte>& bytes = target_data(target);
    if (offset < 0 || size < 0 || static_cast<std::size_t>(offset + size) > bytes.size()) {
      return model->faults.push_back("a fill past the end of a buffer");
    }
    std::memcpy(bytes.data() + offset, data, static_cast<std::size_t>(size));
  };
  on.glDeleteBuffers = [](GLsizei count, const GLuint* names) {
    for (GLsizei i = 0; i < count; ++i) {
      model->buffers.erase(names[i]);
      for (auto& [target, buffer] : model->bound) {
        if (buffer == names[i]) buffer = 0;
      }
      for (gles_model::attribute_array& array : model->arrays) {
        if (array.buffer != names[i]) continue;
        if (array.enabled) model->faults.push_back("an enabled array names deleted buffer " + std::to_string(names[i]));
        array.buffer = 0;
      }
    }
  };
  on.glEnableVertexAttribArray = [](GLuint location) { model->arrays.at(location).enabled = true; };
  on.glDisableVertexAttribArray = [](GLuint location) { model->arrays.at(location).enabled = false; };
  on.glVertexAttribPointer = [](GLuint location, GLint size, GLenum type, GLboolean, GLsizei stride,
                                const void* pointer) {
    const std::size_t element = size * (type == GL_FLOAT ? sizeof(GLfloat) : type == GL_UNSIGNED_BYTE ? 1 : 2);
    gles_model::attribute_array& array = model->arrays.at(location);
    array = {array.enabled, model->bound[GL_ARRAY_BUFFER], static_cast<const std::byte*>(pointer), element,
             stride != 0 ? static_cast<std::size_t>(stride) : element};
  };
  on.glDrawArrays = [](GLenum, GLint first, GLsizei count) {
    for (GLint vertex = first; vertex < first + count; ++vertex) model->read(vertex);
  };
  on.glDrawElements = [](GLenum, GLsizei count, GLenum, const void* indices) {
    const auto* shorts = static_cast<const GLushort*>(indices);
    if (model->bound[GL_ELEMENT_ARRAY_BUFFER] != 0) {
      const std::vector<std::byte>& data = target_data(GL_ELEMENT_ARRAY_BUFFER);
      const auto offset = reinterpret_cast<std::uintptr_t>(indices);
      if (offset + count * sizeof(GLushort) > data.size()) return model->faults.push_back("indices past the end");
      shorts = reinterpret_cast<const GLushort*>(data.data() + offset);
    }
    for (GLsizei i = 0; i < count; ++i) model->read(shorts[i]);
  };
  return *model;
}

// A list of quads of one colour a vertex, in a row from `x`.
void define_list(GLuint list, int quads, float x = 0) {
  glNewList(list, GL_COMPILE);
  glBegin(GL_QUADS);
  for (int i = 0; i < quads; ++i) {
    const float left = x + static_cast<float>(i);
    glColor3f(1, 0, 0);
    glVertex2f(left, 0);
    glVertex2f(left + 1, 0);
    glVertex2f(left + 1, 1);
    glVertex2f(left, 1);
  }
  glEnd();
  glEndList();
}

// The bytes that a list of quads keeps on GLES: positions and colours. One quad is kept as a fan of its corners, more
// as the triangles that are drawn, six corners a quad; beyond 4,096 of those, as its corners and the 16-bit indices of
// the triangles, in steps of 16 bytes.
std::size_t kept_bytes(int quads) {
  const auto count = static_cast<std::size_t>(quads);
  if (6 * count > 4096) return 2 * sizeof(vec4) * 4 * count + (6 * count * sizeof(GLushort) + 15) / 16 * 16;
  return 2 * sizeof(vec4) * (quads == 1 ? 4 : 6 * count);
}

// What GLES may hold beside twice the live lists: a chunk that is being filled, for vertices and for indices.
constexpr std::size_t open_chunks = 4096 * 2 * sizeof(vec4) + (64 << 10);

std::vector<vec4> drawn_by(GLuint list) {
  model->positions.clear();
  glCallList(list);
  return model->positions;
}

TEST(kept_lists, gles_holds_at_most_twice_what_the_lists_that_live_keep) {
  struct pattern {
    const char* name;
    int lists;
    int kept_one_in;
    int quads;
  };
  for (const auto& [name, lists, kept_one_in, quads] :
       {pattern{"one in a thousand", 100000, 1000, 1}, pattern{"every other one", 20000, 2, 1},
        pattern{"one in three, of eight quads", 6000, 3, 8}, pattern{"all but the last, of eight quads", 3000, 3000, 8},
        pattern{"one in three, of 700 quads drawn through indices", 60, 3, 700}}) {
    SCOPED_TRACE(name);
    restart_layer();
    gles_model& gles = install_gles_model();
    std::map<GLuint, std::vector<vec4>> survivors;  // and what they drew
    for (GLuint list = 1; list <= static_cast<GLuint>(lists); ++list) {
      define_list(list, quads, static_cast<float>(list % 7));
      glCallList(list);
      if (list % kept_one_in == 0) {
        survivors[list] = drawn_by(list);
      } else {
        glCallList(list);
        glDeleteLists(list, 1);
      }
      if (list % 1000 == 0) clear_gles_calls();
    }
    const std::size_t live = survivors.size() * kept_bytes(quads);
    EXPECT_LE(gles.buffer_bytes(), 2 * live + open_chunks) << gles.buffers.size() << " buffers for " << live;
    // Those that were moved draw what they drew, from GLES.
    for (const auto& [list, positions] : survivors) {
      ASSERT_EQ(drawn_by(list), positions) << "list " << list;
      ASSERT_FALSE(positions.empty());
    }
    EXPECT_THAT(gles.faults, IsEmpty());
  }
}

void immediate_quad() {
  glBegin(GL_QUADS);
  glVertex2f(0, 0);
  glVertex2f(1, 0);
  glVertex2f(1, 1);
  glVertex2f(0, 1);
  glEnd();
  glFlush();
}

// A buffer goes when the last list in it goes, or when its lists are moved out. The arrays that named it are switched
// off first, and the current values that they stood for are sent again.
TEST(kept_lists, no_enabled_array_names_a_buffer_as_it_goes) {
  struct way {
    const char* name;
    void (*make_it_go)();
  };
  const auto large_list = [] {
    define_list(1, 1500);
    glCallList(1);
    glCallList(1);
  };
  for (const auto& [name, make_it_go] :
       {way{"deleting a large list", [] { glDeleteLists(1, 1); }}, way{"defining it again", [] { define_list(1, 1); }},
        way{"moving what lives out of a chunk", [] {
              for (GLuint list = 2; list <= 1100; ++list) {  // more than a chunk holds
                define_list(list, 1);
                glCallList(list);
                glCallList(list);
              }
              glCallList(2);
              glDeleteLists(3, 1098);  // list 2 is all that the first chunk still holds
            }}}) {
    SCOPED_TRACE(name);
    restart_layer();
    gles_model& gles = install_gles_model();
    glColor3f(1, 0, 0);  // sent as a value now, and the lists leave it current
    immediate_quad();
    large_list();
    make_it_go();
    ASSERT_THAT(gles_calls("glDeleteBuffers"), testing::Not(IsEmpty()));
    clear_gles_calls();
    immediate_quad();
    EXPECT_THAT(gles_calls("glVertexAttrib4fv"), testing::Contains(testing::StartsWith("glVertexAttrib4fv(1,")));
    EXPECT_THAT(gles.faults, IsEmpty());
  }
}

// A count of calls that went on would come round to the second call again, past 2^32 calls. That takes minutes, so the
// test runs only when TARNO_LONG_TESTS is set.
TEST(kept_lists, a_list_is_handed_to_gles_once_however_often_it_is_called) {
  if (std::getenv("TARNO_LONG_TESTS") == nullptr) GTEST_SKIP() << "set TARNO_LONG_TESTS to run it";
  const long long calls = std::getenv("TARNO_LONG_TESTS_CALLS") != nullptr
                              ? std::atoll(std::getenv("TARNO_LONG_TESTS_CALLS"))
                              : (1LL << 32) + 2;
  // With programs that never link nothing is drawn, so that the calls leave no record.
  gles_handlers().glGetProgramiv = [](GLuint, GLenum pname, GLint* value) {
    *value = pname == GL_LINK_STATUS ? GL_FALSE : 0;
  };
  define_list(1, 1);
  std::vector<GLubyte> names(1 << 20, 0);
  glListBase(1);
  for (long long done = 0; done < calls; done += static_cast<long long>(names.size())) {
    const auto now = static_cast<GLsizei>(std::min<long long>(calls - done, static_cast<long long>(names.size())));
    glCallLists(now, GL_UNSIGNED_BYTE, names.data());
    if (done == 0) {
      EXPECT_EQ(count_calls("glBufferSubData"), 2);
    }
  }
  EXPECT_EQ(count_calls("glBufferSubData"), 2);  // positions and colours, once
}

}  // namespace
}  // namespace tarno
