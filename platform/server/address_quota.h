// How much each client address holds, so that no one address can take what all the others need.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace korvel {

class AddressQuota {
 public:
  // One unit, held until it is destroyed.
  class Share {
   public:
    Share(Share&& other) noexcept
        : quota_(std::exchange(other.quota_, nullptr)), address_(std::move(other.address_)) {}
    Share& operator=(Share other) noexcept {
      std::swap(quota_, other.quota_);
      std::swap(address_, other.address_);
      return *this;
    }
    ~Share();

   private:
    friend class AddressQuota;
    Share(AddressQuota& quota, std::string address) : quota_(&quota), address_(std::move(address)) {}

    AddressQuota* quota_;
    std::string address_;
  };

  explicit AddressQuota(size_t most) : most_(most) {}

  // Nothing when the address holds its most already.
  std::optional<Share> Take(const std::string& address);

 private:
  const size_t most_;
  std::mutex mutex_;
  std::unordered_map<std::string, size_t> held_;
};

}  // namespace korvel
