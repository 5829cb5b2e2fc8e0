#include "platform/server/stored_reply.h"

#include "platform/server/gzip.h"

namespace korvel {
namespace {

constexpr size_t kShortestPacked = 2048;

}  // namespace

StoredReply::StoredReply(Reply reply)
    : packed_(reply.json.size() >= kShortestPacked), cookies_(std::move(reply.cookies)) {
  json_ = packed_ ? Gzip(reply.json, GzipEffort::kFastest) : std::move(reply.json);
}

HttpResponse StoredReply::Response(bool accepts_gzip) const {
  const bool unpack = packed_ && !accepts_gzip;
  HttpResponse response = UncachedResponse(200, "application/json", unpack ? Gunzip(json_.view()) : json_);
  if (packed_ && accepts_gzip) response.AddHeader("Content-Encoding", "gzip");
  for (const std::string& cookie : cookies_) response.AddHeader("Set-Cookie", cookie);
  return response;
}

}  // namespace korvel
