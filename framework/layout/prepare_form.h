#pragma once

#include "platform/ui/control.h"

namespace korvel {

struct PrepareFlags {
  // Size and place the open forms.
  bool Align = false;
  // While aligning, lay out their blocks too. That takes the place of the Bootstrap pass.
  bool ResizeBlocks = false;
  // Leave room for the side menu.
  bool MainMenuExists = false;
  // Apply the theme to the edits.
  bool AdjustColors = false;
};

// "MainForm" or "mf", in any letter case.
bool IsMainFormName(std::string_view name);

// The layout engine's entry: every form and frame calls it when it is created, shown or resized.
void zk_PrepareForm(TUniControl& Form, PrepareFlags flags);

// Sizes and places every open form but the main form.
void zk_AlignForms(TUniControl* MenuPanel, bool ResizeBlocks);

// Lays out the frames that were opened inside parents.
void zk_ResizeListedFrames();

}  // namespace korvel
