// The scripts of zk_OnResize: for a frame, for a form, and for a form that they keep in the middle.
#include "framework/services/dm_zk.h"
#include "platform/server/session.h"
#include "platform/ui/basic_controls.h"
#include "tests/gallery/gallery.h"

namespace korvel {
namespace {

class TResizePage : public GalleryForm {
 public:
  TResizePage() {
    sboxGridBlock.Add<TUniFrame>({.name = "frmInner", .bounds = {10, 60, 320, 60}, .color = clWhite});
    AddButton("btnFrame", "Frame", "frmInner", false);
    AddButton("btnForm", "Form", "frmWindow", false);
    AddButton("btnCentred", "Centred", "frmWindow", true);
  }

 private:
  void UniFormCreate() override {
    GalleryForm::UniFormCreate();
    auto& window = UniApplication().Own<TUniForm>("frmWindow");
    // "fix" keeps its size on a phone too, where it would else cover the buttons.
    window.Define({.bounds = {0, 0, 200, 100},
                   .hint = "[[frm-align:bottom|width:200 fix|height:100 fix]]",
                   .color = clWhite});
    window.Show();
  }

  void AddButton(std::string_view name, std::string_view caption, std::string_view target, bool centre) {
    sboxGridBlock
        .Add<TUniButton>({.name = name, .bounds = {10 + 110 * buttons_++, 10, 100, 36}, .caption = caption})
        .set_on_click(
            [target, centre](TComponent&) { UniSession().AddJS(dm_zk()->zk_OnResize(target, centre)); });
  }

  int buttons_ = 0;
};

const GalleryPage kPage("resize", Make<TResizePage>);

}  // namespace
}  // namespace korvel
