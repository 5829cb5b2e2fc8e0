#pragma once

#include <string>
#include <string_view>

namespace korvel {

// 32 upper-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
// Of the text with "?" in place of every character beyond ASCII.
std::string AsciiMd5Hex(std::string_view text);

// 64 upper-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);

// That many bytes from the system's secure generator, as hexadecimal digits.
std::string RandomHex(size_t byte_count);

std::string Base64(std::string_view bytes);

// Takes the same time wherever two texts of one length differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace korvel
