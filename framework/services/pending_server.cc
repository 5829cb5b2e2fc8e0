#include "framework/services/dm_zk.h"

namespace korvel {

void tdm_zk::DataModuleCreate() {}
bool tdm_zk::zk_ForceDirectories(std::string_view) { return {}; }
int tdm_zk::zk_GetIndexFromArray(std::string_view, std::span<const std::string_view>) { return {}; }
int tdm_zk::zk_LoadConfig() { return {}; }

}  // namespace korvel
