#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace korvel {

// Takes any bytes. It keeps what is costly to set up between inputs, so only one may exist at a time.
using FuzzTarget = std::function<void(std::string_view input)>;

// Each function's comment, where it is defined, says how it reads its input.
FuzzTarget TokenTarget();
FuzzTarget CookiesTarget();
FuzzTarget GatewayDocumentsTarget();
FuzzTarget GatewayAnswersTarget();
FuzzTarget PaymentEventsTarget();
FuzzTarget GalleryEventsTarget();
FuzzTarget IniTarget();
FuzzTarget HintsTarget();
FuzzTarget HttpRequestsTarget();
FuzzTarget SecretSettingsTarget();

struct NamedFuzzTarget {
  // Also that of its folder in inputs/.
  std::string_view name;
  FuzzTarget (*make)();
};

inline constexpr NamedFuzzTarget kFuzzTargets[] = {
    {"token", TokenTarget},
    {"cookies", CookiesTarget},
    {"gateway_documents", GatewayDocumentsTarget},
    {"gateway_answers", GatewayAnswersTarget},
    {"payment_events", PaymentEventsTarget},
    {"gallery_events", GalleryEventsTarget},
    {"ini", IniTarget},
    {"hints", HintsTarget},
    {"http_requests", HttpRequestsTarget},
    {"secret_settings", SecretSettingsTarget},
};

// No std::exception, so that it passes through the handlers of a session.
struct BrokenProperty {
  std::string text;
};

inline void Require(bool holds, std::string_view property, std::string_view evidence = "") {
  if (!holds) throw BrokenProperty{std::string(property).append("\n").append(evidence)};
}

}  // namespace korvel
