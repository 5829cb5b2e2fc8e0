#include "framework/services/dm_zk.h"

namespace korvel {

void tdm_zk::zk_ReportDateInterval(std::string_view) {}
void tdm_zk::zk_ShowTour(TComponent&) {}
void tdm_zk::zk_NextTour(TComponent*, TComponent&) {}
void tdm_zk::zk_BuildMainMenu(std::string_view, TUniTreeMenu&) {}

}  // namespace korvel
