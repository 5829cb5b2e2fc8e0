/*
 * Holds the content of the built-in menus as sequences of calls on a MenuWriter. The writer
 * empties the session's two arrays for that menu and then appends lines and permissions, counting
 * both. Position is meaning here: an item belongs to the group written last before it, and a
 * permission to the item written last. Captions come partly from the session's interface texts and
 * link addresses from settings, so the result can differ between sessions and deployments.
 */
#include "framework/services/menus/menu_definitions.h"

#include "framework/services/menus/menu_lines.h"
#include "framework/state/state.h"
#include "platform/base/escape.h"
#include "platform/base/settings.h"
#include "platform/base/web_address.h"

namespace korvel {
namespace {

// Refers to the session's arrays without owning them, so it must not outlive them; the routines
// below keep it as a local.
class MenuWriter {
 public:
  MenuWriter(std::vector<std::string>& lines, std::vector<std::string>& permissions)
      : lines_(lines), permissions_(permissions) {
    // Leaves just the unused element 0 in both arrays, which is why the two counters start at 1.
    // Without this, a second build would keep lines of the first one beyond its own end.
    lines_ = permissions_ = {""};
  }

  void Group(int level, std::string_view caption, std::string_view icon = "") {
    Item({.level = level, .caption = caption, .icon = icon});
  }
  void Item(const MenuEntry& entry) { zk_BuildMenuItem(lines_, next_line_, entry); }
  // The address travels as a form name. MenuEntry merely views the temporary string, which lives
  // until Item has copied it into the line.
  void Link(std::string_view caption, std::string_view address) {
    // A blank or a "|" would end the address inside the line.
    Item({.caption = caption, .form = std::string(kLinkMark) + PercentEncode(address, ":/?#@!$&'()*+,;=%")});
  }
  // Call it right after the item it is for: next_line_ already points past that item, and
  // zk_AddMenuPermissions steps back by one.
  void Permit(std::string_view rights) {
    zk_AddMenuPermissions(permissions_, next_line_, rights, next_permission_);
  }

 private:
  std::vector<std::string>& lines_;
  std::vector<std::string>& permissions_;
  int next_line_ = 1;
  int next_permission_ = 1;
};

}  // namespace

void zk_BuildMenuBasics() {
  MenuWriter menu(State().varA_MenuBasics, State().varA_MenuBasicsPermissions);
  menu.Group(1, "Menu Nivel 1", "fa-sitemap");
  menu.Item({.caption = "Item 1 Menu 1"});
  menu.Item({.caption = "Item 2 Menu 1"});
  menu.Group(2, "Menu Nivel 2");
  menu.Item({.caption = "Item 1 Menu 2"});
  menu.Item({.caption = "Item 2 Menu 2"});
  menu.Item({.caption = "Item 3 Menu 2"});
  menu.Group(3, "Menu Nivel 3");
  menu.Item({.caption = "Item 1 Menu 3"});
  menu.Item({.caption = "Item 2 Menu 3"});
  menu.Item({.caption = "Item 3 Menu 3"});
  menu.Group(4, "Menu Nivel 4");
  menu.Item({.caption = "Item 1 Menu 4"});
  menu.Item({.caption = "Item 2 Menu 4"});

  // Back at level 1, this starts a second top node beside the four nested groups above.
  menu.Group(1, State().MNU_BASICS, "fa-sitemap");
  menu.Group(2, "MEGA DEMO");
  menu.Item({.caption = "Free Frame", .form = "FreeFrame", .icon = "fas-dot-circle"});
  menu.Item({.caption = "Form DEMO", .form = "DEMOWITHFORM"});
  // The line becomes "Form Modal DEMO fld:DEMOWITHFORMModal frm:modal_DEMOWITHFORMModal".
  menu.Item({.caption = "Form Modal DEMO", .form = "DEMOWITHFORMModal", .modal = true});
  menu.Item({.caption = "ZK Racing", .form = "ZKRacing"});
  menu.Permit("<A>");
  menu.Item({.caption = "ZK Blocks", .form = "ZkBlocks", .icon = "fas-dot-circle"});
  menu.Item({.caption = "Fish Fact", .form = "FISHFACT", .icon = "fas-dot-circle"});
}

void zk_BuildMenuMovement() {
  // Creating the writer is the whole work: it empties both arrays, and the menu adds no nodes.
  MenuWriter menu(State().varA_MenuMovement, State().varA_MenuMovementPermissions);
}

void zk_BuildMenuReport() { MenuWriter menu(State().varA_MenuReport, State().varA_MenuReportPermissions); }

void zk_BuildMenuTools() {
  MenuWriter menu(State().varA_MenuTools, State().varA_MenuToolsPermissions);
  menu.Group(1, State().MNU_TOOLS, "fa-wrench");
  menu.Group(2, State().MNU_TOOLS_SETTINGS, "fas-cog");
  menu.Group(2, State().MNU_TOOLS_VERSIONS, "fas-code-branch");
  menu.Link(State().MNU_TOOLS_UPDATE, AddressForPage(Setting("update_log_url")));
}

void zk_BuildMenuOptions() {
  MenuWriter menu(State().varA_MenuOptions, State().varA_MenuOptionsPermissions);
  menu.Group(1, State().MNU_OTHERS, "fa-bars");
  menu.Group(2, State().MNU_OTHERS_VIDEOS, "fa-file-video");
  menu.Link(State().MNU_OTHERS_TRAINNING, AddressForPage(Setting("training_video_url")));
  menu.Group(2, State().MNU_OTHERS_SUPPORT);
  menu.Link(State().MNU_OTHERS_OPEN_TICKET, SupportTicketAddress());

  const std::string document = Setting("help_group_document");
  // Without the test for empty, a blank setting would match a blank varC_Doc_Customer and show the
  // group.
  if (!document.empty() && document == State().varC_Doc_Customer)
    menu.Group(2, Setting("help_group_caption"));
}

std::string SupportTicketAddress() { return AddressForPage(Setting("support_ticket_url")); }

}  // namespace korvel
