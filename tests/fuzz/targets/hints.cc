// Hints and captions through all the passes, as a page is booted, resized and clicked.
#include <algorithm>

#include "framework/layout/prepare_form.h"
#include "platform/base/error.h"
#include "platform/ui/edits.h"
#include "platform/ui/page_control.h"
#include "tests/fuzz/targets/site.h"
#include "tests/fuzz/targets/target.h"
#include "tests/gallery/gallery.h"

namespace korvel {
namespace {

// Counts controls that were really added, so lines that are dropped do not use up the allowance.
constexpr size_t kMostControls = 12;
constexpr Size kScreens[] = {{320, 568}, {844, 390}, {1920, 1080}};

template <typename T>
TUniControl& AddControl(TUniControl& parent, const ControlDefinition& definition) {
  return parent.Add<T>(definition);
}

// A second form, which is open above the main form.
TUniControl& AddForm(TUniControl&, const ControlDefinition& definition) {
  auto& form = UniApplication().Own<TUniForm>(definition.name);
  form.Define(definition);
  // The form's own controls come from later lines, after this function has returned, so showing
  // and preparing it are posted. The callback holds a reference: the form must still exist when it
  // runs.
  UniSession().Post([&form] {
    form.Show();
    zk_PrepareForm(form, {.Align = true, .ResizeBlocks = true, .AdjustColors = true});
  });
  return form;
}

constexpr struct {
  std::string_view name;
  TUniControl& (*add)(TUniControl&, const ControlDefinition&);
} kKinds[] = {
    {"block", AddControl<TUniContainerPanel>},
    {"panel", AddControl<TUniPanel>},
    {"box", AddControl<TUniScrollBox>},
    {"label", AddControl<TUniLabel>},
    {"button", AddControl<TUniButton>},
    {"bitbtn", AddControl<TUniBitBtn>},
    {"speed", AddControl<TUniSpeedButton>},
    {"edit", AddControl<TUniEdit>},
    {"memo", AddControl<TUniMemo>},
    {"combo", AddControl<TUniComboBox>},
    {"date", AddControl<TUniDateTimePicker>},
    {"image", AddControl<TUniImage>},
    {"html", AddControl<TUniHTMLFrame>},
    {"url", AddControl<TUniURLFrame>},
    {"pages", AddControl<TUniPageControl>},
    {"sheet", AddControl<TUniTabSheet>},
    {"frame", AddControl<TUniFrame>},
    {"form", AddForm},
};

class TDescribedForm : public GalleryForm {
 public:
  explicit TDescribedForm(std::string_view lines) {
    for (const std::string_view line : Split(lines, '\n')) {
      if (controls.size() < kMostControls) AddLine(line);
    }
  }

  std::vector<Handle<TUniControl>> controls;

 private:
  void AddLine(std::string_view line) {
    // A line can go at most one level below the last control added. With two parents, five blanks
    // give depth 1; the other four stay in the first field, which then matches no kind, so the
    // line is dropped. On an empty line the search gives npos, which the cap turns into a valid
    // index.
    const size_t depth = std::min(line.find_first_not_of(' '), parents_.size() - 1);
    std::vector<std::string_view> fields = Split(line.substr(std::min(depth, line.size())), '\t');
    // Missing fields become empty and surplus ones are cut off, so the indexes up to 3 below are
    // valid.
    fields.resize(4);
    const auto* kind = std::ranges::find_if(kKinds, [&](const auto& kind) { return kind.name == fields[0]; });
    // An empty name passes too. The unsigned char matters, as isalnum() is undefined for negative
    // values.
    const bool is_name =
        std::ranges::all_of(fields[1], [](unsigned char c) { return isalnum(c) || c == '_'; });
    if (kind == std::end(kKinds) || !is_name || IsMainFormName(fields[1])) return;

    // Cut back only once the line is accepted, so a dropped line leaves the nesting as it was. If
    // adding throws, the cut stays.
    parents_.resize(depth + 1);
    // Tops run 0, 20, 40 while each control is 40 high, so neighbours under one parent are given
    // overlapping bounds.
    const int top = 20 * static_cast<int>(controls.size());
    try {
      TUniControl& control = kind->add(
          *parents_.back(),
          {.name = fields[1], .bounds = {10, top, 200, 40}, .hint = fields[2], .caption = fields[3]});
      if (auto* edit = control.As<TUniCustomEdit>()) edit->set_text(fields[3]);
      parents_.push_back(&control);
      controls.emplace_back(&control);
    } catch (const EComponentError&) {
      // The name is taken.
    }
  }

  // The grid block stays at index 0, since the list is never cut below one entry; back() and
  // size() - 1 rely on that.
  std::vector<TUniControl*> parents_ = {&sboxGridBlock};
};

}  // namespace

// The device on the first line, then a line for each control: its kind, name, hint and caption, separated by
// tabs. Leading blanks give its depth.
FuzzTarget HintsTarget() {
  return [site = std::make_shared<Site>()](std::string_view input) {
    const std::string text = ValidUtf8(input);
    // The factory refers to this call's text, so each input must set it anew before its tab
    // starts.
    Registrations().main_form = [&] { return std::make_unique<TDescribedForm>(After(text, "\n")); };
    Tab tab({.client = ClientOn(Before(text, "\n"))});

    std::vector<BrowserEvent> events;
    for (const Size screen : kScreens) events.push_back(ResizeEvent(screen));
    for (const Handle<TUniControl>& control : tab.session().main_form()->As<TDescribedForm>()->controls) {
      // A handle may have lost its control by now. Paths are taken once, so later rounds click the
      // same paths whatever has become of the controls.
      if (control) events.push_back({control->Path(), "click"});
    }
    tab.PlayUntilSteady(events);
  };
}

}  // namespace korvel
