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
  text_ += json;
  return *this;
}

JsonList& JsonList::Member(std::string_view key, std::string_view json) {
  if (!text_.empty()) text_ += ',';
  AppendJsonString(text_, key);
  text_.append(1, ':').append(json);
  return *this;
}

}  // namespace korvel
