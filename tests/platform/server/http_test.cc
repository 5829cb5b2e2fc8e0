/*
 * Sends hand-written HTTP to a real WebServer over sockets and checks what comes back: framing of
 * requests, refusals, time limits, limits on connections, the client's address and TLS. Most tests
 * set their options first and then call port(), because that call starts the server and later
 * changes to the options reach only a server started anew. A Receive() with status 0 stands for a
 * connection that ended without a further answer, so many tests finish with one. The ClientInfo
 * tests need no server and call ClientInfoOf directly.
 */
#include <openssl/prov_ssl.h>

#include <deque>
#include <random>

#include "platform/base/digest.h"
#include "tests/platform/server/server_test.h"

namespace korvel {
namespace {

using Http = ServerTest;

std::string Repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

TEST_F(Http, AnswersPipelinedAndPiecemealRequestsInOrder) {
  root.Write("files/a.txt", "first");
  BootedTab tab(port());
  // Booting used number 1, so this message takes 2. It is built without Send because the test
  // frames the body by hand.
  const std::string event = tab.Message("count", 2);
  tab.connection.SendRaw(
      "HEAD /files/a.txt HTTP/1.1\r\nHost: shop\r\n\r\nGET /files/a.txt HTTP/1.1\r\nHost: shop\r\n\r\n");
  // The event travels as two chunks, the second with its length in hexadecimal: a message of 100
  // bytes would give sizes 5 and 5f. Sending single bytes puts a cut inside each line end, chunk
  // size and header name.
  for (const char byte :
       fmt::format("POST /_event HTTP/1.1\r\nHost: shop\r\nTransfer-Encoding: chunked\r\n\r\n"
                   "5\r\n{}\r\n{:x}\r\n{}\r\n0\r\n\r\nGET /none HTTP/1.0\r\n\r\n",
                   event.substr(0, 5), event.size() - 5, event.substr(5))) {
    tab.connection.SendRaw({&byte, 1});
  }
  // Answers must come in the order of the requests, so the HEAD is first. It states the 5 bytes of
  // "first" but carries no body, and waiting for one would swallow the next answer.
  EXPECT_EQ(tab.connection.Receive(false).Header("Content-Length"), "5");
  EXPECT_EQ(tab.connection.Receive().body, "first");
  EXPECT_THAT(tab.connection.Receive().body, HasSubstr("count 1"));
  EXPECT_EQ(tab.connection.Receive().status, 404);
  // The last request was HTTP/1.0 without keep-alive, so the connection ends after its 404.
  EXPECT_EQ(tab.connection.Receive().status, 0);
}

// Each piece in a read of its own.
Received AskInPieces(int port, std::string_view request, const std::vector<size_t>& sizes) {
  TestConnection connection(port);
  for (const size_t size : sizes) {
    connection.SendRaw(request.substr(0, size));
    // The last size may reach past the end. With 3 bytes left and a size of 7, substr clamps by
    // itself, but remove_prefix(7) would be undefined behaviour.
    request.remove_prefix(std::min(size, request.size()));
    // Without a pause the system could hand several pieces to the server in one read.
    std::this_thread::sleep_for(1ms);
  }
  // With no sizes this sends the whole request at once; when the sizes cover the request, nothing
  // is left here.
  connection.SendRaw(request);
  return connection.Receive();
}

TEST_F(Http, GivesTheSameAnswerHoweverARequestIsCut) {
  root.Write("files/a.txt", "first");
  // kForm ends its own line, so the line break that opens each chunked case below is the blank
  // line that ends the headers.
  const std::string chunked =
      "POST / HTTP/1.1\r\nHost: shop\r\nTransfer-Encoding: chunked\r\n" + std::string(kForm);
  const std::pair<std::string, std::string_view> cases[] = {
      {"GET /files/a.txt HTTP/1.1\r\nHost: shop\r\nAccept-Encoding: identity\r\n\r\n", "first"},
      {"GET /files/a.txt HTTP/1.0\r\n\r\n", "first"},
      {chunked + "\r\n0\r\n\r\n", "korvel-session"},
      {chunked + "\r\n3;x=y\r\na=b\r\n0\r\nX-Trailer: z\r\n\r\n", "korvel-session"},
      {"POST / HTTP/1.1\r\nHost: shop\r\nContent-Length: 3\r\n" + std::string(kForm) + "\r\na=b",
       "korvel-session"},
  };
  // A fixed seed gives the same cuts in each run, so a failure can be repeated.
  std::minstd_rand random(1);
  for (const auto& [request, text] : cases) {
    SCOPED_TRACE(request);
    std::vector<size_t> bytes(request.size(), 1), pieces;
    // Pieces are 1 to 7 bytes long, and the loop stops once their sum reaches the request's
    // length; the last one may overshoot.
    for (size_t cut = 0; cut < request.size(); cut += pieces.back()) pieces.push_back(1 + random() % 7);
    // The whole request at once, then byte by byte, then in the drawn pieces.
    for (const std::vector<size_t>& sizes : {std::vector<size_t>{}, bytes, pieces}) {
      const Received answer = AskInPieces(port(), request, sizes);
      EXPECT_EQ(answer.status, 200);
      EXPECT_THAT(answer.body, HasSubstr(text));
    }
  }
}

TEST_F(Http, UnderstandsTheRarerFormsOfARequest) {
  TestConnection connection(port());
  connection.SendRaw("POST / HTTP/1.1\r\nHost: shop\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n");
  // The client holds its body back until this interim answer, so a server that waited for the body
  // first would leave both sides waiting.
  EXPECT_EQ(connection.Receive().status, 100);
  // Content-Length covers only "a=b". The line break after it belongs to no request and has to be
  // skipped before the next request line on this connection.
  connection.SendRaw("a=b\r\n");
  EXPECT_EQ(connection.Receive().status, 200);

  root.Write("files/a.txt", "first");
  EXPECT_EQ(connection.Ask("GET", "http://shop.example/files/a.txt").body, "first");
  // The scheme is matched whatever its case, and the host ends at the question mark: the slash
  // inside the query must not be taken for the start of a path, so this asks for the start page.
  EXPECT_THAT(connection.Ask("GET", "HTTPS://shop.example?a=/b").body, HasSubstr("korvel-session"));
  EXPECT_EQ(connection.Ask("HEAD", "/").Header("Content-Length"), "");
}

TEST_F(Http, ClosesAfterAnHttp10MessageWithATransferCoding) {
  root.Write("files/a.txt", "first");
  const std::string request = "GET /files/a.txt HTTP/1.0\r\nConnection: keep-alive\r\n";
  for (const bool chunked : {false, true}) {
    TestConnection connection(port());
    // Both variants ask for keep-alive, and only the second adds a transfer coding, here with an
    // empty chunked body. The coding alone must therefore decide whether the connection stays
    // open.
    connection.SendRaw(request + (chunked ? "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n" : "\r\n"));
    const Received answer = connection.Receive();
    EXPECT_EQ(answer.body, "first");
    EXPECT_EQ(answer.Header("Connection"), chunked ? "close" : "keep-alive");
    // Checks the deed and not just the header: a second request is answered on the kept connection
    // and gets nothing on the closed one.
    EXPECT_EQ(connection.Ask("GET", "/files/a.txt").status, chunked ? 0 : 200);
  }
}

// Pairs each bad request with its status: 400 for broken or ambiguous framing, 431 for header,
// chunk-size or trailer lines that grow too long, 413 for bodies that are too large. Size is also
// checked where no single part is big: 300 chunks of 0x400 bytes make 307200. The 20000 zeros
// before a 1 are refused although the chunk's size is only 1. The unfinished chunk extension must
// be refused before its line has ended.
TEST_F(Http, RefusesMalformedAndOversizedRequestsAndHangsUp) {
  const std::string chunked = "POST /_event HTTP/1.1\r\nHost: shop\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string post = "POST / HTTP/1.1\r\nHost: shop\r\n";
  const std::pair<std::string, int> cases[] = {
      {"nonsense\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: shop\r\nHost: other\r\n\r\n", 400},
      {post + "Content-Length: -1\r\n\r\n", 400},
      {post + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
      {post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
      {post + "Transfer-Encoding: gzip\r\n\r\nGET / HTTP/1.1\r\n\r\n", 400},
      {"GET /" + Repeated("a", 20000) + " HTTP/1.1\r\n\r\n", 431},
      {"GET / HTTP/1.1\r\n" + Repeated("Cookie: a=b\r\n", 2000) + "\r\n", 431},
      {post + "Content-Length: 300000\r\n\r\n" + Repeated("a", 300000), 413},
      {chunked + Repeated("400\r\n" + Repeated("a", 1024) + "\r\n", 300) + "0\r\n\r\n", 413},
      {chunked + "1;" + Repeated("a", 20000), 431},
      {chunked + "3;x=\"y\"\r\nabc\r\n0\r\n\r\n", 400},
      {chunked + Repeated("0", 20000) + "1\r\na\r\n0\r\n\r\n", 431},
      {chunked + "0\r\nX: " + Repeated("a", 20000) + "\r\n\r\n", 431},
  };
  for (const auto& [request, status] : cases) {
    // Some requests are hundreds of kilobytes long, so the trace shows just their beginning.
    SCOPED_TRACE(request.substr(0, 80));
    TestConnection connection(port());
    connection.SendRaw(request);
    EXPECT_EQ(connection.Receive().status, status);
    // After a refusal the server can't know where the next request starts. The gzip case shows why
    // it hangs up: the GET behind it must not be answered as a request of its own.
    EXPECT_EQ(connection.Receive().status, 0);
  }
}

TEST_F(Http, AFaultEndsOnlyItsOwnConnection) {
  struct FaultyModule : TUniGUIServerModule {
    void UniGUIServerModuleHTTPCommand(std::string_view path) override {
      if (path == "/fault") throw std::runtime_error("fault");
    }
  };
  // A plain assignment would construct the new module while the old one still exists. Both steps
  // come before the first port() call, so the server starts with the faulty module in place.
  module.reset();
  module = std::make_unique<FaultyModule>();
  root.Write("files/a.txt", "first");
  TestConnection waiting(port());
  // The blank line is missing, so this request is still incomplete while the fault happens on
  // another connection.
  waiting.SendRaw("GET /files/a.txt HTTP/1.1\r\nHost: shop\r\n");

  // The exception leaves no answer at all, only a closed connection.
  EXPECT_EQ(Get("/fault").status, 0);
  waiting.SendRaw("\r\n");
  EXPECT_EQ(waiting.Receive().body, "first");
  EXPECT_EQ(Get("/files/a.txt").body, "first");
}

TEST_F(Http, DropsSlowAndIdleClientsButWaitsForASlowHandler) {
  options.http.limits.request = options.http.limits.transfer = options.http.limits.idle = 500ms;
  BootedTab patient(port());
  // The handler blocks until probe.released is set, so this request stays unanswered while the
  // clients below run out of time.
  patient.Send("hold");

  TestConnection silent(port()), slow(port()), idle(port());
  // Promises 10 bytes of body and sends 3, so the server is left waiting for 7.
  slow.SendRaw("POST / HTTP/1.1\r\nHost: shop\r\nContent-Length: 10\r\n\r\nabc");
  EXPECT_EQ(idle.Ask("GET", "/none").status, 404);
  // Each Receive returns once the server has closed that connection. The held request was sent
  // before these were opened and has thus outlasted the same 500 ms.
  for (TestConnection* connection : {&silent, &slow, &idle}) EXPECT_EQ(connection->Receive().status, 0);

  probe.released = true;
  EXPECT_EQ(patient.connection.Receive().status, 200);
}

TEST_F(Http, GivesAWholeResponseADeadlineHoweverSteadilyItIsRead) {
  // The steady reads below keep each single transfer within its 500 ms, so only the limit of 1 s
  // for the whole response can end the download.
  options.http.limits.transfer = 500ms;
  options.http.limits.response = 1s;
  // Far more than the sockets' buffers hold.
  const size_t size = 64 << 20;
  root.Write("files/long.mp4", std::string(size, 'v'));
  TestConnection reader(port());
  reader.Send("GET", "/files/long.mp4", "Connection: close\r\n");

  std::string received = reader.ReadSome(16 << 10);
  EXPECT_THAT(received, testing::StartsWith("HTTP/1.1 200 "));
  // Often enough for each piece to leave in time.
  for (const auto give_up = std::chrono::steady_clock::now() + 2500ms;
       std::chrono::steady_clock::now() < give_up;) {
    // A read of 16 KiB every 2 ms makes at most 1250 reads in 2.5 s, about 20 MiB of the 64, so
    // the reader can't have finished before the deadline.
    std::this_thread::sleep_for(2ms);
    received += reader.ReadSome(16 << 10);
  }
  // Takes what was already on its way until the connection ends.
  for (std::string more; !(more = reader.ReadSome(16 << 10)).empty();) received += more;
  // The count includes the headers, so falling short of the body's size proves that the response
  // was cut off.
  EXPECT_LT(received.size(), size);
}

TEST_F(Http, ClosesAnAddresssConnectionsBeyondItsShareButNotAProxys) {
  options.http.limits.connections_per_address = 2;
  root.Write("files/a.txt", "first");
  // Optional so that the test can close this connection halfway through.
  std::optional<TestConnection> first(std::in_place, port(), "127.0.0.2");
  TestConnection second(port(), "127.0.0.2"), third(port(), "127.0.0.2"), elsewhere(port(), "127.0.0.3");
  EXPECT_EQ(third.Ask("GET", "/files/a.txt").status, 0);
  // A deque constructs its elements in place and leaves them where they are as it grows, so the
  // pointers taken below stay valid.
  std::deque<TestConnection> proxy;
  for (int i = 0; i < 4; ++i) proxy.emplace_back(port());
  for (TestConnection* kept : {&*first, &second, &elsewhere, &proxy[0], &proxy[3]})
    EXPECT_EQ(kept->Ask("GET", "/files/a.txt").status, 200);

  first.reset();
  // The server notices the closed connection a little later, so the test tries again until a place
  // is free.
  EXPECT_TRUE(Eventually(
      [this] { return TestConnection(port(), "127.0.0.2").Ask("GET", "/files/a.txt").status == 200; }));
}

// Beyond the bound the address that holds the most closes the connection that has waited longest for a
// request or is still sending one, but never one whose request is being answered; and never one of an address
// that holds fewer than the newcomer's. Of equal counts, the address whose next to go has waited longest.
TEST_F(Http, AFullTableClosesTheLongestWaitingOfTheAddressThatHoldsTheMost) {
  options.http.limits.connections = 4;
  root.Write("files/a.txt", "first");
  BootedTab working(port(), "127.0.0.2");
  TestConnection sending(port(), "127.0.0.2"), newest(port(), "127.0.0.2"), other(port(), "127.0.0.3");
  working.Send("hold");
  ASSERT_TRUE(Eventually([&] { return probe.held == 1; }));
  // The final blank line is left out: this connection is still sending, and it has gone longest
  // without a complete request.
  sending.SendRaw("GET /files/a.txt HTTP/1.1\r\nHost: test\r\n");
  for (TestConnection* idle : {&newest, &other}) EXPECT_EQ(idle->Ask("GET", "/files/a.txt").status, 200);

  std::deque<TestConnection> newcomers;
  for (const std::string_view from : {"127.0.0.4", "127.0.0.5", "127.0.0.6"}) {
    EXPECT_EQ(newcomers.emplace_back(port(), from).Ask("GET", "/files/a.txt").status, 200);
  }
  // Completing the request now brings no answer, because its connection was closed to make room.
  sending.SendRaw("\r\n");
  EXPECT_EQ(sending.Receive().status, 0);
  for (TestConnection* closed : {&newest, &other}) EXPECT_EQ(closed->Ask("GET", "/files/a.txt").status, 0);
  probe.released = true;
  EXPECT_EQ(working.connection.Receive().status, 200);

  // Now each address holds one, and a newcomer at one of them takes the room of its own.
  TestConnection own_newcomer(port(), "127.0.0.4");
  EXPECT_EQ(own_newcomer.Ask("GET", "/files/a.txt").status, 200);
  EXPECT_EQ(newcomers[0].Ask("GET", "/files/a.txt").status, 0);
  EXPECT_EQ(newcomers[1].Ask("GET", "/files/a.txt").status, 200);
}

TEST_F(Http, BelievesOnlyAProxyAboutTheClientsAddress) {
  // The exception's text becomes the body of the answer, which lets the cases below read the
  // address that the session was given.
  probe.on_create = [] { throw std::runtime_error(UniSession().remote_host()); };
  const auto from = [this](std::string_view peer, std::string_view headers) {
    return TestConnection(port(), peer).Ask("GET", "/", headers).body;
  };
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "127.0.0.1"},
      {"X-Real-IP: 2001:db8::1\r\nX-Forwarded-For: 10.0.0.1\r\n", "2001:db8::1"},
      {"x-forwarded-for: 10.0.0.1, 192.0.2.7\r\n", "192.0.2.7"},
      {"X-Real-IP: ::ffff:10.9.9.9\r\n", "10.9.9.9"},
      {"X-Real-IP: fe80::1%2\r\n", "fe80::1"},
      {"X-Real-IP: <script>\r\n", "127.0.0.1"},
  };
  // The proxy's X-Real-IP goes before X-Forwarded-For, and of a list the last entry counts. A
  // mapped IPv4 address becomes a plain one, a zone such as %2 is dropped, and text that is no
  // address leaves the peer's own.
  for (const auto& [headers, address] : cases) EXPECT_EQ(from("127.0.0.1", headers), address) << headers;
  EXPECT_EQ(from("127.0.0.2", "X-Real-IP: 192.0.2.7\r\n"), "127.0.0.2");

  server.reset();
  options.http.proxies = ProxyAddresses("127.0.0.2");
  EXPECT_EQ(from("127.0.0.2", "X-Real-IP: 192.0.2.7\r\n"), "192.0.2.7");
  EXPECT_EQ(from("127.0.0.1", "X-Real-IP: 192.0.2.7\r\n"), "127.0.0.1");
}

TEST_F(Http, SpeaksTlsFromVersion12WithForwardSecrecy) {
  const TlsFiles files{root.PathOf("root.pem"), root.PathOf("cert.pem"), root.PathOf("key.pem")};
  options.http.tls = files;
  // The certificate doesn't exist yet. When the constructor throws, emplace leaves the optional
  // empty, so a later port() tries again.
  EXPECT_THAT([&] { port(); }, testing::ThrowsMessage<std::exception>(HasSubstr("cert.pem")));

  // Needs the openssl command on the machine. The option -nodes leaves the key unencrypted, so it
  // can be read without a passphrase.
  ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey rsa:2048 -nodes "
                                    "-subj /CN=localhost -out '{}' -keyout '{}' 2>/dev/null",
                                    files.certificate, files.key)
                            .c_str()),
            0);
  const std::string video = RandomHex(4 << 20);
  root.Write("files/long.mp4", video);
  EXPECT_FALSE(TestConnection(port()).StartTls(TLS1_1_VERSION));
  // Plain HTTP sent to the TLS port gets no answer.
  EXPECT_EQ(Get("/").status, 0);
  for (const int version : {TLS1_2_VERSION, TLS1_3_VERSION}) {
    TestConnection connection(port());
    ASSERT_TRUE(connection.StartTls(version));
    EXPECT_THAT(connection.Ask("GET", "/").body, HasSubstr("korvel-session"));
    // EXPECT_EQ would print both bodies, several megabytes each, on failure.
    EXPECT_TRUE(connection.Ask("GET", "/files/long.mp4", "Connection: close\r\n").body == video);
    EXPECT_EQ(connection.Receive().status, 0);
  }

  // TLS 1.2 agrees on a key of its own for each connection, and encrypts only in ways that authenticate.
  const std::pair<const char*, bool> ciphers[] = {
      {"AES128-SHA", false},
      {"AES256-SHA", false},
      {"AES128-GCM-SHA256", false},
      {"AES256-GCM-SHA384", false},
      {"ECDHE-RSA-AES128-SHA", false},
      {"ECDHE-RSA-AES256-SHA384", false},
      {"ECDHE-RSA-AES128-GCM-SHA256", true},
      {"ECDHE-RSA-AES256-GCM-SHA384", true},
      {"ECDHE-RSA-CHACHA20-POLY1305", true},
  };
  // Two rules are tested apart: AES128-GCM-SHA256 authenticates but has no key exchange of its
  // own, and ECDHE-RSA-AES128-SHA has the exchange but not the authenticating mode. Only suites
  // with both are taken.
  for (const auto& [cipher, taken] : ciphers)
    EXPECT_EQ(TestConnection(port()).StartTls(TLS1_2_VERSION, cipher), taken) << cipher;
}

TEST(ClientInfo, ReadsBrowserSystemAndPlatforms) {
  const struct {
    std::string_view agent, browser;
    TUniPlatforms platforms;
  } cases[] = {
      {"Mozilla/5.0 (Windows NT 10.0) Chrome/120.0.0.0 Safari/537.36 Edg/119.0", "edge 119 Windows",
       upDesktop},
      {"Mozilla/5.0 (Linux; Android 13) Chrome/120.0 Mobile Safari/537.36", "chrome 120 Android",
       upMobile | upAndroid | upPhone},
      {"Mozilla/5.0 (Android 13; Tablet; rv:121.0) Firefox/121.0", "firefox 121 Android",
       upMobile | upAndroid | upTablet},
      {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) Version/17.1 Mobile/15E148 Safari/604.1",
       "safari 17 iOS", upMobile | upiOS | upPhone | upiPhone},
      {"", " 0 ", upDesktop},
  };
  // Agents name several browsers, so the order of the checks matters: the first also contains
  // Chrome/120 and Safari but must read as edge 119. On the iPhone the version comes from
  // Version/17.1 and not from Safari/604.1, and "like Mac OS X" must not hide iOS. An empty agent
  // counts as a desktop with version 0.
  for (const auto& [agent, browser, platforms] : cases) {
    const TUniClientInfoRec client = ClientInfoOf(agent, "");
    EXPECT_EQ(fmt::format("{} {} {}", client.BrowserType, client.BrowserVersion, client.OSType), browser);
    EXPECT_EQ(client.Platforms, platforms) << agent;
  }
}

TEST(ClientInfo, TakesTheFirstLanguageIfItIsWellFormed) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"en-US,en;q=0.9", "en_US"}, {"pt-br", "pt_BR"}, {"fa;q=0.8, en", "fa"}, {"*", ""}, {"../../x", ""}};
  // Weights are ignored: "fa;q=0.8, en" gives fa although en weighs more. The region is put in
  // upper case behind an underscore, and a malformed first entry gives an empty string.
  for (const auto& [header, language] : cases) EXPECT_EQ(ClientInfoOf("", header).Language, language);
}

}  // namespace
}  // namespace korvel
