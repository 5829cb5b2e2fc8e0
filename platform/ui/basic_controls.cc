/*
 * Tells the browser about labels, buttons, panels and scroll boxes: each Describe writes its base
 * class's properties first and then its own. Scrolling goes out as a page command, because no
 * scroll position is kept here.
 */
#include "platform/ui/basic_controls.h"

#include "platform/ui/page.h"
#include "platform/ui/property_writer.h"

namespace korvel {

void TUniLabel::Describe(PropertyWriter& out) const {
  CaptionedControl::Describe(out);
  out.Flag("isHtml", text_conversion_ == txtHTML);
  // Alignment decides the box, so an aligned label stays fixed even with auto size on.
  out.Flag("fixedSize", !auto_size_ || align() != alNone);
  out.Flag("opaque", !transparent_);
}

void TUniCustomButton::Describe(PropertyWriter& out) const {
  CaptionedControl::Describe(out);
  out.Flag("locks", locks_while_busy_);
}

void TUniCustomPanel::Describe(PropertyWriter& out) const {
  CaptionedControl::Describe(out);
  out.Flag("border", border_);
  out.Flag("autoScroll", auto_scroll_);
  out.Text("html", body_html_);
}

void TUniScrollBox::ScrollTo(int x, int y) {
  page().Command("scroll", JsonList().Number("id", id()).Number("x", x).Number("y", y).AsObject());
}

void TUniScrollBox::Describe(PropertyWriter& out) const {
  TUniControl::Describe(out);
  out.Flag("verticalOnly", vertical_only_);
}

}  // namespace korvel
