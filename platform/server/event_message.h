#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/server/session.h"

namespace korvel {

// The body of POST _event.
struct EventMessage {
  std::string session;
  uint64_t seq = 0;
  BrowserEvent event;

  bool IsPageEvent(std::string_view name) const { return event.target.empty() && event.name == name; }
};

// Nothing for a malformed message. Any bytes will do.
std::optional<EventMessage> ParseEventMessage(std::string_view body);

}  // namespace korvel
