// Blocks, geometry directives, and forms that dock or stand in the middle.
#include <fmt/core.h>

#include "framework/layout/prepare_form.h"
#include "platform/server/session.h"
#include "tests/gallery/gallery.h"

namespace korvel {
namespace {

constexpr TColor kBlue = Rgb(0xCFE2FF), kGreen = Rgb(0xD1E7DD), kYellow = Rgb(0xFFF3CD);

struct BlockRow {
  int number;
  // 0 for the page.
  int parent;
  TColor color;
  std::string_view hint;
};

constexpr BlockRow kBlocks[] = {
    {10, 0, clWhite, "[[cols:12|hr:56|noborder-all]]"},
    {20, 0, kBlue, "[[cols:xs-12 sm-12 md-4|hr:sm-48 md-80]]"},
    {30, 0, kBlue, "[[cols:xs-6 sm-6 md-4|hr:zkBlock20]]"},
    {40, 0, kBlue, "[[cols:xs-6 sm-6 md-4|hr:sm-zkBlock20 md-(zkBlock20+0)]]"},
    {50, 0, kYellow, "[[cols:12|hide:mobile disable]]"},
    {60, 0, kYellow, "[[cols:12|hide:desktop disable]]"},
    {70, 0, clWhite, "[[cols:xs-12 sm-12 md-8|hr-childs:xs-exp sm-exp md-exp]]"},
    {71, 70, kGreen, "[[cols:6|hr:70]]"},
    {72, 70, kGreen, "[[cols:6|hr:70]]"},
    {73, 70, kGreen, "[[cols:12|hr:md-(parent/2)|height:90 mobile-50]]"},
    {80, 0, clWhite, "[[cols:xs-12 sm-12 md-4|hr:205]]"},
    {90, 0, clWhite, "[[cols:12|hr:56]]"},
};

constexpr struct {
  std::string_view name, hint;
} kForms[] = {
    {"Modal", "[[modal:]]"},
    {"Right", "[[frm-align:right|width:280 fix|height:max]]"},
    {"Bottom", "[[frm-align:bottom|width:280 fix|height:180 fix|off-left:20|off-bottom:20]]"},
};

// The controls page's cut captions again, on a form whose blocks are laid out before its controls render.
constexpr struct {
  std::string_view name, caption, hint;
} kCutCaptions[] = {
    {"labDots1", "Administration", "[[label-link:https://example.org/|caption-dots:mobile-v-5 desktop-8]]"},
    {"labDots2", "Administration", "[[badge:3 color:danger|caption-dots:mobile-v-5 desktop-8]]"},
    {"labDots3", "Administration", "[[ico:fas-star|append|caption-dots:mobile-v-5 desktop-8]]"},
};

class TSampleForm : public TUniForm {
 public:
  TSampleForm() {
    set_name("frmSample");
    Define({.bounds = {0, 0, 360, 240}, .color = clWhite});
    auto& box = Add<TUniScrollBox>({.name = "box", .align = alClient});
    auto& block = box.Add<TUniContainerPanel>(
        {.name = "zkBlock1", .hint = "[[cols:12|hr:parent off:default-offset]]", .color = kBlue});
    block
        .Add<TUniButton>({.name = "btnClose",
                          .bounds = {0, 0, 100, 36},
                          // At the bottom, below the cut captions even on the low docked form.
                          .hint = "[[center:parent x|pos-b:46]]",
                          .caption = "Close"})
        .set_on_click([this](TComponent&) { Close(); });
    for (int top = 8; const auto& [name, caption, hint] : kCutCaptions) {
      block.Add<TUniLabel>({.name = name, .bounds = {8, top, 150, 22}, .hint = hint, .caption = caption});
      top += 26;
    }
  }

 private:
  void UniFormBeforeShow() override { zk_PrepareForm(*this, {.Align = true, .ResizeBlocks = true}); }
};

class TGridPage : public GalleryForm {
 public:
  TGridPage() {
    for (const auto& [number, parent, color, hint] : kBlocks) {
      (parent ? Block(parent) : sboxGridBlock)
          .Add<TUniContainerPanel>({.name = fmt::format("zkBlock{}", number),
                                    .bounds = {0, 0, 100, 40},
                                    .hint = hint,
                                    .caption = color == clWhite ? "" : fmt::format("Block {}", number),
                                    .alignment = taCenter,
                                    .color = color});
    }
    Block(10).Add<TUniLabel>(
        {.name = "labTitle",
         .bounds = {0, 0, 300, 30},
         .hint = "[[fontsize-r:16 mobile-v-12|caption-dots:mobile-v-14|center:parent xy|alignment:center]]",
         .caption = "The block grid and its rules"});
    AddGeometrySamples(Block(80));
    AddFormButtons(Block(90));
  }

 private:
  TUniControl& Block(int number) { return *Find<TUniControl>(fmt::format("zkBlock{}", number)); }

  static void AddGeometrySamples(TUniControl& block) {
    const auto add = [&block](std::string_view name, std::string_view hint) {
      block.Add<TUniPanel>({.name = name,
                            .bounds = {0, 0, 70, 30},
                            .hint = hint,
                            .caption = name.substr(2),
                            .alignment = taCenter,
                            .color = kYellow});
    };
    add("paScaled", "[[scale:parent w:50% h:40%|center:parent xy]]");
    add("paBelow", "[[align:paScaled r:-w b:8]]");
    add("paPlaced", "[[pos-l:5%|pos-t:12]]");
  }

  static void AddFormButtons(TUniControl& block) {
    int left = 10;
    for (const auto& [name, hint] : kForms) {
      auto& button = block.Add<TUniButton>(
          {.name = fmt::format("btn{}", name), .bounds = {left, 10, 84, 36}, .caption = name});
      button.set_on_click([hint = hint](TComponent&) {
        auto& form = UniApplication().FormInstance<TSampleForm>();
        form.set_hint(hint);
        Contains(hint, "modal:") ? form.ShowModal(nullptr) : form.Show();
      });
      left += 92;
    }
  }
};

const GalleryPage kPage("grid", Make<TGridPage>);

}  // namespace
}  // namespace korvel
