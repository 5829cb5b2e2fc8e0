#include "framework/services/dm_zk.h"

namespace korvel {

void tdm_zk::zk_MaskAdjust(TUniControl&, TZKMaskType, std::string_view) {}
void tdm_zk::zk_ApplyEditMasks(TComponent&) {}
std::string tdm_zk::zk_ExtEvtKeyDownOnlyNumbers() { return {}; }
void tdm_zk::zk_ProtectForm(TComponent&) {}
void tdm_zk::zk_ResizeBlocks(TUniControl*, bool, bool, bool) {}
void tdm_zk::zk_AdjustEditColors(TComponent&) {}

}  // namespace korvel
