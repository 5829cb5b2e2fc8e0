#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/text.h"

namespace korvel {

// Named values in the order in which they came. Names compare without regard to letter case.
class TUniStrings {
 public:
  using Entry = std::pair<std::string, std::string>;

  TUniStrings() = default;
  TUniStrings(std::initializer_list<Entry> entries) : entries_(entries) {}

  // The first value of that name; empty when there is none.
  std::string_view Value(std::string_view name) const {
    for (const auto& [key, value] : entries_) {
      if (EqualsIgnoreCase(key, name)) return value;
    }
    return "";
  }

  void Add(std::string name, std::string value) { entries_.emplace_back(std::move(name), std::move(value)); }

  // Replaces the value of that name or adds it. False when it was already so.
  bool Set(std::string_view name, std::string_view value) {
    for (auto& [key, old] : entries_) {
      if (EqualsIgnoreCase(key, name)) return old != value && (old = value, true);
    }
    entries_.emplace_back(name, value);
    return true;
  }

  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace korvel
