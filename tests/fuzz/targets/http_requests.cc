// Requests as they reach the server, cut into pieces as the network pleases.
#include <fmt/core.h>

#include <functional>
#include <random>
#include <vector>

#include "platform/server/request_parser.h"
#include "tests/fuzz/targets/target.h"

namespace korvel {
namespace {

// Small, so that short inputs reach them.
constexpr HttpLimits kLimits{.header_bytes = 256, .body_bytes = 512};

// What a connection makes of its bytes: the requests that it answers, and then how it stops.
struct Outcome {
  std::vector<std::string> requests;
  int refusal = 0;
};

std::string Describe(RequestParser& parser) {
  const bool keep_alive = parser.KeepAlive(), http_1_0 = parser.http_1_0();
  const HttpRequest request = parser.TakeRequest("192.0.2.1", Peer::kProxy);
  return fmt::format("{} {} 1.0={} keep-alive={} from={}\n{}|{}|{}|{}|{}|{}|{}|{}\n{}", request.method,
                     request.target, http_1_0, keep_alive, request.remote_host, request.accept_encoding,
                     request.accept_language, request.content_type, request.cookie, request.if_none_match,
                     request.if_range, request.range, request.user_agent, request.body);
}

// As HttpConnection reads: each piece on its own, and requests one behind the other.
Outcome Read(std::string_view input, const std::vector<size_t>& pieces) {
  Outcome outcome;
  boost::beast::flat_buffer buffer;
  std::optional<RequestParser> parser;
  for (const size_t size : pieces) {
    const std::string_view piece = input.substr(0, size);
    input.remove_prefix(piece.size());
    buffer.commit(boost::asio::buffer_copy(buffer.prepare(piece.size()), boost::asio::buffer(piece)));
    for (;;) {
      if (!parser) parser.emplace(kLimits);
      outcome.refusal = parser->Consume(buffer);
      if (outcome.refusal) return outcome;
      if (!parser->is_done()) break;
      outcome.requests.push_back(Describe(*parser));
      parser.reset();
    }
  }
  return outcome;
}

std::vector<size_t> RandomPieces(std::string_view input) {
  std::minstd_rand random(std::hash<std::string_view>()(input));
  std::vector<size_t> pieces;
  for (size_t cut = 0; cut < input.size(); cut += pieces.back()) pieces.push_back(1 + random() % 9);
  return pieces;
}

}  // namespace

// The bytes that a client sends on one connection. Whole, byte by byte and in random pieces, they must
// give the same requests. In pieces a request may wait where the whole is refused, never the reverse.
FuzzTarget HttpRequestsTarget() {
  return [](std::string_view input) {
    const Outcome whole = Read(input, {input.size()});
    for (const std::vector<size_t>& pieces : {std::vector<size_t>(input.size(), 1), RandomPieces(input)}) {
      const Outcome cut = Read(input, pieces);
      const std::string evidence =
          fmt::format("{} requests whole, {} in pieces; refused with {} and {}", whole.requests.size(),
                      cut.requests.size(), whole.refusal, cut.refusal);
      Require(cut.requests == whole.requests, "Pieces give other requests than the whole", evidence);
      Require(whole.refusal != 0 || cut.refusal == 0, "Pieces are refused where the whole is not", evidence);
    }
  };
}

}  // namespace korvel
