#include "platform/server/address_quota.h"

namespace korvel {

AddressQuota::Share::~Share() {
  if (!quota_) return;
  const std::lock_guard lock(quota_->mutex_);
  const auto held = quota_->held_.find(address_);
  if (--held->second == 0) quota_->held_.erase(held);
}

std::optional<AddressQuota::Share> AddressQuota::Take(const std::string& address) {
  const std::lock_guard lock(mutex_);
  size_t& held = held_[address];
  if (held >= most_) return std::nullopt;
  ++held;
  return Share(*this, address);
}

}  // namespace korvel
