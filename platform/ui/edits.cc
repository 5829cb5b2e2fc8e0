/*
 * Keeps the text and options of the edit controls and writes them to a PropertyWriter. Text enters
 * on two paths: set_text for the program, which raises the revision when the text differs, and
 * ReceiveText for the user, which does not. The "change" event itself brings no text and only runs
 * the handler. Each Describe adds its properties after those of its base class.
 */
#include "platform/ui/edits.h"

#include <algorithm>

#include "platform/ui/property_writer.h"

namespace korvel {

void TUniCustomEdit::set_text(std::string_view text) {
  if (Change(text_, text)) ++text_revision_;
}

void TUniCustomEdit::ReceiveText(std::string_view text) {
  if (AcceptsInput() && !read_only_) text_ = text;
}

void TUniCustomEdit::set_on_change(TNotifyEvent handler) {
  on_change_ = std::move(handler);
  Touch();
}

void TUniCustomEdit::HandleEvent(std::string_view event, const TUniStrings& params) {
  if (event != "change") return TUniControl::HandleEvent(event, params);
  // Runs a copy, so that the handler may replace or clear on_change_ while it is running.
  if (const TNotifyEvent handler = on_change_; handler && AcceptsInput() && !read_only_) handler(*this);
}

void TUniCustomEdit::Describe(PropertyWriter& out) const {
  TUniControl::Describe(out);
  out.RevisedText("text", text_, text_revision_);
  out.Text("emptyText", empty_text_);
  out.Flag("readOnly", read_only_);
  out.Flag("reportsChange", on_change_ != nullptr);
}

void TUniEdit::Describe(PropertyWriter& out) const {
  TUniCustomEdit::Describe(out);
  out.Flag("password", password_char_ != 0);
  out.Text("inputMask", input_mask_);
  out.Flag("clearButton", clear_button_);
  // The separator counts only with a label: "Name" and ":" give "Name:", but an empty label gives
  // "" and not ":".
  out.Text("fieldLabel", field_label_.html.empty() ? "" : field_label_.html + field_label_.separator);
  out.Number("fieldLabelWidth", field_label_.width);
  out.Flag("fieldLabelRight", field_label_.alignment == taRightJustify);
}

int TUniComboBox::item_index() const {
  // The first match wins. With items "a", "b", "a", set_item_index(2) sets the text "a" and this
  // then returns 0.
  const auto item = std::ranges::find(items_, text());
  return item == items_.end() ? -1 : static_cast<int>(item - items_.begin());
}

void TUniComboBox::set_item_index(int index) {
  set_text(index >= 0 && index < std::ssize(items_) ? items_[index] : "");
}

void TUniComboBox::Describe(PropertyWriter& out) const {
  TUniCustomEdit::Describe(out);
  JsonList items;
  for (const std::string& item : items_) items.Add(JsonString(item));
  out.Json("items", items.AsArray());
}

void TUniDateTimePicker::Describe(PropertyWriter& out) const {
  TUniCustomEdit::Describe(out);
  // The format of the part that the kind leaves out goes out empty; tUniDateTime sends both.
  out.Text("dateFormat", kind_ == tUniTime ? "" : date_format_);
  out.Text("timeFormat", kind_ == tUniDate ? "" : time_format_);
}

}  // namespace korvel
