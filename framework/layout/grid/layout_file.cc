#include "framework/layout/grid/layout_file.h"

#include <fmt/core.h>

#include "framework/layout/measures.h"
#include "platform/base/error.h"
#include "platform/base/settings.h"
#include "platform/base/shared_file.h"

namespace korvel {
namespace {

constexpr std::string_view kMarker = "zkfrmloaded:";

}  // namespace

LayoutFile::LayoutFile(TUniControl& form) : form_(form) {
  if (HasKey(kMarker, form.hint()) || !IsPlainFileName(form.name())) return;
  try {
    file_ = LoadSharedFile<IniFile>(fmt::format("{}zk-forms/{}.ini", FilesFolder(), AsciiLower(form.name())));
  } catch (const EFOpenError&) {
    // The hints of the form's definition will do.
  }
}

void LayoutFile::ApplyTo(TUniControl& block) {
  const std::string directives = file_ ? file_->ReadString(block.name(), "cmd") : "";
  if (directives.empty()) return;
  block.set_hint(Bracketed(directives));
  applied_ = true;
}

void LayoutFile::MarkForm() {
  if (!applied_) return;
  const std::string& hint = form_.hint();
  form_.set_hint(Contains(hint, "]]") ? fmt::format("[[{}|{}", kMarker, DropChars(hint, 2))
                                      : fmt::format("[[{}]]", kMarker));
}

}  // namespace korvel
