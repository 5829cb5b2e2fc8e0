#include "framework/layout/prepare_form.h"

namespace korvel {

void zk_PrepareForm(TUniControl&, PrepareFlags) {}
void zk_AlignForms(TUniControl*, bool) {}
void zk_ResizeListedFrames() {}

}  // namespace korvel
