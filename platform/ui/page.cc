#include "platform/ui/page.h"

#include <utility>

#include "platform/ui/property_writer.h"

namespace korvel {
namespace {

thread_local Page* current_page = nullptr;

}  // namespace

Page::Scope::Scope(Page& page) : outer_(std::exchange(current_page, &page)) {}

Page::Scope::~Scope() { current_page = outer_; }

Page* Page::Current() { return current_page; }

Page::Page() {
  const Scope scope(*this);
  application_ = std::make_unique<TUniGUIApplication>();
}

Page::~Page() { touched_.clear(); }

void Page::AddJS(std::string_view script) { Command("script", JsonString(script)); }

void Page::AddUrgentJS(std::string_view script) { Command("urgentScript", JsonString(script)); }

void Page::ShowMessage(std::string_view text) { Command("message", JsonString(text)); }

void Page::Command(std::string_view name, std::string_view argument) {
  commands_.Add(JsonList().Add(JsonString(name)).Add(argument).AsArray());
}

void Page::Post(std::function<void()> action) { posted_.push_back(std::move(action)); }

void Page::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

void Page::RunPosted() {
  while (!posted_.empty()) {
    for (const std::function<void()>& action : std::exchange(posted_, {})) Guard(action);
  }
}

void Page::Bury(std::unique_ptr<TComponent> component) {
  const bool known_to_browser = !component->sent_.empty();
  if (known_to_browser) removed_.Add(std::to_string(component->id()));
  graveyard_.push_back(std::move(component));
}

void Page::DeleteFreedComponents(int kept_up_to) {
  std::erase_if(graveyard_, [kept_up_to](const auto& component) { return component->id() > kept_up_to; });
}

JsonList Page::TakeChanges() {
  JsonList changes;
  for (TComponent* component : std::exchange(touched_, {})) {
    component->touched_ = false;
    if (component->freed() || component->Widget().empty()) continue;
    JsonList properties;
    PropertyWriter writer(component->sent_, properties);
    component->Describe(writer);
    component->sent_.shrink_to_fit();
    if (!properties.empty()) changes.Add(properties.Number("id", component->id()).AsObject());
  }
  return changes;
}

std::string Page::TakeReply() {
  JsonList reply;
  const auto add = [&reply](std::string_view key, const JsonList& list) {
    if (!list.empty()) reply.Member(key, list.AsArray());
  };
  add("changes", TakeChanges());
  add("removed", std::exchange(removed_, {}));
  add("commands", std::exchange(commands_, {}));
  return reply.AsObject();
}

}  // namespace korvel
