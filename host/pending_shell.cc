#include "host/main_form.h"

namespace korvel {

void TMainForm::zk_UpdateMainControls() {}

}  // namespace korvel
