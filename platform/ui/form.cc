/*
 * Takes forms from hidden to shown to freed, and runs the handlers that subclasses override on the
 * way. Show is the common path: both ShowModal variants end in it, and Close frees the form and
 * hands over the result. Work that must wait for the current handler is posted to the page with a
 * Handle, as the form or frame may be freed before it runs. Screen size and key events come in
 * from outside and are passed on to the handlers.
 */
#include "platform/ui/form.h"

#include <fmt/core.h>

#include <utility>

#include "platform/base/error.h"
#include "platform/base/number.h"
#include "platform/ui/page.h"
#include "platform/ui/property_writer.h"

namespace korvel {
namespace {

std::string KeysJson(const MonitoredKeys& monitored) {
  if (!monitored.Enabled) return "";
  JsonList ranges;
  for (const MonitoredKey& key : monitored.Keys) {
    // Entries without a positive end, such as a default MonitoredKey, are left out. Keys 65 to 90
    // with HandleBrowser off become [65,90,false].
    if (key.KeyEnd > 0) ranges.Add(fmt::format("[{},{},{}]", key.KeyStart, key.KeyEnd, key.HandleBrowser));
  }
  return JsonList()
      .Member("ranges", ranges.AsArray())
      .Flag("handleAll", monitored.KeyHandleAll)
      .Flag("enableAll", monitored.KeyEnableAll)
      .AsObject();
}

}  // namespace

void TUniForm::Define(const ControlDefinition& definition) {
  CaptionedControl::Define(definition);
  // Comes after the base class, so that it overrides a visibility that the definition may have
  // set.
  set_visible(false);
}

void TUniForm::PostHandler(void (TUniForm::*handler)()) {
  page().Post([form = Handle<TUniForm>(this), handler] {
    // The call through the member pointer is virtual, so the subclass's override runs.
    if (form) (form.get()->*handler)();
  });
}

void TUniForm::Show() {
  // Maximize may have been called while the screen size was still unknown, when it could only set
  // the flag.
  if (maximized_) Maximize();
  // Guarded, so that a form whose preparation fails is still there to be closed.
  page().Guard([this] { UniFormBeforeShow(); });
  set_visible(true);
  // Both are posted before UniFormShow, so they are queued even if that handler throws.
  PostHandler(&TUniForm::UniFormAfterShow);
  PostHandler(&TUniForm::UniFormReady);
  UniFormShow();
}

void TUniForm::ShowModal(std::function<void(TModalResult)> on_close) {
  // Stored before Show, because a handler that runs during Show may already close the form.
  on_close_ = std::move(on_close);
  Change(modal_, true);
  Show();
}

TModalResult TUniForm::ShowModal() {
  if (modal_) throw EComponentError("Cannot make a visible window modal");
  ShowModal(nullptr);
  page().RunEventsUntil([this] { return freed(); });
  // Read after the form was freed, so this relies on Free leaving the object in memory for now, as
  // Close does. A form freed without Close gives mrNone.
  return modal_result_;
}

void TUniForm::Close(TModalResult result) {
  if (main_) return page().Terminate("");
  modal_result_ = result;
  Free();
  // Emptied before the call, so that a second Close cannot run the callback again.
  if (const auto on_close = std::exchange(on_close_, nullptr)) on_close(result);
}

void TUniForm::Maximize() {
  maximized_ = true;
  const Size screen = page().screen_size();
  if (screen.width > 0 && screen.height > 0) set_bounds({0, 0, screen.width, screen.height});
}

void TUniForm::MakeMainForm() {
  main_ = true;
  Maximize();
}

void TUniForm::ScreenResized() {
  if (maximized_) Maximize();
  const Size screen = page().screen_size();
  // Each unknown dimension is replaced on its own: a screen of 0 by 600 and a form 800 wide report
  // 800 by 600.
  UniFormScreenResize(screen.width > 0 ? screen.width : width(),
                      screen.height > 0 ? screen.height : height());
}

void TUniForm::HandleEvent(std::string_view event, const TUniStrings& params) {
  if (event != "keydown") return CaptionedControl::HandleEvent(event, params);
  if (!key_preview_ || !AcceptsInput()) return;
  // The shift parameter is a sum of the ss flags: 5 is ssShift and ssCtrl.
  UniFormKeyDown(StrToIntDef(params.Value("key"), 0),
                 static_cast<TShiftState>(StrToIntDef(params.Value("shift"), 0)));
}

void TUniForm::Destroying() {
  page().Guard([this] { UniFormDestroy(); });
  CaptionedControl::Destroying();
}

void TUniForm::Describe(PropertyWriter& out) const {
  CaptionedControl::Describe(out);
  out.Flag("modal", modal_);
  out.Flag("autoScroll", auto_scroll_);
  out.Flag("keyPreview", key_preview_);
  out.Flag("navigateKeys", navigate_keys_);
  out.Json("keys", KeysJson(monitored_keys_));
  // A mask with an empty message goes out as a quoted empty string, and so differs from no mask.
  out.Json("mask", mask_ ? JsonString(*mask_) : "");
}

void TUniFrame::Describe(PropertyWriter& out) const {
  TUniControl::Describe(out);
  out.Flag("autoScroll", auto_scroll_);
}

// set_parent calls this for each new parent that is not null, so a frame that moves to another
// parent gets UniFrameReady again.
void TUniFrame::ParentChanged() {
  page().Post([frame = Handle<TUniFrame>(this)] {
    if (frame) frame->UniFrameReady();
  });
}

}  // namespace korvel
