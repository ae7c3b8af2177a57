/*
 * Provides the exec calls behind IExec as a constant table of plain functions. Opening a library
 * and getting its interface only look up existing objects and count their users; the matching
 * close and drop calls lower the counts and free nothing. Messages pass through a port by pointer,
 * first in, first out.
 */
#include "platform/exec.h"

#include <string_view>

#include "platform/ogles2.h"

namespace tarno {
namespace {

Library* open_library(const char* name, std::uint32_t version) {
  Library* library = std::string_view(name) == ogles2_library_name ? load_ogles2_library() : nullptr;
  if (library == nullptr || library->version < version) return nullptr;
  ++library->open_count;
  return library;
}

void close_library(Library* library) {
  if (library != nullptr) --library->open_count;
}

// The version must match exactly, whereas open_library accepts a newer one.
Interface* get_interface(Library* library, const char* name, std::uint32_t version, const TagItem* /*tags*/) {
  Interface* interface = library != nullptr && std::string_view(name) == "main" ? library->main_interface : nullptr;
  if (interface == nullptr || interface->version != version) return nullptr;
  ++interface->use_count;
  return interface;
}

void drop_interface(Interface* interface) {
  if (interface != nullptr) --interface->use_count;
}

// The queue keeps only the pointer, so the message must outlive its stay there.
void put_message(MsgPort* port, Message* message) {
  message->awaits_reply = true;
  port->messages.push_back(message);
}

Message* get_message(MsgPort* port) {
  // Polling comes before the empty test, so a message that the sender puts now is returned by this
  // same call.
  if (port->poll) port->poll();
  if (port->messages.empty()) return nullptr;
  Message* message = port->messages.front();
  port->messages.pop_front();
  return message;
}

void reply_message(Message* message) { message->awaits_reply = false; }

// Filled by position, so the order must follow the members of ExecIFace.
constexpr ExecIFace exec{open_library, close_library, get_interface, drop_interface,
                         put_message,  get_message,   reply_message};

}  // namespace

constinit const ExecIFace* const IExec = &exec;

// The first match wins.
std::uintptr_t tag_value(const TagItem* tags, std::uint32_t tag, std::uintptr_t fallback) {
  for (; tags != nullptr && tags->ti_Tag != TAG_DONE; ++tags) {
    if (tags->ti_Tag == tag) return tags->ti_Data;
  }
  return fallback;
}

}  // namespace tarno
