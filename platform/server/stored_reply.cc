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

HttpResponse StoredReply::Response(Coding accepted) const {
  const bool unpack = packed_ && accepted != Coding::kGzip;
  HttpResponse response = UncachedResponse(200, "application/json", unpack ? Gunzip(json_.view()) : json_);
  if (packed_ && !unpack) response.AddHeader("Content-Encoding", "gzip");
  for (const std::string& cookie : cookies_) response.AddHeader("Set-Cookie", cookie);
  return response;
}

}  // namespace korvel
