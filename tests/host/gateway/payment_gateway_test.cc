#include "host/gateway/payment_gateway.h"

#include <gmock/gmock.h>

#include "platform/base/settings.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_root.h"

namespace korvel {
namespace {

// Answers with the call's own signature.
class EchoGateway : public IPaymentGateway {
  std::string Invoke(std::string_view operation, std::span<const SoapArgument> arguments) override {
    std::string signature(operation);
    for (const SoapArgument& argument : arguments) signature += " " + std::string(argument.name);
    return signature;
  }
};

TEST(PaymentGateway, OperationsHaveTheBanksParametersInItsOrder) {
  EchoGateway gw;
  const std::string order = " terminalId userName userPassword orderId";
  const std::string sale = order + " saleOrderId saleReferenceId";
  const std::string refund = order + " refundOrderId refundReferenceId";
  const std::string pay = order + " amount localDate localTime additionalData callBackUrl";
  const std::string card = " mobileNo encPan panHiddenMode cartItem enc";

  const std::pair<std::string, std::string> calls[] = {
      {gw.bpRefundRequest(0, "", "", 0, 0, 0, 0), "bpRefundRequest" + sale + " refundAmount"},
      {gw.bpSaleReferenceIdRequest(0, "", "", 0, 0), "bpSaleReferenceIdRequest" + order + " saleOrderId"},
      {gw.bpDynamicPayRequest(0, "", "", 0, 0, "", "", "", "", "", 0, "", "", "", "", ""),
       "bpDynamicPayRequest" + pay + " payerId subServiceId" + card},
      {gw.bpInquiryRequest(0, "", "", 0, 0, 0), "bpInquiryRequest" + sale},
      {gw.bpSettleRequest(0, "", "", 0, 0, 0), "bpSettleRequest" + sale},
      {gw.bpChargePayRequest(0, "", "", 0, 0, "", "", "", "", ""), "bpChargePayRequest" + pay + " payerId"},
      {gw.bpCumulativeDynamicPayRequest(0, "", "", 0, 0, "", "", "", "", "", "", "", "", ""),
       "bpCumulativeDynamicPayRequest" + pay + card},
      {gw.bpPayRequest(0, "", "", 0, 0, "", "", "", "", "", "", "", "", "", ""),
       "bpPayRequest" + pay + " payerId" + card},
      {gw.bpRefundInquiryRequest(0, "", "", 0, 0, 0), "bpRefundInquiryRequest" + refund},
      {gw.bpReversalRequest(0, "", "", 0, 0, 0), "bpReversalRequest" + sale},
      {gw.bpPosRefundRequest("", "", 0, 0), "bpPosRefundRequest user password saleReferenceId refundAmount"},
      {gw.bpRefundToPANRequest("", "", 0, 0, 0, 0),
       "bpRefundToPANRequest user password pan amount saleReferenceId terminalId"},
      {gw.bpVerifyRequest(0, "", "", 0, 0, 0), "bpVerifyRequest" + sale},
      {gw.bpRefundVerifyRequest(0, "", "", 0, 0, 0), "bpRefundVerifyRequest" + refund},
  };
  for (const auto& [sent, expected] : calls) EXPECT_EQ(sent, expected);
}

TEST(PaymentGateway, FactoryPointsTheClientAtTheGateway) {
  const TempRoot root;
  const auto client = std::make_shared<SoapClient>();
  GetPaymentGateway(true, "", client);
  EXPECT_EQ(client->wsdl_location, "https://bpm.shaparak.ir/pgwchannel/services/pgw?wsdl");
  GetPaymentGateway(true, "http://a.example/x", client);
  EXPECT_EQ(client->wsdl_location, "http://a.example/x");

  root.SetSetting("gateway_url", "https://b.example/");
  GetPaymentGateway(false, "", client);
  EXPECT_EQ(client->url, "https://b.example/pgwchannel/services/pgw");
  EXPECT_EQ(client->wsdl_location, "");
}

// The server keeps the user part, and speaks to the bank with it.
TEST(PaymentGateway, TheBrowserGetsTheBanksPageWithoutTheUserPart) {
  const TempRoot root;
  EXPECT_EQ(BankPageAddress(), "https://bpm.shaparak.ir/pgwchannel/startpay.mellat");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"http://bankuser:Zq7bank@bank.example", "http://bank.example/pgwchannel/startpay.mellat"},
      {"HTTPS://u:Zq7;x@bank.example:8443/base//",
       "HTTPS://bank.example:8443/base/pgwchannel/startpay.mellat"},
      {"https://@[::1]:8443", "https://[::1]:8443/pgwchannel/startpay.mellat"},
  };
  for (const auto& [setting, page] : cases) {
    root.SetSetting("gateway_url", setting);
    EXPECT_EQ(BankPageAddress(), page);
  }
  const auto client = std::make_shared<SoapClient>();
  GetPaymentGateway(false, "", client);
  EXPECT_EQ(client->url, "https://@[::1]:8443/pgwchannel/services/pgw");

  for (const std::string_view setting : {"https://u:Zq7/x@bank.example", "https://bank.example/@Zq7",
                                         "https:/u:Zq7@bank.example", "ftp://u:Zq7@bank.example"}) {
    root.SetSetting("gateway_url", setting);
    EXPECT_THAT(BankPageAddress,
                testing::ThrowsMessage<ESettingError>(testing::AllOf(
                    testing::HasSubstr("gateway_url"), testing::Not(testing::HasSubstr("Zq7")))))
        << setting;
  }
}

TEST(PaymentGateway, SendsLongNumbersWholeAndKeepsThePasswordOutOfFaults) {
  const TempRoot root;
  root.SetSetting("gateway_namespace", "urn:bank");
  LoopbackServer server;
  server.Answer("/pgw",
                R"(<Envelope xmlns="http://schemas.xmlsoap.org/soap/envelope/"><Body><Fault>)"
                "<faultstring>Unknown: shop/hunter2</faultstring></Fault></Body></Envelope>",
                500);

  const auto gateway = GetPaymentGateway(false, server.Url("/pgw"));
  EXPECT_THAT([&] { gateway->bpSettleRequest(7, "shop", "hunter2", 12, 13, 9'007'199'254'740'993); },
              testing::ThrowsMessage<ESoapFault>(testing::HasSubstr("Unknown: shop/***")));
  EXPECT_THAT(server.requests().at(0),
              testing::HasSubstr(R"(<ns:bpSettleRequest xmlns:ns="urn:bank"><terminalId>7</terminalId>)"
                                 "<userName>shop</userName><userPassword>hunter2</userPassword>"
                                 "<orderId>12</orderId><saleOrderId>13</saleOrderId>"
                                 "<saleReferenceId>9007199254740993</saleReferenceId></ns:bpSettleRequest>"));
}

}  // namespace
}  // namespace korvel
