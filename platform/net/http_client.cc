/*
 * Sends HTTP requests through libcurl and turns each outcome into an answer or an exception. GET
 * and POST both build an exchange, whose constructor sets the options they share, then add their
 * own and perform it; meanwhile a callback gathers the body up to the size limit. Only GET follows
 * redirects. Resolving a reference against a base address opens no connection.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

#include "platform/base/scope_exit.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr long kMostRedirects = 5;

bool IsSecure(std::string_view url) { return EqualsIgnoreCase(Before(url, ":"), "https"); }

// One request and its answer.
class Exchange {
 public:
  Exchange(const std::string& url, const HttpOptions& options) : max_body_size_(options.max_body_size) {
    // Runs once in the process; if it fails, every later exchange throws too.
    static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialized) curl_.reset(curl_easy_init());
    if (!curl_) throw EHttpInitError("Cannot initialize the HTTP client");
    // libcurl reads the address only up to a zero byte, and would open a shorter one than was
    // given.
    if (url.find('\0') != std::string::npos) throw EHttpOpenError("The address is malformed");

    for (const std::string& header : options.headers) AddHeader(header.c_str());
    // Spares a POST the wait for "100 Continue".
    AddHeader("Expect:");
    Set(CURLOPT_HTTPHEADER, headers_.get());
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts out secure must not be redirected to plain HTTP.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(url) ? "https" : "http,https");
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
    Set(CURLOPT_USERAGENT, "Korvel");
    // Keeps libcurl from using signals for its time-outs, which would disturb a process with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // To libcurl 0 means no limit.
    Set(CURLOPT_TIMEOUT_MS, std::max<long>(options.timeout.count(), 1));
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    // libcurl keeps this pointer, so an exchange must not move before it is performed.
    Set(CURLOPT_WRITEDATA, this);
  }

  // curl_easy_setopt takes variadic arguments and converts nothing: a number must be passed as
  // exactly the type that the option expects, hence 1L and the casts to long.
  template <typename Value>
  void Set(CURLoption option, Value value) {
    if (const CURLcode code = curl_easy_setopt(curl_.get(), option, value); code != CURLE_OK) {
      throw EHttpInitError(fmt::format("Cannot initialize the HTTP client: {}", curl_easy_strerror(code)));
    }
  }

  HttpAnswer Perform() {
    const CURLcode code = curl_easy_perform(curl_.get());
    long status = 0;
    const char* url = nullptr;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl_.get(), CURLINFO_EFFECTIVE_URL, &url);
    // An error status such as 404 is an answer like any other, not an exception. The body is moved
    // out, so an exchange serves for one call.
    if (code == CURLE_OK) return {static_cast<int>(status), std::move(body_), url ? url : ""};

    // This is how a refusal by Receive comes back.
    if (code == CURLE_WRITE_ERROR) throw EHttpReadError("The answer is too long");
    // A redirect's status stays behind when its target cannot be opened.
    if (status == 0 || status / 100 == 3) throw EHttpOpenError(curl_easy_strerror(code));
    throw EHttpReadError(fmt::format("The answer broke off: {}", curl_easy_strerror(code)));
  }

 private:
  // Appending to a list returns the same head, which reset would free if the pointer still owned
  // it.
  void AddHeader(const char* line) { headers_.reset(curl_slist_append(headers_.release(), line)); }

  static size_t Receive(char* data, size_t, size_t size, void* self) noexcept {
    Exchange& exchange = *static_cast<Exchange*>(self);
    // A piece that would pass the limit is refused whole: with a limit of 1000 and 900 bytes held,
    // 100 more are taken and 101 end the transfer.
    if (exchange.body_.size() + size > exchange.max_body_size_) return CURL_WRITEFUNC_ERROR;
    exchange.body_.append(data, size);
    return size;
  }

  const size_t max_body_size_;
  std::string body_;
  // Declared before curl_ and so freed after it, because the handle points to this list without
  // copying it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{nullptr, &curl_easy_cleanup};
};

}  // namespace

HttpAnswer HttpGet(const std::string& url, const HttpOptions& options) {
  Exchange exchange(url, options);
  exchange.Set(CURLOPT_FOLLOWLOCATION, 1L);
  return exchange.Perform();
}

HttpAnswer HttpPost(const std::string& url, std::string_view body, const HttpOptions& options) {
  Exchange exchange(url, options);
  // With the size given, libcurl does not look for a zero byte to end the body, which may contain
  // some.
  exchange.Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  // libcurl does not copy the body, which must last until Perform returns. An empty view may hold
  // a null pointer, and libcurl would then ask a read callback for the data.
  exchange.Set(CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
  return exchange.Perform();
}

std::string ResolveUrl(const std::string& base, const std::string& reference) {
  CURLU* const parts = curl_url();
  char* resolved = nullptr;
  const ScopeExit release([&] {
    curl_free(resolved);
    curl_url_cleanup(parts);
  });
  // libcurl would drop the base's last segment before a reference that is only a query.
  const std::string whole =
      reference.starts_with('?') ? std::string(Before(base, "?")) + reference : reference;
  // The second call finds an address already set and resolves `whole` against it. With a base
  // ending in "/x/y?p=1", the reference "?q=2" leads to "/x/y?q=2" and "z" to "/x/z".
  if (curl_url_set(parts, CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
      curl_url_set(parts, CURLUPART_URL, whole.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parts, CURLUPART_URL, &resolved, 0) != CURLUE_OK) {
    throw EHttpOpenError("The address is malformed");
  }
  if (IsSecure(base) && !IsSecure(resolved)) {
    throw EHttpOpenError("A secure document leads to an address that is not secure");
  }
  return resolved;
}

}  // namespace korvel
