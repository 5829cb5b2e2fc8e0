/*
 * Builds JSON by appending to one string, which gets its brackets only at the end.
 */
#include "platform/ui/json.h"

#include "platform/base/escape.h"

namespace korvel {

std::string JsonString(std::string_view text) {
  std::string json;
  AppendJsonString(json, text);
  return json;
}

JsonList& JsonList::Add(std::string_view json) {
  if (!text_.empty()) text_ += ',';
  // Copied as it is, so it must already be complete JSON; plain text has to go through JsonString
  // or Text.
  text_ += json;
  return *this;
}

JsonList& JsonList::Member(std::string_view key, std::string_view json) {
  StartMember(key);
  text_ += json;
  return *this;
}

JsonList& JsonList::Text(std::string_view key, std::string_view text) {
  StartMember(key);
  AppendJsonString(text_, text);
  return *this;
}

void JsonList::StartMember(std::string_view key) {
  // Holds the usual object, which would else be moved several times as it grows.
  constexpr size_t kFirstCapacity = 400;
  // Only the first member finds the text empty; later ones need the comma. The caller must append
  // the value right after the colon.
  text_.empty() ? text_.reserve(kFirstCapacity) : text_.push_back(',');
  AppendJsonString(text_, key);
  text_ += ':';
}

// Leaves text_ as it was, so the list can still grow afterwards. An empty list gives "{}" or "[]".
std::string JsonList::Enclosed(char opening, char closing) const {
  std::string json;
  json.reserve(text_.size() + 2);
  json.append(1, opening).append(text_).push_back(closing);
  return json;
}

}  // namespace korvel
