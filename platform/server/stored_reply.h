#pragma once

#include <string>
#include <vector>

#include "platform/server/http_message.h"
#include "platform/server/session.h"

namespace korvel {

// A reply as a session keeps it for a retry. A long one is compressed, once for both the wire and the memory.
class StoredReply {
 public:
  StoredReply() = default;
  explicit StoredReply(Reply reply);

  HttpResponse Response(Coding accepted) const;

 private:
  SharedBytes json_;
  bool packed_ = false;
  std::vector<std::string> cookies_;
};

}  // namespace korvel
