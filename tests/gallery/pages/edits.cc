// Themed edits with their markers, labels and masks, and a panel that slides. `&keyboard=virtual` gives
// phones the virtual keyboard.
#include "platform/ui/edits.h"

#include <fmt/core.h>

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "platform/server/session.h"
#include "tests/gallery/gallery.h"

namespace korvel {
namespace {

constexpr std::string_view kLabelColors = "form-label-bg:#FFFFFF|form-label-color:#5C6570";

class TEditsPage : public GalleryForm {
 public:
  TEditsPage() {
    Field<TUniEdit>("edName", "form-label:top-in Full name|valid-required:top-in");
    Field<TUniEdit>("edCity", "form-label:top City|valid-required:");
    Field<TUniEdit>("edSecret", "form-label:top-in Password|valid-required:bottom-in").set_password_char('*');
    auto& locked = Field<TUniEdit>("edLocked", "valid-required:bottom");
    locked.set_read_only(true);
    locked.set_text("Read only");
    Field<TUniComboBox>("cbKind", "form-label:top-in Kind|valid-required:top")
        .set_items({"Person", "Company"});
    Field<TUniDateTimePicker>("dtBorn", "form-label:top-in Born|mask:date");
    for (const std::string_view mask : {"cnpj", "cpf", "phone", "phoneddd", "date", "cep", "carplate"})
      Field<TUniEdit>(fmt::format("ed_{}", mask), fmt::format("form-label:top-in {0}|mask:{0}", mask));
    Field<TUniEdit>("ed_custom", "form-label:top-in custom|mask:99-99");
    Field<TUniEdit>("edDigits", "form-label:top-in Digits|keyboard:off|focus-color:off")
        .SetClientEvent("keydown", dm_zk()->zk_ExtEvtKeyDownOnlyNumbers());
    Field<TUniMemo>("memoNotes", "form-label:top-in Notes");
    Field<TUniButton>("btnSlide", "").set_caption("Slide in");
    AddSlider(*Find<TUniButton>("btnSlide"));
  }

 private:
  void UniFormCreate() override {
    if (UniSession().parameters().Value("keyboard") == "virtual") {
      State().CONFIG_LAYOUT_KEYBOARD_VIRTUAL_ON_MOBILE = "ON";
      State().CONFIG_LAYOUT_KEYBOARD_SCROLL_ON_MOBILE = "OFF";
    }
    GalleryForm::UniFormCreate();
  }

  // In a block of its own, whose width it follows.
  template <typename T>
  T& Field(std::string_view name, std::string_view directives) {
    auto& block = sboxGridBlock.Add<TUniContainerPanel>({.name = fmt::format("zkBlock{}", ++blocks_),
                                                         .bounds = {0, 0, 200, 72},
                                                         .hint = "[[cols:xs-12 sm-6 md-3]]",
                                                         .color = clWhite});
    return block.template Add<T>({.name = name,
                                  .bounds = {10, 26, 180, 36},
                                  .anchors = akLeft | akTop | akRight,
                                  .hint = fmt::format("[[{}|{}]]", kLabelColors, directives)});
  }

  void AddSlider(TUniButton& opener) {
    auto& panel =
        Add<TUniPanel>({.name = "paSlider", .bounds = {0, 0, 240, 76}, .color = clWhite, .visible = false});
    auto& closer =
        panel.Add<TUniButton>({.name = "btnAway", .bounds = {70, 20, 100, 36}, .caption = "Slide out"});
    const auto slide = [&panel, &opener](bool in) {
      return [&panel, &opener, in](TComponent&) {
        dm_zk()->zk_ShowHideObject(opener, panel, 20, 9999, 0, false, in, false, true);
      };
    };
    opener.set_on_click(slide(true));
    closer.set_on_click(slide(false));
  }

  int blocks_ = 0;
};

const GalleryPage kPage("edits", Make<TEditsPage>);

}  // namespace
}  // namespace korvel
