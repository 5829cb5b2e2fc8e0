#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/ui/geometry.h"
#include "platform/ui/json.h"

namespace korvel {

class TComponent;

// Takes all of a component's properties, always in the same order, and writes those that differ from what
// the browser has. It keeps a fingerprint for each, so a value that changes and changes back is not sent.
// The browser starts with every property empty, zero or false.
class PropertyWriter {
 public:
  PropertyWriter(std::vector<uint64_t>& sent, JsonList& out) : sent_(sent), out_(out) {}

  void Text(std::string_view key, std::string_view text);
  void Number(std::string_view key, int number);
  void Flag(std::string_view key, bool flag);
  void Reference(std::string_view key, const TComponent* component);
  // As [left,top,width,height]. Like a colour, it is compared as it stands, and written out only when sent.
  void Box(std::string_view key, const Rect& box);
  // Empty for a colour that is not plain.
  void Color(std::string_view key, TColor color);
  // Empty text stands for null.
  void Json(std::string_view key, std::string_view json);
  // For a text that the browser changes too: it is sent only when `revision` has moved.
  void RevisedText(std::string_view key, std::string_view text, uint32_t revision);

 private:
  bool Differs(uint64_t fingerprint);

  std::vector<uint64_t>& sent_;
  JsonList& out_;
  size_t slot_ = 0;
};

}  // namespace korvel
