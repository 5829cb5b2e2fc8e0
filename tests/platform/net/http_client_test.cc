#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include "tests/support/loopback_server.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

std::string RedirectTo(const std::string& location) {
  return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

TEST(HttpClient, GetFollowsRedirectsAndPostDoesNot) {
  LoopbackServer server;
  server.AnswerRaw("/old", RedirectTo("/new"));
  server.Answer("/new", "سلام", 404);

  const HttpAnswer answer = HttpGet(server.Url("/old"));
  EXPECT_EQ(answer.status, 404);
  EXPECT_EQ(answer.body, "سلام");
  EXPECT_EQ(answer.url, server.Url("/new"));
  EXPECT_EQ(HttpPost(server.Url("/old"), "secret").status, 302);
}

TEST(HttpClient, TellsFailureToOpenFromFailureToRead) {
  LoopbackServer server;
  server.AnswerRaw("/file", RedirectTo("file:///etc/passwd"));
  server.AnswerRaw("/loop", RedirectTo("/loop"));
  server.AnswerRaw("/closed", "");
  server.AnswerRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
  server.Answer("/long", std::string(101, 'x'));

  for (const std::string& url : {server.Url("/file"), server.Url("/loop"), server.Url("/closed"),
                                 std::string("file:///etc/passwd"), std::string()}) {
    EXPECT_THROW(HttpGet(url), EHttpOpenError) << url;
  }
  EXPECT_THROW(HttpGet(server.Url("/silent"), {.timeout = 50ms}), EHttpOpenError);
  EXPECT_THROW(HttpGet(server.Url("/cut")), EHttpReadError);
  EXPECT_THROW(HttpGet(server.Url("/long"), {.max_body_size = 100}), EHttpReadError);
}

TEST(HttpClient, ResolvesReferencesButNeverDownToHttp) {
  const std::string base = "https://bank.example/services/pgw?wsdl";
  EXPECT_EQ(ResolveUrl(base, "?wsdl=types"), "https://bank.example/services/pgw?wsdl=types");
  EXPECT_EQ(ResolveUrl(base, "../types.wsdl"), "https://bank.example/types.wsdl");
  EXPECT_EQ(ResolveUrl(base, "https://other.example/pgw"), "https://other.example/pgw");
  EXPECT_THROW(ResolveUrl(base, "http://bank.example/services/pgw"), EHttpOpenError);
}

}  // namespace
}  // namespace korvel
