// The controls that the user types into.
#pragma once

#include "platform/ui/control.h"

namespace korvel {

class TUniCustomEdit : public TUniControl {
 public:
  bool has_alignment() const override { return true; }

  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  // What the user typed. Ignored when the user could not have typed it.
  void ReceiveText(std::string_view text);

  // Shown while the text is empty.
  const std::string& empty_text() const { return empty_text_; }
  void set_empty_text(std::string_view text) { Change(empty_text_, text); }
  bool read_only() const { return read_only_; }
  void set_read_only(bool read_only) { Change(read_only_, read_only); }

  // After the user has changed the text; the browser tells only when there is a handler.
  void set_on_change(TNotifyEvent handler);
  void HandleEvent(std::string_view event, const TUniStrings& params) override;

 protected:
  void Describe(PropertyWriter& out) const override;

 private:
  std::string text_;
  std::string empty_text_;
  TNotifyEvent on_change_;
  uint32_t text_revision_ = 0;
  bool read_only_ = false;
};

// HTML that stands before an edit, inside its box.
struct FieldLabel {
  std::string html = {};
  int width = 0;
  std::string separator = {};
  TAlignment alignment = taLeftJustify;
  bool operator==(const FieldLabel&) const = default;
};

class TUniEdit : public TUniCustomEdit {
 public:
  // 0 shows the text.
  char password_char() const { return password_char_; }
  void set_password_char(char mask) { Change(password_char_, mask); }
  // "9" takes a digit and "A" a letter; any other character stands for itself.
  const std::string& input_mask() const { return input_mask_; }
  void set_input_mask(std::string_view mask) { Change(input_mask_, mask); }
  void set_clear_button(bool shown) { Change(clear_button_, shown); }
  const FieldLabel& field_label() const { return field_label_; }
  void set_field_label(const FieldLabel& label) { Change(field_label_, label); }

 protected:
  std::string_view Widget() const override { return "edit"; }
  void Describe(PropertyWriter& out) const override;

 private:
  std::string input_mask_;
  FieldLabel field_label_;
  char password_char_ = 0;
  bool clear_button_ = false;
};

class TUniMemo : public TUniCustomEdit {
 public:
  void AddLine(std::string_view line) {
    set_text(text().empty() ? std::string(line) : text() + "\n" + std::string(line));
  }

 protected:
  std::string_view Widget() const override { return "memo"; }
};

class TUniComboBox : public TUniCustomEdit {
 public:
  const std::vector<std::string>& items() const { return items_; }
  void set_items(const std::vector<std::string>& items) { Change(items_, items); }
  // The item that equals the text, or -1.
  int item_index() const;
  void set_item_index(int index);

 protected:
  std::string_view Widget() const override { return "comboBox"; }
  void Describe(PropertyWriter& out) const override;

 private:
  std::vector<std::string> items_;
};

enum TUniDateTimeKind : uint8_t { tUniDate, tUniTime, tUniDateTime };

// Its text is the moment in its formats, which are patterns as FormatDateTime reads them.
class TUniDateTimePicker : public TUniCustomEdit {
 public:
  TUniDateTimeKind kind() const { return kind_; }
  void set_kind(TUniDateTimeKind kind) { Change(kind_, kind); }
  const std::string& date_format() const { return date_format_; }
  void set_date_format(std::string_view format) { Change(date_format_, format); }
  const std::string& time_format() const { return time_format_; }
  void set_time_format(std::string_view format) { Change(time_format_, format); }

 protected:
  std::string_view Widget() const override { return "datePicker"; }
  void Describe(PropertyWriter& out) const override;

 private:
  std::string date_format_ = "dd/MM/yyyy";
  std::string time_format_ = "HH:mm:ss";
  TUniDateTimeKind kind_ = tUniDate;
};

}  // namespace korvel
