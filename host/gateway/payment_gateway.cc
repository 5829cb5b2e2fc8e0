#include "host/gateway/payment_gateway.h"

#include "platform/base/settings.h"
#include "platform/base/web_address.h"

namespace korvel {
namespace {

constexpr char kDefaultNamespace[] = "http://interfaces.core.sw.bps.com/";
constexpr char kServicePath[] = "/pgwchannel/services/pgw";
constexpr char kPaymentPagePath[] = "/pgwchannel/startpay.mellat";

// A return reads the description and makes three calls, all within the browser's 60 seconds.
constexpr int kDefaultTimeoutMs = 10'000;

class GatewayProxy : public IPaymentGateway {
 public:
  explicit GatewayProxy(std::shared_ptr<SoapClient> client) : client_(std::move(client)) {}

  std::string Invoke(std::string_view operation, std::span<const SoapArgument> arguments) override {
    return client_->Invoke({xml_namespace_, operation, arguments});
  }

 private:
  const std::shared_ptr<SoapClient> client_;
  const std::string xml_namespace_ = Setting("gateway_namespace", kDefaultNamespace);
};

std::shared_ptr<SoapClient> NewClient() {
  const int timeout = PositiveNumberOr(Setting("gateway_timeout_ms"), kDefaultTimeoutMs);
  return std::make_shared<SoapClient>(SoapClient{.timeout = std::chrono::milliseconds(timeout)});
}

}  // namespace

std::string GatewayBaseAddress() {
  std::string address = Setting("gateway_url", kLiveGatewayAddress);
  if (const std::string why = GatewayAddressProblem(address); !why.empty()) {
    throw ESettingError("The setting gateway_url cannot work: " + why);
  }
  while (address.ends_with('/')) address.pop_back();
  return address;
}

std::string BankPageAddress() { return AddressForPage(GatewayBaseAddress() + kPaymentPagePath); }

// The client would speak any protocol that it knows, and the bank speaks only these. A value that could be
// read in two ways could send the payer to one bank and the server to another.
std::string GatewayAddressProblem(std::string_view value) {
  const std::optional<WebAddress> address = ReadWebAddress(value);
  return address && address->IsHttp()
             ? ""
             : "it is no http:// or https:// address of a host that reads one way only";
}

namespace {

// Pointed at the gateway, by its description or at its endpoint.
std::shared_ptr<SoapClient> PointedClient(bool use_wsdl, std::string_view address,
                                          std::shared_ptr<SoapClient> client) {
  const std::string location = address.empty()
                                   ? GatewayBaseAddress() + kServicePath + (use_wsdl ? "?wsdl" : "")
                                   : std::string(address);
  if (!client) client = NewClient();
  if (use_wsdl) {
    client->wsdl_location = location;
    client->service = "PaymentGatewayImplService";
    client->port = "PaymentGatewayImplPort";
  } else {
    client->wsdl_location.clear();
    client->url = location;
  }
  return client;
}

}  // namespace

std::shared_ptr<IPaymentGateway> GetPaymentGateway(bool use_wsdl, std::string_view address,
                                                   std::shared_ptr<SoapClient> client) {
  return std::make_shared<GatewayProxy>(PointedClient(use_wsdl, address, std::move(client)));
}

std::string ReadGatewayEndpoint() { return PointedClient(true, "", nullptr)->ReadEndpoint(); }

}  // namespace korvel
