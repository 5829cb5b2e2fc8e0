#include "framework/services/dm_zk.h"

namespace korvel {

void tdm_zk::zk_RenderControls(TComponent&, TUniControl*) {}
void tdm_zk::zk_BootStrapRender(TComponent*, bool, TComponent*) {}
void tdm_zk::zk_BitmapClear(TUniImage&) {}

}  // namespace korvel
