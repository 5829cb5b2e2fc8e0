// The gallery shows the forms that exercise what the payment page does not use. A page is one file in
// pages/ that registers itself:
//
//   class TAlertsPage : public GalleryForm {
//    public:
//     TAlertsPage() { sboxGridBlock.Add<TUniButton>({.name = "btnAsk", .caption = "Ask"}); }
//   };
//   const GalleryPage kPage("alerts", Make<TAlertsPage>);
//
// `/?page=alerts` opens it, right to left like every page of the application; `&dir=ltr` turns it round.
// What lies in files/ here is laid into the files folder at start-up.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/main_form.h"
#include "platform/server/registry.h"

namespace korvel {

// The main form with its event dispatcher and layout, but no payment page and no database. Its name stays
// "MainForm". A page that overrides a handler calls this one too.
class GalleryForm : public TMainForm {
 protected:
  GalleryForm() : TMainForm(ShellOnly{}) {}
};

struct GalleryPage {
  // `register_classes` runs once at start-up, for the forms and frames that the page opens by name.
  GalleryPage(std::string name, Factory<TUniForm> create,
              std::function<void(Registry&)> register_classes = {});

  static std::map<std::string, const GalleryPage*, std::less<>>& All();

  Factory<TUniForm> create;
  std::function<void(Registry&)> register_classes;
};

}  // namespace korvel
