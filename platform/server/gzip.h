#pragma once

#include <string>
#include <string_view>

namespace korvel {

enum class GzipEffort { kFastest, kSmallest };

std::string Gzip(std::string_view bytes, GzipEffort effort);

// Only for what Gzip has made.
std::string Gunzip(std::string_view packed);

}  // namespace korvel
