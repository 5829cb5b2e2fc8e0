#include "tests/fuzz/targets/site.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "host/registrations.h"
#include "platform/server/registry.h"
#include "tests/fuzz/targets/target.h"

// Null in a build without AddressSanitizer.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace korvel {
namespace {

// More than it takes to fill any list that has a bound, such as the open tabs.
constexpr int kMostGrowingLooks = 12;
// An even number, so that an event which toggles something is seen in the same state.
constexpr size_t kRoundsBetweenLooks = 2;

// A line for each component, with what passes and events write into it.
void Inventory(const TComponent& component, std::string& text) {
  text += component.name();
  if (const auto* control = component.As<TUniControl>()) text += " " + control->hint();
  if (const auto* captioned = component.As<CaptionedControl>()) text += " " + captioned->caption();
  text += '\n';
  for (const TComponent* owned : component.Components()) Inventory(*owned, text);
}

// Tells when a session has stopped growing. The heap shows what the inventory leaves out, but only in the
// steps in which texts and lists take more room.
class GrowthWatch {
 public:
  bool StillGrows(const TUniGUISession& session) {
    const size_t heap =
        __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : 0;
    std::string inventory;
    Inventory(session.application(), inventory);
    const bool grew = heap > heap_ || inventory.size() > inventory_size_;
    heap_ = heap;
    inventory_size_ = inventory.size();
    Require(!grew || ++growing_looks_ <= kMostGrowingLooks, "Repeated events make the session grow",
            inventory);
    return grew;
  }

 private:
  size_t heap_ = 0;
  size_t inventory_size_ = 0;
  int growing_looks_ = 0;
};

}  // namespace

Site::Site() {
  for (const char* folder : {"files/themes", "files/images"}) root.CopyFromSource(folder);
  Registrations() = {};
  RegisterApplication();
  server_module_ = Registrations().server_module();
  server_module_->UniGUIServerModuleBeforeInit();
  server_module_->UniGUIServerModuleCreate();
}

TUniClientInfoRec ClientOn(std::string_view device) {
  if (device == "phone") return {.Language = "fa", .Platforms = upMobile | upPhone | upAndroid};
  if (device == "tablet") return {.Language = "fa", .Platforms = upMobile | upTablet | upiPad | upiOS};
  return {.Language = "en_US"};
}

BrowserEvent ResizeEvent(Size screen) {
  return {.name = "resize",
          .params = {{"width", std::to_string(screen.width)}, {"height", std::to_string(screen.height)}}};
}

Tab::Tab(SessionRequest request, std::string cookies) : session_(std::move(request), *this) {
  session_.Start();
  BrowserEvent boot =
      ResizeEvent(session_.client_info().Platforms & upPhone ? Size{390, 844} : Size{1280, 800});
  boot.name = "boot";
  boot.cookies = std::move(cookies);
  Play({&boot, 1});
}

void Tab::Play(std::span<const BrowserEvent> events) {
  Drain([events, sent = size_t{0}]() mutable { return sent < events.size() ? &events[sent++] : nullptr; });
}

void Tab::PlayUntilSteady(std::span<const BrowserEvent> events) {
  if (events.empty()) return;
  Drain([this, events, sent = size_t{0}, watch = GrowthWatch()]() mutable -> const BrowserEvent* {
    if (sent % (events.size() * kRoundsBetweenLooks) == 0 && !watch.StillGrows(session_)) return nullptr;
    return &events[sent++ % events.size()];
  });
}

std::string Tab::CookieHeader() const {
  std::string header;
  for (const auto& [name, value] : cookies_) {
    if (!value.empty()) header += fmt::format("{}={}; ", name, value);
  }
  return header;
}

void Tab::Drain(std::function<const BrowserEvent*()> next_event) {
  next_event_ = std::move(next_event);
  try {
    while (!unwound_ && !session_.terminated()) {
      const BrowserEvent* event = next_event_();
      if (!event) return;
      Check(session_.HandleEvent(*event));
    }
  } catch (const SessionUnwind&) {
    // As at a time-out.
  }
}

BrowserEvent Tab::ReplyAndWait(Reply reply) {
  Check(reply);
  const BrowserEvent* event = unwound_ || session_.terminated() ? nullptr : next_event_();
  if (event) return *event;
  unwound_ = true;
  throw SessionUnwind();
}

void Tab::Check(const Reply& reply) {
  Require(nlohmann::json::accept(reply.json), "A reply is not JSON in UTF-8", reply.json);
  for (const std::string& cookie : reply.cookies) {
    Require(std::ranges::all_of(cookie, [](char c) { return c >= ' ' && c <= '~'; }),
            "A cookie could break out of its header", cookie);
    cookies_.Set(Before(cookie, "="), After(Before(cookie, ";"), "="));
  }
}

}  // namespace korvel
