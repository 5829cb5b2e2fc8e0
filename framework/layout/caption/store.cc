/*
 * Keeps up to three caption texts for a control in a component that the control owns and that is
 * found again by its fixed name. The first KeepCaption creates that component; forgetting and
 * reading use what is there and create nothing. The hint is asked in one place, where its own key
 * wins over the kept text.
 */
#include "framework/layout/caption/store.h"

#include <array>

#include "framework/layout/measures.h"

namespace korvel {
namespace {

constexpr std::string_view kStoreName = "zkCaptionStore";

// A component of the control's own, which the browser never sees and the passes' walks never meet.
class CaptionStore : public TComponent {
 public:
  // Indexed by the value of Kept, so another enumerator needs a longer array.
  std::array<std::optional<std::string>, 3> texts;
};

CaptionStore* StoreOf(const TUniControl& control) { return control.Find<CaptionStore>(kStoreName); }

size_t IndexOf(Kept what) { return static_cast<size_t>(what); }

}  // namespace

void KeepCaption(TUniControl& control, Kept what, std::string_view html) {
  CaptionStore* store = StoreOf(control);
  if (!store) store = &control.Own<CaptionStore>(kStoreName);
  store->texts[IndexOf(what)] = std::string(html);
}

void ForgetCaption(TUniControl& control, Kept what) {
  if (CaptionStore* store = StoreOf(control)) store->texts[IndexOf(what)].reset();
}

std::optional<std::string> KeptCaption(const TUniControl& control, Kept what) {
  const CaptionStore* store = StoreOf(control);
  return store ? store->texts[IndexOf(what)] : std::nullopt;
}

std::string StoredTextBesideIcon(const TUniControl& control) {
  if (HasKey(kCaptionKey, control.hint())) return zk_GetCmdValue(kCaptionKey, control.hint());
  return KeptCaption(control, Kept::kTextBesideIcon).value_or("");
}

}  // namespace korvel
