#pragma once

#include "platform/ui/control.h"

namespace korvel {

struct PrepareFlags {
  bool Align = false;
  bool ResizeBlocks = false;
  bool MainMenuExists = false;
  bool AdjustColors = false;
};

// The layout engine's entry: every form and frame calls it when it is created, shown or resized.
void zk_PrepareForm(TUniControl& Form, PrepareFlags flags);

// Sizes and places every open form but the main form.
void zk_AlignForms(TUniControl* MenuPanel, bool ResizeBlocks);

// Lays out the frames that were opened inside parents.
void zk_ResizeListedFrames();

}  // namespace korvel
