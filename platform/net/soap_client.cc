#include "platform/net/soap_client.h"

#include <fmt/core.h>

#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "platform/net/http_client.h"

namespace korvel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kEndpointLifetime = std::chrono::minutes(10);
constexpr size_t kMostDescriptions = 8;
constexpr size_t kLongestDocument = 1 << 20;

// The lock is never held across a request, so a service that hangs holds up only its own callers.
class KnownEndpoints {
 public:
  std::optional<std::string> Find(const SoapClient& client) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(KeyOf(client));
    if (found == entries_.end() || Clock::now() > found->second.expiry) return std::nullopt;
    return found->second.url;
  }

  void Remember(const SoapClient& client, const std::string& url) {
    const std::lock_guard lock(mutex_);
    entries_[KeyOf(client)] = {url, Clock::now() + kEndpointLifetime};
  }

  void Forget(const SoapClient& client) {
    const std::lock_guard lock(mutex_);
    entries_.erase(KeyOf(client));
  }

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  struct Entry {
    std::string url;
    Clock::time_point expiry;
  };

  static Key KeyOf(const SoapClient& client) { return {client.wsdl_location, client.service, client.port}; }

  std::mutex mutex_;
  std::map<Key, Entry> entries_;
};

KnownEndpoints known_endpoints;

std::string LookUpEndpoint(const SoapClient& client) try {
  const Clock::time_point deadline = Clock::now() + client.timeout;
  std::vector<std::string> locations = {client.wsdl_location};
  for (size_t i = 0; i < std::min(locations.size(), kMostDescriptions); ++i) {
    const auto time_left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    const HttpAnswer answer =
        HttpGet(locations[i], {.timeout = time_left, .max_body_size = kLongestDocument});
    if (answer.status != 200) throw EHttpOpenError(fmt::format("HTTP status {}", answer.status));

    const ServiceDescription description = ReadServiceDescription(answer.body, client.service, client.port);
    if (!description.address.empty()) return ResolveUrl(answer.url, description.address);
    for (const std::string& import : description.imports) locations.push_back(ResolveUrl(answer.url, import));
  }
  throw ESoapError(
      fmt::format("The service description has no address for {} of {}", client.port, client.service));
} catch (const EHttpError& error) {
  throw ESoapError(fmt::format("Cannot read the service description: {}", error.what()));
}

std::string EndpointOf(const SoapClient& client) {
  if (client.wsdl_location.empty()) return client.url;
  if (std::optional<std::string> known = known_endpoints.Find(client)) return *std::move(known);
  std::string url = LookUpEndpoint(client);
  known_endpoints.Remember(client, url);
  return url;
}

}  // namespace

std::string SoapClient::ReadEndpoint() const { return LookUpEndpoint(*this); }

std::string SoapClient::Invoke(const SoapCall& call) const try {
  const HttpAnswer answer =
      HttpPost(EndpointOf(*this), WriteSoapRequest(call),
               {.headers = {"Content-Type: text/xml; charset=UTF-8", "SOAPAction: \"\""},
                .timeout = timeout,
                .max_body_size = kLongestDocument});
  // A fault comes with the status 500.
  if (answer.status != 200 && answer.status != 500) {
    throw EHttpOpenError(fmt::format("HTTP status {}", answer.status));
  }
  return ReadSoapAnswer(answer.body, call);
} catch (const EHttpError& error) {
  known_endpoints.Forget(*this);
  throw ESoapError(fmt::format("The service did not answer {}: {}", call.operation, error.what()));
}

}  // namespace korvel
