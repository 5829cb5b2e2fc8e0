// The guided tour: one highlighted control at a time, with an arrow and a message beside it.
#include <fmt/core.h>

#include <algorithm>

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "platform/base/escape.h"
#include "platform/base/ini.h"
#include "platform/base/settings.h"
#include "platform/server/session.h"
#include "platform/ui/basic_controls.h"
#include "platform/ui/edits.h"

namespace korvel {
namespace {

constexpr TColor kTextBackground = 0x002A2A2A;
constexpr TColor kTextColor = 0x00C0C0C0;
constexpr int kArrowInset = 20;
constexpr int kMessageOverlap = 5;

struct Place {
  int left;
  int top;
};

struct TourStep {
  std::string control;
  std::string arrow;
  Place offset;
  std::string title;
  std::string text;
};

TourStep ReadStep(const TComponent& form, int number) {
  const auto file = LoadIni(fmt::format("{}guide-tour/{}.ini", FilesFolder(), LowerCase(form.name())));
  const std::string section = fmt::format("object{}", number);
  const auto pixels = [&](std::string_view key) {
    return std::clamp(file->ReadInteger(section, key, 0), -kMaxPixels, kMaxPixels);
  };
  return {.control = file->ReadString(section, "name"),
          .arrow = file->ReadString(section, "arrow"),
          .offset = {pixels("Offset_x"), pixels("Offset_y")},
          .title = file->ReadString(section, "title"),
          .text = file->ReadString(section, "text")};
}

void ShowTexts(const TComponent& form, const TourStep& step) {
  if (auto* title = form.Find<CaptionedControl>("labTourTit1")) title->set_caption(step.title);
  if (auto* memo = form.Find<TUniMemo>("memoTour")) {
    memo->set_color(kTextBackground);
    memo->set_font_color(kTextColor);
    memo->set_text(step.text);
  }
}

void ShowOverlay(const TComponent& form, bool shown) {
  if (auto* overlay = form.Find<TUniControl>("paTourTransp")) {
    overlay->set_align(alClient);
    overlay->set_visible(shown);
  }
}

void QueueAddCls(const TUniControl* control, std::string_view cls) {
  if (control) UniSession().AddJS(fmt::format("{}.addCls('{}')", control->JSName(), cls));
}

void StyleButtons(const TComponent& form) {
  if (!form.Find<TUniControl>("btnPrior")) return;
  for (const auto name : {"btnPrior", "btnNext"}) QueueAddCls(form.Find<TUniControl>(name), "ButtonBlueDark");
}

// An unknown side is laid out as "up".
Place ArrowPlace(const TourStep& step, const Rect& target) {
  const auto [x, y] = step.offset;
  if (step.arrow == "down") return {target.left + x, target.top + y};
  if (step.arrow == "left") return {target.left + target.width - x - kArrowInset, target.top + y};
  if (step.arrow == "right") return {target.left - target.width + x, target.top + y};
  return {target.left + x, target.top + target.height - y};
}

Place MessagePlace(std::string_view side, const Rect& arrow, const Rect& message) {
  if (side == "down") return {arrow.left, arrow.top - message.height};
  if (side == "left") return {arrow.left + arrow.width - kMessageOverlap, arrow.top};
  if (side == "right") return {arrow.left - arrow.width, arrow.top};
  return {arrow.left, arrow.top + arrow.height - kMessageOverlap};
}

// To its place by the arrow, in the window as the page is laid out. Only the browser knows how far the
// content is scrolled, and so holds the panel, which holds the tour's buttons, where it can be seen.
void SlideMessage(const TUniControl& message, Place place) {
  UniSession().AddJS(
      fmt::format("{}.animate({{ duration: 400, to: {{      x:{},            y:{},      opacity: 1 }} }} );",
                  message.JSName(), place.left, place.top));
}

// The sum of its and its parents' places; nothing for no control.
Place InWindow(const TUniControl* control) {
  Place place = {0, 0};
  dm_zk()->zk_GetObjParent(nullptr, control, place.left, place.top, nullptr);
  return place;
}

// The pieces of a step lie on the form's overlay, which need not stand at the window's corner.
void PlaceInWindow(TUniControl& piece, const Rect& box) {
  const Place origin = InWindow(piece.parent());
  piece.set_bounds({box.left - origin.left, box.top - origin.top, box.width, box.height});
}

void Present(const TComponent& form, const TourStep& step, TUniControl& subject) {
  const Place place = InWindow(&subject);
  const Rect target = {place.left, place.top, subject.width(), subject.height()};
  if (auto* highlight = form.Find<TUniControl>("paObjFeatured")) {
    highlight->set_align(alNone);
    PlaceInWindow(*highlight, target);
  }
  auto* message = form.Find<TUniControl>("paMessage");
  if (message) message->SetFocus();
  QueueAddCls(message, "shadow-obj-tour");

  auto* arrow = form.Find<TUniControl>("labImg" + step.arrow);
  if (!arrow) return;
  const auto [left, top] = ArrowPlace(step, target);
  const Rect pointer = {left, top, arrow->width(), arrow->height()};
  arrow->set_visible(true);
  PlaceInWindow(*arrow, pointer);
  if (!message) return;
  // The browser, which knows how far the content is scrolled, brings the subject into view first.
  message->set_shown_beside({&subject, arrow});
  SlideMessage(*message, MessagePlace(step.arrow, pointer, message->bounds()));
}

}  // namespace

void tdm_zk::zk_ShowTour(TComponent& pForm) {
  try {
    State().touring_form = nullptr;
    const TourStep step = ReadStep(pForm, State().varI_GuideTourSeq);
    ShowTexts(pForm, step);
    ShowOverlay(pForm, !step.control.empty());
    if (step.control.empty()) return;
    StyleButtons(pForm);

    auto* control = pForm.Find<TUniControl>(step.control);
    if (!control) {
      return zk_ShowError(
          fmt::format("objCurrent:<strong>{}</strong> not found. Check the file. of config. TOUR",
                      EscapeHtml(step.control)));
    }
    Present(pForm, step, *control);
    State().touring_form = &pForm;
  } catch (const std::exception&) {
    zk_ShowSweetAlert(State().MSG_ERROR, "zk_ShowTour Failed !", "error");
  }
}

// Once every form has followed a new screen size, since the step's subject may have moved with its form.
void tdm_zk::zk_ShowTourAgain() {
  UniSession().Post([] {
    if (TComponent* form = State().touring_form.get()) dm_zk()->zk_ShowTour(*form);
  });
}

void tdm_zk::zk_NextTour(TComponent*, TComponent& pForm) {
  ++State().varI_GuideTourSeq;
  zk_ShowTour(pForm);
}

}  // namespace korvel
