// Bank Mellat's internet payment gateway.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/net/soap_client.h"
#include "platform/net/soap_interface.h"

namespace korvel {

// Each operation is called like a function, with its parameters in the order of the table, and returns the
// bank's answer as text. A fault, a time-out or a garbled answer throws ESoapError. A fake overrides Invoke.
class IPaymentGateway : public SoapInterface {
  // Most operations open with the merchant's login and an order number.
  template <XmlName kName, typename... More>
  using OnOrder = Operation<kName, Long<"terminalId">, Text<"userName">, Secret<"userPassword">,
                            Long<"orderId">, More...>;

  template <XmlName kName, typename... More>
  using OnSale = OnOrder<kName, Long<"saleOrderId">, Long<"saleReferenceId">, More...>;

  template <XmlName kName>
  using OnRefund = OnOrder<kName, Long<"refundOrderId">, Long<"refundReferenceId">>;

  template <XmlName kName, typename... More>
  using Payment = OnOrder<kName, Long<"amount">, Text<"localDate">, Text<"localTime">, Text<"additionalData">,
                          Text<"callBackUrl">, More...>;

  // The parameters that differ stand in the middle of these.
  template <XmlName kName, typename... Middle>
  using CardPayment = Payment<kName, Middle..., Text<"mobileNo">, Secret<"encPan">, Text<"panHiddenMode">,
                              Text<"cartItem">, Secret<"enc">>;

  template <XmlName kName, typename... More>
  using AsUser = Operation<kName, Text<"user">, Secret<"password">, More...>;

 public:
  const OnSale<"bpRefundRequest", Long<"refundAmount">> bpRefundRequest{this};
  const OnOrder<"bpSaleReferenceIdRequest", Long<"saleOrderId">> bpSaleReferenceIdRequest{this};
  const CardPayment<"bpDynamicPayRequest", Text<"payerId">, Long<"subServiceId">> bpDynamicPayRequest{this};
  const OnSale<"bpInquiryRequest"> bpInquiryRequest{this};
  const OnSale<"bpSettleRequest"> bpSettleRequest{this};
  const Payment<"bpChargePayRequest", Text<"payerId">> bpChargePayRequest{this};
  const CardPayment<"bpCumulativeDynamicPayRequest"> bpCumulativeDynamicPayRequest{this};
  const CardPayment<"bpPayRequest", Text<"payerId">> bpPayRequest{this};
  const OnRefund<"bpRefundInquiryRequest"> bpRefundInquiryRequest{this};
  const OnSale<"bpReversalRequest"> bpReversalRequest{this};
  const AsUser<"bpPosRefundRequest", Long<"saleReferenceId">, Long<"refundAmount">> bpPosRefundRequest{this};
  const AsUser<"bpRefundToPANRequest", Long<"pan">, Long<"amount">, Long<"saleReferenceId">,
               Long<"terminalId">>
      bpRefundToPANRequest{this};
  const OnSale<"bpVerifyRequest"> bpVerifyRequest{this};
  const OnRefund<"bpRefundVerifyRequest"> bpRefundVerifyRequest{this};
};

// The bank's own, which gateway_url replaces.
inline constexpr std::string_view kLiveGatewayAddress = "https://bpm.shaparak.ir";

// The setting gateway_url, without a "/" at its end. Throws ESettingError when it cannot work.
std::string GatewayBaseAddress();

// The bank's page to which the browser takes the payer, under the base address but without its user part.
// Throws ESettingError when gateway_url cannot work.
std::string BankPageAddress();

// Why a value of gateway_url cannot work, or empty when it can.
std::string GatewayAddressProblem(std::string_view value);

// A proxy for the gateway; nothing is sent before its first call. `address` is that of the service
// description or, without `use_wsdl`, of the endpoint; when it is empty, the one under the base address.
// A `client` that is given is pointed at the gateway, and keeps its own time-out.
std::shared_ptr<IPaymentGateway> GetPaymentGateway(bool use_wsdl = true, std::string_view address = "",
                                                   std::shared_ptr<SoapClient> client = nullptr);

// Reads the service description under the base address, and gives the endpoint that it names. Payments go on
// as before: the first reads it again. Throws ESettingError and ESoapError.
std::string ReadGatewayEndpoint();

}  // namespace korvel
