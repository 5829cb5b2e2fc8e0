// Just enough JSON writing for the replies, which are built too often to go through a document tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvel {

std::string JsonString(std::string_view text);

// The members of an object, or the elements of an array, with their commas.
class JsonList {
 public:
  JsonList& Add(std::string_view json);
  JsonList& Member(std::string_view key, std::string_view json);
  JsonList& Text(std::string_view key, std::string_view text);
  JsonList& Number(std::string_view key, int64_t number) { return Member(key, std::to_string(number)); }
  JsonList& Flag(std::string_view key, bool flag) { return Member(key, flag ? "true" : "false"); }

  bool empty() const { return text_.empty(); }
  std::string AsObject() const { return Enclosed('{', '}'); }
  std::string AsArray() const { return Enclosed('[', ']'); }

 private:
  void StartMember(std::string_view key);
  std::string Enclosed(char opening, char closing) const;

  std::string text_;
};

}  // namespace korvel
