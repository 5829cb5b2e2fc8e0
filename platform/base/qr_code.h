#pragma once

#include <string>
#include <vector>

namespace korvel {

// The smallest QR Code symbol that holds a text, at error-correction level M.
class QrCode {
 public:
  // Throws EConvertError for a text that is empty or does not fit.
  QrCode(const std::string& text, int quiet_zone);

  // In modules, the quiet zone included.
  int size() const { return symbol_size_ + 2 * quiet_zone_; }
  bool IsDark(int column, int row) const;

 private:
  int quiet_zone_;
  int symbol_size_;
  std::vector<bool> dark_;
};

}  // namespace korvel
