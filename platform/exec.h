// exec.library: libraries, their interfaces, and message ports. The platform's names are those of AmigaOS.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace tarno {

// One optional argument of a call. A list of them ends with TAG_DONE.
struct TagItem {
  std::uint32_t ti_Tag;
  std::uintptr_t ti_Data;
};

inline constexpr std::uint32_t TAG_DONE = 0;

inline std::uintptr_t tag_pointer(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

// The value of `tag` in a list, which may be null.
std::uintptr_t tag_value(const TagItem* tags, std::uint32_t tag, std::uintptr_t fallback = 0);

template <class T>
T* tag_pointer_value(const TagItem* tags, std::uint32_t tag) {
  return reinterpret_cast<T*>(tag_value(tags, tag));
}

// The head of every interface. Its function slots follow.
struct Interface {
  std::uint32_t version = 1;
  std::uint32_t use_count = 0;
};

struct Library {
  std::uint32_t version = 1;
  std::uint32_t open_count = 0;
  Interface* main_interface = nullptr;
};

struct Message {
  bool awaits_reply = false;  // the sender must leave it alone until then
};

struct MsgPort {
  std::deque<Message*> messages;
  std::function<void()> poll;  // there is one task only, so the sender gets its turn when the port is read
};

struct ExecIFace {
  // Null unless the library is there in at least that version.
  Library* (*OpenLibrary)(const char* name, std::uint32_t version);
  void (*CloseLibrary)(Library* library);
  Interface* (*GetInterface)(Library* library, const char* name, std::uint32_t version, const TagItem* tags);
  void (*DropInterface)(Interface* interface);
  void (*PutMsg)(MsgPort* port, Message* message);
  // The oldest message, or null at once.
  Message* (*GetMsg)(MsgPort* port);
  void (*ReplyMsg)(Message* message);
};

extern "C" const ExecIFace* const IExec;

}  // namespace tarno
