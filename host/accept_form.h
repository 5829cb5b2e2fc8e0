#pragma once

#include "platform/ui/form.h"

namespace korvel {

// The receipt of the sale that the main form has finished.
class TAccept : public TUniForm {
 public:
  TAccept();

 private:
  void UniFormCreate() override;
};

// The session's receipt, made on first use.
TAccept& Accept();

}  // namespace korvel
