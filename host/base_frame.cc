#include "host/base_frame.h"

#include "framework/layout/prepare_form.h"
#include "framework/services/dm_zk.h"

namespace korvel {

TfrmBase::TfrmBase()
    : paBaseTop(Add<TUniContainerPanel>(
          {.name = "paBaseTop", .bounds = {0, 0, 1020, 40}, .align = alTop, .color = clWhite})),
      paBaseBackGround(
          Add<TUniContainerPanel>({.name = "paBaseBackGround", .align = alClient, .color = Rgb(0xEAEAEA)})),
      htmlFrame(Add<TUniHTMLFrame>({.name = "htmlFrame", .bounds = {0, 0, 29, 39}, .visible = false})),
      zkSweetAlert(Own<TUniSweetAlert>("zkSweetAlert")) {
  set_name("frmBase");
  paBaseTop.set_parent(&paBaseBackGround);
  Define({.bounds = {0, 0, 1020, 650}, .align = alClient, .font = {.name = "Calibri", .height = 13}});
  set_auto_scroll(true);

  zkSweetAlert.Title = "Title";
  zkSweetAlert.ConfirmButtonText = "OK";
  zkSweetAlert.CancelButtonText = "Cancel";
  zkSweetAlert.Padding = 20;
  zkSweetAlert.FocusCancel = true;
}

void TfrmBase::UniFrameCreate() { zk_PrepareForm(*this, {.MainMenuExists = true, .AdjustColors = true}); }

void TfrmBase::UniFrameReady() { dm_zk()->zk_ResizeBlocks(this, true, true, true); }

}  // namespace korvel
