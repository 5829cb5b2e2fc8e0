// A form with the tour's controls. Its steps are in files/guide-tour/frmtour.ini. With `&in=tab` the form
// stands in a tab beside a rail, away from the window's corner; with `&in=scroll` it stands below a page of
// other content in a box that scrolls only up and down, and with `&in=wide` it is wider than a phone's screen
// there, so that what stands at its far side lies past the side that the box does not scroll.
#include <fmt/core.h>

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "platform/server/session.h"
#include "platform/ui/edits.h"
#include "platform/ui/page_control.h"
#include "tests/gallery/gallery.h"

namespace korvel {
namespace {

class TfrmTour : public TUniFrame {
 public:
  TfrmTour() {
    set_name("frmTour");
    Define({.bounds = {0, 0, 1000, 700}, .align = alClient});
    AddSubjects();
    AddOverlay();
  }

  void Start() { Show(0); }

 private:
  void AddSubjects() {
    // In a panel of their own, as a bar docked to the frame would push the overlay down.
    auto& content = Add<TUniContainerPanel>({.align = alClient});
    auto& bar =
        content.Add<TUniContainerPanel>({.bounds = {0, 0, 1000, 60}, .align = alTop, .color = clWhite});
    bar.Add<TUniButton>(
        {.name = "btnMenu", .bounds = {12, 10, 40, 40}, .caption = R"(<i class="fas fa-bars"></i>)"});
    bar.Add<TUniButton>({.name = "btnHelp",
                         .bounds = {948, 10, 40, 40},
                         .anchors = akTop | akRight,
                         .caption = R"(<i class="fas fa-question"></i>)"})
        .set_on_click([this](TComponent&) { Start(); });

    auto& card = content.Add<TUniPanel>({.bounds = {20, 120, 350, 300}, .color = clWhite});
    card.Add<TUniLabel>({.bounds = {20, 20, 200, 20}, .caption = "Customer"});
    card.Add<TUniEdit>({.name = "edCustomer", .bounds = {20, 44, 310, 36}});
    card.Add<TUniMemo>({.bounds = {20, 96, 310, 130}}).set_empty_text("Notes");
    card.Add<TUniButton>(
        {.name = "btnSave", .bounds = {20, 244, 120, 36}, .caption = "Save", .cls = "ButtonGreen"});
  }

  void AddOverlay() {
    auto& overlay = Add<TUniContainerPanel>({.name = "paTourTransp", .visible = false});
    overlay.Add<TUniContainerPanel>({.name = "paObjFeatured"});
    AddArrow(overlay, "up", "up", 40);
    AddArrow(overlay, "down", "down", 40);
    AddArrow(overlay, "left", State().RTL ? "right" : "left", 40);
    // The message starts one picture's width before this picture, and so covers all of it but its tip.
    AddArrow(overlay, "right", State().RTL ? "left" : "right", 160);

    auto& message = overlay.Add<TUniContainerPanel>(
        {.name = "paMessage", .bounds = {0, 0, 280, 170}, .color = Rgb(0x2A2A2A)});
    message.Add<TUniLabel>({.name = "labTourTit1",
                            .bounds = {16, 12, 248, 24},
                            .font = {.height = 16, .color = clWhite, .style = fsBold}});
    message.Add<TUniMemo>({.name = "memoTour", .bounds = {16, 44, 248, 68}}).set_read_only(true);
    message.Add<TUniButton>({.name = "btnPrior", .bounds = {16, 124, 120, 34}, .caption = "Back"})
        .set_on_click([this](TComponent&) { Show(std::max(State().varI_GuideTourSeq - 1, 0)); });
    message.Add<TUniButton>({.name = "btnNext", .bounds = {144, 124, 120, 34}, .caption = "Next"})
        .set_on_click([this](TComponent& Sender) {
          HideArrows();
          dm_zk()->zk_NextTour(&Sender, *this);
        });
  }

  void AddArrow(TUniControl& overlay, const std::string& side, std::string_view icon, int width) {
    auto& arrow = overlay.Add<TUniLabel>(
        {.name = "labImg" + side,
         .bounds = {0, 0, width, 40},
         .caption = fmt::format(R"(<i class="fas fa-fw fa-arrow-{}" style="line-height: 40px"></i>)", icon),
         .font = {.height = 30, .color = clWhite},
         .alignment = taRightJustify,
         .visible = false});
    arrow.set_text_conversion(txtHTML);
    arrow.set_auto_size(false);
    arrows_.push_back(&arrow);
  }

  void HideArrows() {
    for (TUniLabel* arrow : arrows_) arrow->set_visible(false);
  }

  void Show(int step) {
    HideArrows();
    State().varI_GuideTourSeq = step;
    dm_zk()->zk_ShowTour(*this);
  }

  std::vector<TUniLabel*> arrows_;
};

class TTourPage : public GalleryForm {
 public:
  TTourPage() { tour_.set_parent(&Holder()); }

 private:
  TUniControl& Holder() {
    const std::string_view where = UniSession().parameters().Value("in");
    if (where == "scroll" || where == "wide") return ScrolledHolder(where == "wide");
    if (where != "tab") return *this;
    Add<TUniContainerPanel>({.bounds = {0, 0, 48, 0}, .align = alLeft, .color = Rgb(0x2A2A2A)});
    return Add<TUniPageControl>({.align = alClient}).Add<TUniTabSheet>({.caption = "Tour"});
  }

  TUniControl& ScrolledHolder(bool wide) {
    auto& box = Add<TUniScrollBox>({.name = "sboxTour", .align = alClient});
    box.set_vertical_only(true);
    box.Add<TUniContainerPanel>({.bounds = {0, 0, 1000, kAbove}, .align = alTop, .color = Rgb(0xCFE2FF)});
    const Rect below = {0, kAbove, 1000, 700};
    return box.Add<TUniContainerPanel>({.bounds = below, .align = wide ? alNone : alTop});
  }

  void UniFormReady() override { tour_.Start(); }

  static constexpr int kAbove = 700;

  TfrmTour& tour_ = Own<TfrmTour>();
};

const GalleryPage kPage("tour", Make<TTourPage>);

}  // namespace
}  // namespace korvel
