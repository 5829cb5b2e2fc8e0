#pragma once

#include <memory>

namespace korvel {

class TComponent;

// A reference to a component that does not own it and reads as null once the component is freed.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : link_(target ? target->Link() : nullptr) {}

  T* get() const { return link_ ? static_cast<T*>(*link_) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return link_ && *link_; }

 private:
  std::shared_ptr<TComponent* const> link_;
};

}  // namespace korvel
