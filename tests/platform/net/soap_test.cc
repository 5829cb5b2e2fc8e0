#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/net/soap_client.h"
#include "tests/support/loopback_server.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

const SoapArgument kArguments[] = {{"note", "a<b & \001ج"}, {"password", "p&ss", true}};
const SoapCall kCall = {"urn:bank", "pay", kArguments};

std::string Envelope(std::string_view body) {
  return fmt::format(
      R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body>{}</e:Body></e:Envelope>)",
      body);
}

std::string Definitions(std::string_view content) {
  return fmt::format(R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/">{}</definitions>)", content);
}

std::string Port(std::string_view name, std::string_view address) {
  return fmt::format(
      R"(<port name="{}"><a:address xmlns:a="http://schemas.xmlsoap.org/wsdl/soap/" location="{}"/></port>)",
      name, address);
}

TEST(SoapXml, WritesArgumentsAsUnqualifiedText) {
  EXPECT_THAT(WriteSoapRequest(kCall), HasSubstr(R"(<ns:pay xmlns:ns="urn:bank"><note>a&lt;b &amp; ج</note>)"
                                                 "<password>p&amp;ss</password></ns:pay>"));
}

TEST(SoapXml, ReadsTheResultUnderAnyPrefix) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<x:payResponse xmlns:x="urn:bank"><return>0,A&amp;B</return></x:payResponse>)", "0,A&B"},
      {R"(<payResponse xmlns="urn:bank"><return xmlns=""> 4<![CDATA[5]]> </return></payResponse>)", "45"},
      {R"(<payResponse xmlns="urn:bank"/>)", ""},
  };
  for (const auto& [body, result] : cases) EXPECT_EQ(ReadSoapAnswer(Envelope(body), kCall), result) << body;
}

TEST(SoapXml, TakesNothingElseForAResult) {
  const std::string good = Envelope(R"(<payResponse xmlns="urn:bank"><return>0</return></payResponse>)");
  for (const std::string& answer : {
           std::string(),
           std::string("<html><body>0</body></html>"),
           good.substr(0, good.find("</return>")),
           Envelope(R"(<payResponse xmlns="urn:other"><return>0</return></payResponse>)"),
           Envelope(R"(<settleResponse xmlns="urn:bank"><return>0</return></settleResponse>)"),
       }) {
    EXPECT_THROW(ReadSoapAnswer(answer, kCall), ESoapError) << answer;
  }
}

TEST(SoapXml, FaultKeepsItsTextAndLosesTheSecret) {
  const std::string fault = Envelope(
      "<e:Fault><faultcode>e:Client</faultcode><faultstring>Bad login p&amp;ss</faultstring></e:Fault>");
  EXPECT_THAT([&] { ReadSoapAnswer(fault, kCall); },
              ThrowsMessage<ESoapFault>(AllOf(HasSubstr("Bad login"), Not(HasSubstr("p&ss")))));
}

TEST(SoapClient, FindsItsPortThroughImportsAndRemembersItUntilItFails) {
  LoopbackServer server;
  const auto move_service_to = [&](const std::string& path) {
    server.Answer("/s?wsdl=2", Definitions("<service name='S'>" + Port("Other", "/wrong") +
                                           Port("P", server.Url(path)) + "</service>"));
    server.Answer(path,
                  Envelope("<payResponse xmlns='urn:bank'><return>" + path + "</return></payResponse>"));
  };
  server.Answer("/s?wsdl", Definitions(R"(<import location="?wsdl=2"/>)"));
  move_service_to("/first");
  const SoapClient client = {.wsdl_location = server.Url("/s?wsdl"), .service = "S", .port = "P"};

  EXPECT_EQ(client.Invoke(kCall), "/first");
  EXPECT_THAT(server.requests().back(), AllOf(StartsWith("POST "), HasSubstr("SOAPAction: \"\"\r\n")));
  move_service_to("/second");
  EXPECT_EQ(SoapClient(client).Invoke(kCall), "/first");

  server.Answer("/first", "gone", 404);
  EXPECT_THAT([&] { client.Invoke(kCall); }, ThrowsMessage<ESoapError>(HasSubstr("404")));
  EXPECT_EQ(client.Invoke(kCall), "/second");
}

TEST(SoapClient, GivesUpOnEndlessImportsAndOnSilence) {
  LoopbackServer server;
  server.Answer("/loop", Definitions(R"(<import location="/loop"/>)"));
  EXPECT_THAT([&] { SoapClient{.wsdl_location = server.Url("/loop")}.Invoke(kCall); },
              ThrowsMessage<ESoapError>(HasSubstr("no address")));

  const SoapClient unheard = {.url = server.Url("/silent"), .timeout = std::chrono::milliseconds(50)};
  EXPECT_THAT([&] { unheard.Invoke(kCall); }, ThrowsMessage<ESoapError>(HasSubstr("did not answer pay")));
}

}  // namespace
}  // namespace korvel
