/*
 * Turns files and picture bytes into addresses and describes the image, HTML and URL controls.
 * Both loaders of TUniImage end in set_url, so the last call decides what is shown.
 */
#include "platform/ui/media.h"

#include <fmt/core.h>

#include "platform/base/digest.h"
#include "platform/base/error.h"
#include "platform/base/escape.h"
#include "platform/base/file.h"
#include "platform/base/file_versions.h"
#include "platform/base/settings.h"
#include "platform/ui/property_writer.h"

namespace korvel {

void TUniImage::LoadFromFile(const std::string& path) {
  // A path without the folder's exact prefix is not looked up and ends in the same error as a
  // missing file.
  const std::optional<std::string> found =
      path.starts_with(FilesFolder()) ? FindFileIgnoringCase(path) : std::nullopt;
  if (!found) throw EFOpenError(fmt::format("Cannot open file \"{}\"", path));
  // Takes the name as found, with the file's real letter case. Cutting off the start folder makes
  // it relative to the page, which needs the files folder to lie under the start folder.
  set_url(PercentEncode(found->substr(StartFolder().size()), "/"));
}

// Base64 makes 4 characters of 3 bytes, so 3,000 bytes take 4,000 characters, all of them kept in
// url_.
void TUniImage::LoadPng(std::string_view png) { set_url("data:image/png;base64," + Base64(png)); }

void TUniImage::Describe(PropertyWriter& out) const {
  TUniControl::Describe(out);
  // The picture may change without the control, as a merchant's logo does.
  out.Text("url", VersionedAddress(url_));
  out.Flag("stretch", stretch_);
  out.Flag("proportional", proportional_);
  out.Flag("center", center_);
}

void TUniHTMLFrame::HandleEvent(std::string_view event, const TUniStrings& params) {
  // With a handler set, every event goes to it and the base class sees none.
  if (OnAjaxEvent) return OnAjaxEvent(*this, event, params);
  TUniControl::HandleEvent(event, params);
}

void TUniHTMLFrame::Describe(PropertyWriter& out) const {
  TUniControl::Describe(out);
  out.Text("html", html_);
  out.Flag("autoScroll", auto_scroll_);
}

void TUniURLFrame::Describe(PropertyWriter& out) const {
  TUniControl::Describe(out);
  // Sent as it was set, without the VersionedAddress step that TUniImage applies.
  out.Text("url", url_);
}

}  // namespace korvel
