#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace korvel {

// A value that threads share and replace whole: a reader keeps the version that it got.
template <typename T>
class Published {
 public:
  explicit Published(T value = {}) : value_(std::make_shared<const T>(std::move(value))) {}

  std::shared_ptr<const T> Get() const {
    const std::lock_guard lock(mutex_);
    return value_;
  }

  void Set(std::shared_ptr<const T> value) {
    const std::lock_guard lock(mutex_);
    value_.swap(value);
  }
  void Set(T value) { Set(std::make_shared<const T>(std::move(value))); }

  // Publishes a copy that `edit` has changed, with no other writer in between.
  template <typename Edit>
  void Update(Edit edit) {
    const std::lock_guard lock(mutex_);
    T copy = *value_;
    edit(copy);
    value_ = std::make_shared<const T>(std::move(copy));
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const T> value_;
};

}  // namespace korvel
