#pragma once

#include "platform/ui/form.h"
#include "platform/ui/media.h"
#include "platform/ui/sweet_alert.h"

namespace korvel {

// The base of the frames that open in the main page's tabs and parents. A subclass takes its own class name
// without the "T" as its name: that is how a tab finds its frame.
class TfrmBase : public TUniFrame {
 public:
  TfrmBase();

  TUniContainerPanel& paBaseTop;
  TUniContainerPanel& paBaseBackGround;
  TUniHTMLFrame& htmlFrame;
  TUniSweetAlert& zkSweetAlert;

 protected:
  void UniFrameCreate() override;
  void UniFrameReady() override;
};

}  // namespace korvel
