#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <typeinfo>

namespace korvel {

// Remembers the answer to one question for each class, for all threads and without a lock. The layout
// passes ask such questions of every control, and a dynamic_cast that fails compares many class names.
class ClassMemo {
 public:
  template <typename Question>
  bool Answer(const std::type_info& type, Question ask) {
    // The address is aligned, which leaves its lowest bit for the answer.
    const auto key = reinterpret_cast<uintptr_t>(&type);
    std::atomic<uintptr_t>& slot = slots_[key / alignof(std::type_info) % slots_.size()];
    uintptr_t entry = slot.load(std::memory_order_relaxed);
    if ((entry & ~uintptr_t{1}) != key) {
      entry = key | (ask() ? 1 : 0);
      slot.store(entry, std::memory_order_relaxed);
    }
    return entry & 1;
  }

 private:
  // Classes that meet in a slot only have to ask again.
  std::array<std::atomic<uintptr_t>, 127> slots_{};
};

}  // namespace korvel
