/*
 * Keeps a session's components in a tree of owners and reports their changes to the page. A
 * component enters the tree through Insert or Adopt, registers with its page by Touch whenever it
 * changes, and leaves through Free, which hands its memory to the page instead of deleting it.
 * Handles share one link cell per component, which is nulled on Free, so they notice the end
 * before the memory goes.
 */
#include "platform/ui/component.h"

#include <fmt/core.h>

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "platform/base/error.h"
#include "platform/base/type_name.h"
#include "platform/ui/page.h"
#include "platform/ui/property_writer.h"

namespace korvel {

// A page must be current here, as the result is dereferenced unchecked.
TComponent::TComponent() : page_(*Page::Current()), id_(page_.NextId()) { Touch(); }

TComponent::~TComponent() {
  if (link_) *link_ = nullptr;
  if (touched_) page_.Forget(*this);
}

// The view points into this thread's own cache, whose entries stay put as it grows, so it must not
// outlive the thread.
std::string_view TComponent::ClassName() const {
  thread_local std::unordered_map<const std::type_info*, std::string> names;
  std::string& name = names[&typeid(*this)];
  if (name.empty()) name = TypeName(typeid(*this));
  return name;
}

void TComponent::set_name(std::string_view name) {
  // Without an owner there is nothing to compare with; Own names a component at that stage, and
  // Insert settles clashes later.
  const TComponent* namesake = owner_ ? owner_->FindComponent(name) : nullptr;
  if (namesake && namesake != this)
    throw EComponentError(fmt::format("A component named {} already exists", name));
  Change(name_, name);
}

std::vector<TComponent*> TComponent::Components() const {
  std::vector<TComponent*> list;
  list.reserve(components_.size());
  for (const auto& component : components_) list.push_back(component.get());
  return list;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const auto& component : components_) {
    if (component->name_.size() == name.size() && EqualsIgnoreCase(component->name_, name))
      return component.get();
  }
  return nullptr;
}

TComponent& TComponent::Insert(std::unique_ptr<TComponent> component) {
  // Suffixes go on the original name: with "Grid" and "Grid_1" taken, a new "Grid" becomes
  // "Grid_2", not "Grid_1_1".
  const std::string stem = component->name_;
  for (int copy = 1; FindComponent(component->name_); ++copy)
    component->name_ = fmt::format("{}_{}", stem, copy);
  component->owner_ = this;
  return *components_.emplace_back(std::move(component));
}

TComponent& TComponent::Adopt(std::unique_ptr<TComponent> component) {
  TComponent& adopted = Insert(std::move(component));
  try {
    adopted.Created();
  } catch (const std::exception&) {
    adopted.Free();
    throw;
  }
  return adopted;
}

void TComponent::Free() {
  // A control also frees its children, so the owner's walk below can reach a component that is
  // already freed.
  if (freed_) return;
  freed_ = true;
  Destroying();
  // Youngest first, as later components lean on earlier ones.
  const std::vector<TComponent*> owned = Components();
  std::for_each(owned.rbegin(), owned.rend(), [](TComponent* component) { component->Free(); });
  if (link_) *link_ = nullptr;
  if (!owner_) return;

  auto& siblings = owner_->components_;
  // Looked up only now, as the destroy handlers may have changed the list.
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<TComponent>::get);
  page_.Bury(std::move(*place));
  siblings.erase(place);
}

std::string TComponent::JSName() const { return fmt::format("O{}", id_); }

std::string TComponent::PathSegment() const { return name_.empty() ? fmt::format("#{}", id_) : name_; }

std::string TComponent::Path() const {
  // The root is left out, so a path is resolved by calling FindByPath on the root.
  return owner_ && owner_->owner_ ? owner_->Path() + "." + PathSegment() : PathSegment();
}

TComponent* TComponent::FindByPath(std::string_view path) {
  TComponent* found = this;
  for (const std::string_view segment : Split(path, '.')) {
    const auto& owned = found->components_;
    const auto match = std::ranges::find_if(owned, [&](const auto& component) {
      // Unlike FindComponent, this heeds letter case, and a "#12" segment matches only a component
      // without a name.
      return component->name_.empty() ? component->PathSegment() == segment : component->name_ == segment;
    });
    if (match == owned.end()) return nullptr;
    found = match->get();
  }
  return found;
}

void TComponent::Describe(PropertyWriter& out) const {
  out.Text("widget", Widget());
  out.Text("name", name_);
  out.Reference("owner", owner_ && owner_->owner_ ? owner_ : nullptr);
}

void TComponent::Touch() {
  if (touched_) return;
  touched_ = true;
  page_.Touched(*this);
}

std::shared_ptr<TComponent* const> TComponent::Link() {
  // No new link after Free, or a fresh handle would bring the component back to life.
  if (freed_) return nullptr;
  if (!link_) link_ = std::make_shared<TComponent*>(this);
  return link_;
}

}  // namespace korvel
