/*
 * Runs the application's server with the gallery in place of its main form. Registration puts in a
 * main module that can turn a session left to right, and a main form chosen by the session's
 * `page` parameter; then each page may add classes of its own. The fixture files are handed to the
 * server program as a function, to be laid out when it calls it.
 */
#include <fmt/core.h>

#include <filesystem>

#include "framework/services/dm_zk.h"
#include "host/main_module.h"
#include "host/registrations.h"
#include "platform/base/escape.h"
#include "platform/base/file.h"
#include "platform/base/settings.h"
#include "platform/server/program.h"
#include "platform/server/session.h"
#include "tests/gallery/fixture_files.h"
#include "tests/gallery/gallery.h"

namespace korvel {
namespace {

class TGalleryModule : public Tmm {
  void UniGUIMainModuleCreate() override {
    // The base runs first, so that what `dir=ltr` sets below has the last word.
    Tmm::UniGUIMainModuleCreate();
    if (UniSession().parameters().Value("dir") != "ltr") return;
    RTL = false;
    dm_zk()->zk_LoadTheme("");
  }
};

class TIndexForm : public TUniForm {
 public:
  TIndexForm() {
    set_name("MainForm");
    std::string items;
    for (const auto& [name, page] : GalleryPage::All()) {
      // The name appears twice in two encodings: percent-encoded inside the query string,
      // HTML-escaped as the text of the link.
      items +=
          fmt::format(R"(<li><a href="?page={0}">{1}</a> (<a href="?page={0}&amp;dir=ltr">ltr</a>)</li>)",
                      PercentEncode(name), EscapeHtml(name));
    }
    auto& list = Add<TUniPanel>({.name = "pages", .align = alClient});
    list.set_auto_scroll(true);
    list.set_body_html(fmt::format(
        R"(<div dir="ltr" style="padding: 24px; font: 16px/2 sans-serif"><h1>Gallery</h1><ul>{}</ul></div>)",
        items));
  }
};

// A name that no page has registered gives the index instead of an error.
std::unique_ptr<TUniForm> MakeRequestedPage() {
  const auto page = GalleryPage::All().find(UniSession().parameters().Value("page"));
  return page == GalleryPage::All().end() ? Make<TIndexForm>() : page->second->create();
}

// The operator's own files stay as they are.
void LayOutFixtureFiles() {
  for (const auto& [name, bytes] : FixtureFiles()) {
    const std::filesystem::path path = FilesFolder() + std::string(name);
    if (std::filesystem::exists(path)) continue;
    CreateFolders(path.parent_path());
    ReplaceFile(path, bytes);
  }
}

void RegisterGallery() {
  // Comes first, so that the two factories assigned below replace any that the application
  // registers.
  RegisterApplication();
  Registry& registry = Registrations();
  registry.main_module = Make<TGalleryModule>;
  registry.main_form = MakeRequestedPage;
  for (const auto& [name, page] : GalleryPage::All()) {
    if (page->register_classes) page->register_classes(registry);
  }
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  korvel::RegisterGallery();
  return korvel::RunServerProgram({argv, argv + argc}, korvel::LayOutFixtureFiles);
}
