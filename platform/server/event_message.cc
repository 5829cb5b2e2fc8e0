#include "platform/server/event_message.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace korvel {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kPageEvents[] = {"boot", "resize", "close", "ping", "continue"};

bool TakeText(Json& message, std::string_view key, std::string& text) {
  const auto member = message.find(key);
  if (member == message.end() || !member->is_string()) return false;
  text = std::move(member->get_ref<std::string&>());
  return true;
}

// An optional object of texts and numbers.
bool TakeStrings(Json& message, std::string_view key, TUniStrings& strings) {
  const auto member = message.find(key);
  if (member == message.end()) return true;
  if (!member->is_object()) return false;
  for (auto& [name, value] : member->get_ref<Json::object_t&>()) {
    if (!value.is_string() && !value.is_number()) return false;
    strings.Add(name, value.is_string() ? std::move(value.get_ref<std::string&>()) : value.dump());
  }
  return true;
}

}  // namespace

std::optional<EventMessage> ParseEventMessage(std::string_view body) {
  Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  EventMessage message;
  BrowserEvent& event = message.event;
  const bool well_formed = json.is_object() && TakeText(json, "session", message.session) &&
                           TakeText(json, "target", event.target) && TakeText(json, "event", event.name) &&
                           TakeStrings(json, "params", event.params) &&
                           TakeStrings(json, "values", event.values);
  if (!well_formed || event.name.empty()) return std::nullopt;
  if (event.target.empty() && std::ranges::count(kPageEvents, event.name) == 0) return std::nullopt;

  const auto seq = json.find("seq");
  if (seq != json.end() && seq->is_number_unsigned()) message.seq = seq->get<uint64_t>();
  if (message.seq == 0 && !message.IsPageEvent("close")) return std::nullopt;
  return message;
}

}  // namespace korvel
