// Lets a class declare the operations of a SOAP service as a table, and have them type-checked:
//
//   class IClock : public SoapInterface {
//    public:
//     const Operation<"timeIn", Text<"city">> timeIn{this};
//   };
//   clock.timeIn("Tehran");
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/soap_xml.h"

namespace korvel {

// A string literal as a template argument.
template <size_t kSize>
struct XmlName {
  constexpr XmlName(const char (&literal)[kSize]) { std::copy_n(literal, kSize, text); }
  char text[kSize];
};

class SoapInterface {
 public:
  SoapInterface() = default;
  SoapInterface(const SoapInterface&) = delete;
  virtual ~SoapInterface() = default;

  // Every operation ends here, so this is all that a proxy or a fake implements.
  virtual std::string Invoke(std::string_view operation, std::span<const SoapArgument> arguments) = 0;

 protected:
  template <XmlName kName>
  struct Long {
    using Type = int64_t;
    static SoapArgument Bind(Type value) { return {kName.text, std::to_string(value)}; }
  };

  template <XmlName kName, bool kSecret = false>
  struct Text {
    using Type = std::string_view;
    static SoapArgument Bind(Type value) { return {kName.text, std::string(value), kSecret}; }
  };

  template <XmlName kName>
  using Secret = Text<kName, true>;

  template <XmlName kName, typename... Parameters>
  struct Operation {
    std::string operator()(typename Parameters::Type... values) const {
      return owner->Invoke(kName.text, std::array{Parameters::Bind(values)...});
    }

    SoapInterface* owner;
  };
};

}  // namespace korvel
