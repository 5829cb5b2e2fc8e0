/*
 * Encodes a text with libqrencode and copies the symbol's modules, row by row, into one flat list.
 * The quiet zone is not stored: lookups shift their coordinates by it and find light modules
 * outside the symbol.
 */
#include "platform/base/qr_code.h"

#include <qrencode.h>

#include <memory>

#include "platform/base/error.h"

namespace korvel {
namespace {

constexpr int kSmallestVersion = 0;

QRcode* Encode(const std::string& text) {
  // The encoder that chooses among the modes would stop at a NUL.
  if (text.find('\0') == text.npos) {
    return QRcode_encodeString(text.c_str(), kSmallestVersion, QR_ECLEVEL_M, QR_MODE_8, /*casesensitive=*/1);
  }
  return QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                           kSmallestVersion, QR_ECLEVEL_M);
}

}  // namespace

QrCode::QrCode(const std::string& text, int quiet_zone) : quiet_zone_(quiet_zone) {
  if (text.empty()) throw EConvertError("A QR code needs a text");
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> symbol(Encode(text), QRcode_free);
  if (!symbol) throw EConvertError("The text is too long for a QR code");

  symbol_size_ = symbol->width;
  // In libqrencode's bytes the lowest bit tells dark from light; the others describe the module's
  // role.
  for (int at = 0; at < symbol_size_ * symbol_size_; ++at) dark_.push_back(symbol->data[at] & 1);
}

// With a quiet zone of 4, column 4 and row 4 give the symbol's first module, and column 3 is
// light.
bool QrCode::IsDark(int column, int row) const {
  const int x = column - quiet_zone_;
  const int y = row - quiet_zone_;
  return x >= 0 && y >= 0 && x < symbol_size_ && y < symbol_size_ && dark_[y * symbol_size_ + x];
}

}  // namespace korvel
