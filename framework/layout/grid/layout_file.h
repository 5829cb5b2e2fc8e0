#pragma once

#include <memory>

#include "platform/base/ini.h"
#include "platform/ui/control.h"

namespace korvel {

// "files/zk-forms/<form>.ini", whose sections replace the hints of the form's blocks. It serves one pass:
// after that the hints hold what the grid remembers, and must stay.
class LayoutFile {
 public:
  // Has no effect when the file is missing or unreadable, or the form is marked.
  explicit LayoutFile(TUniControl& form);

  void ApplyTo(TUniControl& block);
  // Marks the form if any block has taken its hint from the file.
  void MarkForm();

 private:
  TUniControl& form_;
  std::shared_ptr<const IniFile> file_;
  bool applied_ = false;
};

}  // namespace korvel
