// The five built-in menus. Each routine writes its two arrays of the current session afresh.
#pragma once

#include <string>

namespace korvel {

void zk_BuildMenuBasics();
void zk_BuildMenuMovement();
void zk_BuildMenuReport();
void zk_BuildMenuTools();
void zk_BuildMenuOptions();

// Where the help menu's "open ticket" item leads; empty when the deployment has no such service.
std::string SupportTicketAddress();

}  // namespace korvel
