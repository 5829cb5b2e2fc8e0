#pragma once

#include <chrono>
#include <string>

#include "platform/net/soap_xml.h"

namespace korvel {

// Where a SOAP service is, and the way to call it. Nothing is sent before the first call.
struct SoapClient {
  // When it is set, the endpoint is the address that this description gives for the service's port. The
  // process remembers that address for some minutes, or until a call cannot reach it.
  std::string wsdl_location = {};
  std::string service = {};
  std::string port = {};

  // The endpoint, when there is no description.
  std::string url = {};

  // For each call, and once more for reading the description with all its imports.
  std::chrono::milliseconds timeout = std::chrono::seconds(10);

  // The call's result. Throws ESoapError, after which the service may or may not have carried it out.
  std::string Invoke(const SoapCall& call) const;

  // The endpoint that the description gives, read anew and not remembered, so that calls go on as before.
  // Throws ESoapError.
  std::string ReadEndpoint() const;
};

}  // namespace korvel
