#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/class_memo.h"
#include "platform/ui/handle.h"
#include "platform/ui/strings.h"

namespace korvel {

class Page;
class PropertyWriter;

using TNotifyEvent = std::function<void(TComponent& Sender)>;

// Anything that a session holds by name. A component belongs to the page that was current when it was
// made, and to one owner, which keeps it in creation order.
class TComponent {
 public:
  TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  virtual ~TComponent();

  // The C++ class's own name, such as "TUniLabel".
  std::string_view ClassName() const;

  template <typename T>
  T* As() {
    return const_cast<T*>(std::as_const(*this).As<T>());
  }
  template <typename T>
  const T* As() const {
    if (!Is<T>()) return nullptr;
    if constexpr (std::is_base_of_v<TComponent, T>) {
      return static_cast<const T*>(this);
    } else {
      return dynamic_cast<const T*>(this);
    }
  }
  template <typename T>
  bool Is() const {
    static constinit ClassMemo memo;
    return memo.Answer(typeid(*this), [this] { return dynamic_cast<const T*>(this) != nullptr; });
  }

  const std::string& name() const { return name_; }
  // Throws EComponentError when the owner has another component of that name.
  void set_name(std::string_view name);

  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }

  TComponent* owner() const { return owner_; }

  // A copy, in creation order, so that a walk may create and free components.
  std::vector<TComponent*> Components() const;
  size_t ComponentCount() const { return components_.size(); }

  // Among the components owned directly, without regard to letter case. The empty name finds nothing.
  TComponent* FindComponent(std::string_view name) const;
  // Null also when the component is of another kind.
  template <typename T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  // Makes and adopts a component. Forms, frames and modules name themselves.
  template <typename T>
  T& Own(std::string_view name = "") {
    auto component = std::make_unique<T>();
    if (!name.empty()) component->set_name(name);
    return static_cast<T&>(Adopt(std::move(component)));
  }
  // Takes the component and runs its create handler; frees it again when that throws.
  TComponent& Adopt(std::unique_ptr<TComponent> component);
  // Takes the component and leaves its create handler to the caller. A name that is taken gets "_1", "_2"...
  TComponent& Insert(std::unique_ptr<TComponent> component);

  // Takes the component, with all that it owns, out of the session. Handles to it read as null at once;
  // its memory outlasts every running handler that could know it, so plain pointers on the stack are safe.
  void Free();
  bool freed() const { return freed_; }

  int id() const { return id_; }
  // The browser's global for this component, and the id of its element.
  std::string JSName() const;
  std::string JSId() const { return JSName() + "_id"; }

  // What an event names as its target, such as "MainForm.UniButton3"; "#" and the id stand for no name.
  std::string Path() const;
  TComponent* FindByPath(std::string_view path);

  // The create handler.
  virtual void Created() {}
  // An event from the browser, which is not to be trusted. Unknown events are ignored.
  virtual void HandleEvent(std::string_view /*event*/, const TUniStrings& /*params*/) {}

 protected:
  // The destroy handler: runs from Free(), while the component is still whole.
  virtual void Destroying() {}

  // The browser's widget for this component; empty for one that the browser need not know.
  virtual std::string_view Widget() const { return ""; }
  virtual void Describe(PropertyWriter& out) const;

  Page& page() const { return page_; }

  // Has the component described in the next reply.
  void Touch();
  template <typename Field, typename Value>
  bool Change(Field& field, const Value& value) {
    if (field == value) return false;
    field = value;
    Touch();
    return true;
  }

 private:
  friend class Page;
  template <typename>
  friend class Handle;

  std::shared_ptr<TComponent* const> Link();
  std::string PathSegment() const;

  Page& page_;
  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::vector<uint64_t> sent_;
  std::shared_ptr<TComponent*> link_;
  int id_;
  int tag_ = 0;
  bool touched_ = false;
  bool freed_ = false;
};

// The base of a session's modules.
class TDataModule : public TComponent {};

// The root of a session's components: it owns the modules and the forms.
class TUniGUIApplication : public TComponent {
 public:
  template <typename T>
  T* FindInstance() const {
    for (TComponent* component : Components()) {
      if (T* instance = component->As<T>()) return instance;
    }
    return nullptr;
  }

  // The session's one form of that class, made on first use.
  template <typename T>
  T& FormInstance() {
    T* form = FindInstance<T>();
    return form ? *form : Own<T>();
  }
};

}  // namespace korvel
