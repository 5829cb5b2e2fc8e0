// The main form as a shell: a side menu, a page control with its bar, and frames and forms to open.
#include <fmt/core.h>

#include "framework/layout/prepare_form.h"
#include "framework/services/dm_zk.h"
#include "framework/services/menus/main_menu.h"
#include "framework/state/state.h"
#include "host/base_frame.h"
#include "platform/ui/edits.h"
#include "platform/ui/page_control.h"
#include "tests/gallery/gallery.h"

namespace korvel {
namespace {

constexpr int kMenuWidth = 260;
const TFont kTitleFont = {.height = 16, .style = fsBold};

void AddTitle(TUniControl& parent, std::string_view caption) {
  parent.Add<TUniLabel>(
      {.name = "labTitleForm", .bounds = {16, 8, 300, 24}, .caption = caption, .font = kTitleFont});
}

// A button that raises an event from the browser, as the cells of a grid do.
std::string EventButton(std::string_view caption, std::string_view event, std::string_view params) {
  return fmt::format(
      R"html(<button class="btn btn-sm btn-outline-secondary" onclick="ajaxRequest(MainForm.htmlFrame, '{}', [{}])">{}</button> )html",
      event, params, caption);
}

}  // namespace

// Raises the events that no other page does.
class TfrmFreeFrame : public TfrmBase {
 public:
  TfrmFreeFrame() {
    set_name("frmFreeFrame");
    AddTitle(paBaseTop, "Browser events");
    card_.Add<TUniEdit>({.name = "edName",
                         .bounds = {16, 36, 320, 36},
                         .hint = "[[form-label:top Name|form-label-bg:#FFFFFF|valid-required:top-in]]"});
    card_.Add<TUniEdit>({.name = "edUser", .bounds = {16, 84, 320, 36}, .hint = "[[inputico:fas-user]]"});
    AddActionColumn();
    card_.Add<TUniButton>({.name = "btnLocate", .bounds = {16, 180, 154, 34}, .caption = "Locate me"})
        .set_on_click([](TComponent&) { MainForm().zk_GetGeoPosition(); });
    Reports(card_.Add<TUniButton>(
                {.name = "btnWhere", .bounds = {182, 180, 154, 34}, .caption = "Show the position"}),
            [] { return MainForm().latitude() + ", " + MainForm().longitude(); });
    card_.Add<TUniLabel>({.name = "swtCamera", .bounds = {16, 262, 48, 24}, .hint = "[[bsswt:]]"});
    card_.Add<TUniLabel>({.bounds = {70, 262, 100, 24}, .caption = "Camera"});
    card_.Add<TUniHTMLFrame>({.bounds = {16, 296, 320, 270}}).set_html(R"(<div id="zk_webcam"></div>)");
  }

 private:
  void AddActionColumn() {
    const auto action = [](std::string_view caption, std::string_view control) {
      return EventButton(
          caption, "_actionCol",
          fmt::format("'form=frmFreeFrame', 'btn={}', 'x=' + event.clientX, 'y=' + (event.clientY + "
                      "{})",
                      control, State().varB_Mobile_Screen ? 190 : 120));
    };
    card_.Add<TUniHTMLFrame>({.name = "row", .bounds = {16, 134, 210, 36}})
        .set_html(EventButton("Copy", "_CopyToClipBoard", R"('content=&lt;b>it\'s&lt;/b> ۱۲=12')") +
                  action("Edit", "btnEdit") + action("More", "popRow"));
    Reports(card_.Add<TUniBitBtn>({.name = "btnEdit", .bounds = {236, 134, 100, 31}, .caption = "Change"}),
            [] { return "Edited"; });
    auto& popup = card_.Add<TUniPopupMenu>({.name = "popRow"});
    Reports(popup.Add<TUniMenuItem>({.caption = "Print"}), [] { return "Printed"; });
    popup.Add<TUniMenuItem>({.caption = "Delete", .enabled = false});
  }

  void Reports(TUniControl& control, std::function<std::string()> outcome) {
    control.set_on_click([this, outcome](TComponent&) { status_.set_caption(outcome()); });
  }

  TUniPanel& card_ = paBaseBackGround.Add<TUniPanel>({.bounds = {16, 56, 354, 580}, .color = clWhite});
  TUniLabel& status_ = card_.Add<TUniLabel>({.name = "labStatus", .bounds = {16, 226, 320, 24}});
};

class TfrmZkBlocks : public TfrmBase {
 public:
  TfrmZkBlocks() {
    set_name("frmZkBlocks");
    AddTitle(paBaseTop, "Blocks");
    auto& box = paBaseBackGround.Add<TUniContainerPanel>({.align = alClient})
                    .Add<TUniScrollBox>({.name = "sboxBlocks", .align = alClient});
    for (int i = 1; i <= 3; ++i) {
      box.Add<TUniContainerPanel>({.name = fmt::format("zkBlock{}0", i),
                                   .bounds = {0, 130 * i, 300, 120},
                                   .hint = "[[cols:xs-12 sm-12 md-4]]",
                                   .caption = fmt::format("Block {}", i),
                                   .alignment = taCenter,
                                   .color = clWhite});
    }
  }
};

class TfrmCadNotes : public TfrmBase {
 public:
  TfrmCadNotes() {
    set_name("frmCadNotes");
    AddTitle(paBaseTop, "");
    paBaseBackGround.Add<TUniMemo>({.name = "memoNotes", .align = alClient});
  }
};

class TfrmDemoWithForm : public TUniForm {
 public:
  TfrmDemoWithForm() {
    set_name("frmDemoWithForm");
    Define({.bounds = {0, 0, 320, 160}, .color = clWhite});
    AddTitle(*this, "A form");
  }

 private:
  void UniFormBeforeShow() override { zk_PrepareForm(*this, {.Align = modal(), .AdjustColors = true}); }
};

class TfrmDemoWithFormModal : public TfrmDemoWithForm {
 public:
  TfrmDemoWithFormModal() {
    set_name("frmDemoWithFormModal");
    set_hint("[[width:320 fix|height:160 fix]]");
    Add<TUniHTMLFrame>({.bounds = {16, 108, 200, 36}})
        .set_html(EventButton("Close", "_CloseForm", "'form=frmDemoWithFormModal'"));
  }
};

namespace {

class TShellPage : public GalleryForm {
 public:
  TShellPage() {
    sboxGridBlock.set_visible(false);
    btnFloatingFAB.set_visible(true);
    auto& background = Add<TUniContainerPanel>({.name = "paBackGround", .bounds = bounds()});
    AddSideMenu(background);
    AddPages(background.Add<TUniContainerPanel>({.align = alClient}));
  }

 private:
  void UniFormCreate() override {
    State().CONFIG_LAYOUT_MENU_TYPE = "3";
    GalleryForm::UniFormCreate();
    zk_UpdateFloatButton();
    BuildMenu("");
  }

  void AddSideMenu(TUniControl& background) {
    side_ = &background.Add<TUniContainerPanel>({.name = "paLayoutMainMenu",
                                                 .bounds = {0, 0, kMenuWidth, 0},
                                                 .align = alLeft,
                                                 .color = Rgb(0x373737)});
    auto& head = side_->Add<TUniContainerPanel>({.bounds = {0, 0, kMenuWidth, 100}, .align = alTop});
    head.Add<TUniLabel>({.name = "labCompanyName",
                         .bounds = {14, 12, 200, 28},
                         .caption = "Korvel",
                         .font = {.height = 20, .color = clWhite, .style = fsBold}});
    auto& search = head.Add<TUniEdit>({.name = "edSearch", .bounds = {14, 54, 232, 34}});
    search.set_empty_text("Search");
    search.set_on_change([this, &search](TComponent&) { BuildMenu(search.text()); });

    menu_ = &side_->Add<TUniTreeMenu>({.name = "treeMenu", .align = alClient});
    menu_->set_on_click(
        [this](TComponent&) { zk_AddFormFrameInTab({.pMenu = menu_, .pSync = true, .pCloseMenu = true}); });
  }

  void AddPages(TUniControl& area) {
    auto& top = area.Add<TUniContainerPanel>({.bounds = {0, 0, 600, 48}, .align = alTop});
    top.Add<TUniContainerPanel>({.bounds = {0, 0, 48, 48}, .align = alLeft})
        .Add<TUniSpeedButton>(
            {.name = "btnMenu", .bounds = {8, 6, 40, 36}, .caption = R"(<i class="fas fa-bars"></i>)"})
        .set_on_click([this](TComponent&) { ToggleMenu(); });
    top.Add<TUniContainerPanel>({.name = "paBS_Tabs", .align = alClient})
        .Add<TUniLabel>(
            {.name = "labTabs", .bounds = {8, 8, 500, 36}, .hint = "[[bspills: cls:btn-sm pgc:pgGeneral]]"});

    auto& home = area.Add<TUniPageControl>({.name = "pgGeneral", .align = alClient})
                     .Add<TUniTabSheet>({.name = "tabDashBoard", .caption = "Home"});
    auto& open = home.Add<TUniButton>(
        {.name = "btnInParent", .bounds = {16, 16, 200, 36}, .caption = "Open the notes below"});
    auto& parent = home.Add<TUniPanel>({.name = "paParent", .bounds = {16, 68, 354, 240}});
    open.set_on_click([this, &parent](TComponent&) {
      zk_AddFormFrameInTab({.pFormFrameTitle = "Quick notes", .pTableName = "notes", .pParent = &parent});
    });
  }

  void ToggleMenu() {
    side_->set_width(side_->width() > 0 ? 0 : kMenuWidth);
    // The tab bar takes the width that is left.
    dm_zk()->zk_BootStrapRender(this, false, nullptr);
  }

  void BuildMenu(std::string_view search) {
    constexpr MenuEntry kOwnEntries[] = {
        {.level = kTitleLevel, .caption = "Gallery"},
        {.caption = "Notes", .table = "notes", .icon = "fas-pen"},
        {.caption = "Secret Notes", .table = "notes", .icon = "fas-lock", .master = true},
    };
    std::vector<std::string> lines;
    int next = 1;
    for (const MenuEntry& entry : kOwnEntries) zk_BuildMenuItem(lines, next, entry);

    dm_zk()->zk_BuildMainMenu(search, *menu_);
    MenuBuilder(*menu_).zk_AddMenuItems(lines, {});
    FilterMenu(*menu_, search);
  }

  TUniControl* side_ = nullptr;
  TUniTreeMenu* menu_ = nullptr;
};

const GalleryPage kPage("shell", Make<TShellPage>, [](Registry& registry) {
  registry.RegisterClass<TfrmFreeFrame>();
  registry.RegisterClass<TfrmZkBlocks>();
  registry.RegisterClass<TfrmCadNotes>();
  registry.RegisterClass<TfrmDemoWithForm>();
  registry.RegisterClass<TfrmDemoWithFormModal>();
});

}  // namespace
}  // namespace korvel
