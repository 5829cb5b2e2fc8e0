#include "platform/ui/property_writer.h"

#include <fmt/core.h>

#include <utility>

#include "platform/ui/component.h"

namespace korvel {
namespace {

uint64_t Fingerprint(std::string_view text) { return text.empty() ? 0 : std::hash<std::string_view>()(text); }

}  // namespace

bool PropertyWriter::Differs(uint64_t fingerprint) {
  // Room for any widget's properties; the page gives back what is left.
  constexpr size_t kFirstCapacity = 48;
  if (sent_.empty()) sent_.reserve(kFirstCapacity);
  if (slot_ == sent_.size()) sent_.push_back(0);
  return std::exchange(sent_[slot_++], fingerprint) != fingerprint;
}

void PropertyWriter::Text(std::string_view key, std::string_view text) {
  if (Differs(Fingerprint(text))) out_.Text(key, text);
}

void PropertyWriter::Number(std::string_view key, int number) {
  if (Differs(number)) out_.Number(key, number);
}

void PropertyWriter::Flag(std::string_view key, bool flag) {
  if (Differs(flag)) out_.Flag(key, flag);
}

void PropertyWriter::Reference(std::string_view key, const TComponent* component) {
  Number(key, component ? component->id() : 0);
}

void PropertyWriter::Box(std::string_view key, const Rect& box) {
  const int sides[] = {box.left, box.top, box.width, box.height};
  const std::string_view bytes(reinterpret_cast<const char*>(sides), sizeof sides);
  if (Differs(Fingerprint(bytes)))
    out_.Member(key, fmt::format("[{},{},{},{}]", box.left, box.top, box.width, box.height));
}

void PropertyWriter::Color(std::string_view key, TColor color) {
  // Above any plain colour, so that none of them can pass for another or for the empty text.
  constexpr uint64_t kPlain = uint64_t{1} << 32;
  if (Differs(color > clWhite ? 0 : kPlain | color)) out_.Text(key, CssColor(color));
}

void PropertyWriter::Json(std::string_view key, std::string_view json) {
  if (Differs(Fingerprint(json))) out_.Member(key, json.empty() ? "null" : json);
}

void PropertyWriter::RevisedText(std::string_view key, std::string_view text, uint32_t revision) {
  if (Differs(revision)) out_.Text(key, text);
}

}  // namespace korvel
