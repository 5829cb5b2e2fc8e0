// The documents of SOAP 1.1 (document/literal) and WSDL 1.1, as pure functions of their text. Elements are
// matched by namespace and local name, never by prefix.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/error.h"

namespace korvel {

// The service could not be reached, or what it sent makes no sense.
class ESoapError : public Exception {
  using Exception::Exception;
};
// The service answered with a fault.
class ESoapFault : public ESoapError {
  using ESoapError::ESoapError;
};

struct SoapArgument {
  std::string_view name;
  std::string value;
  // Kept out of error messages, even when the service repeats it.
  bool secret = false;
};

struct SoapCall {
  std::string_view xml_namespace;
  std::string_view operation;
  std::span<const SoapArgument> arguments = {};
};

// The operation's element is in its namespace; the arguments' elements are unqualified.
std::string WriteSoapRequest(const SoapCall& call);

// The text of the answer's "return" element, which is optional. Throws ESoapFault and ESoapError.
std::string ReadSoapAnswer(std::string_view xml, const SoapCall& call);

struct ServiceDescription {
  // Of the port that was sought; empty when this document does not have it.
  std::string address;
  // The locations of the descriptions that it imports.
  std::vector<std::string> imports;
};

// Throws ESoapError when the text is no service description.
ServiceDescription ReadServiceDescription(std::string_view xml, std::string_view service,
                                          std::string_view port);

}  // namespace korvel
