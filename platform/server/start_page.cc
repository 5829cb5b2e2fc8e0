#include "platform/server/start_page.h"

#include <fmt/format.h>

#include "platform/base/escape.h"
#include "platform/base/file_versions.h"
#include "platform/base/settings.h"
#include "platform/server/registry.h"
#include "platform/server/server_module.h"
#include "platform/ui/json.h"

namespace korvel {
namespace {

using namespace fmt::literals;

constexpr char kPage[] = R"(<!DOCTYPE html>
<html lang="{language}" dir="{direction}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale={scale}, maximum-scale={most}, user-scalable={zoom}">
<meta name="korvel-session" content="{session}">
<title>{title}</title>
{files}<link id="korvel-custom-css" rel="stylesheet" href="{style_sheet}">
<script type="application/json" id="korvel-config">{config}</script>
</head>
<body></body>
</html>
)";

// Addresses that start with "files/" are also paths in the start folder.
bool Exists(std::string_view address) { return FileExists(StartFolder() + std::string(address)); }

std::string FontPreload(std::string_view address) {
  if (!Exists(address)) return "";
  return fmt::format("<link rel=\"preload\" as=\"font\" crossorigin href=\"{}\">\n",
                     EscapeHtml(VersionedAddress(address)));
}

std::string HeadLines(const TUniGUIServerModule& server) {
  // Without an icon of its own the browser would ask the site's root for one.
  std::string lines = fmt::format(
      "<link rel=\"icon\" href=\"{}\">\n"
      "<link rel=\"stylesheet\" href=\"{}\">\n"
      "<script type=\"module\" src=\"{}\"></script>\n",
      Exists(server.Favicon) ? EscapeHtml(VersionedAddress(server.Favicon)) : "data:,",
      VersionedAddress("files/client/pellith.css"), VersionedAddress("files/client/pellith.js"));
  // The style sheets declare the faces, and of a face's formats a browser fetches only the best.
  for (const std::string& file : server.CustomFiles) {
    if (!file.ends_with(".woff2")) continue;
    // The bold face would else be asked for only after the first drawing, and that text would change late.
    lines += FontPreload(file) + FontPreload(ReplaceAll(file, ".woff2", "-Bold.woff2"));
  }
  return lines;
}

std::string LibrariesJson() {
  JsonList libraries;
  for (const BrowserLibrary& library : Registrations().libraries) {
    const std::string address = "files/" + std::string(library.path);
    if (!Exists(address)) continue;
    // The style sheets carry no version, which their server gives a lifetime instead.
    const bool script = library.kind == BrowserLibrary::kScript;
    libraries.Add(JsonList()
                      .Text(script ? "script" : "style", script ? VersionedAddress(address) : address)
                      .AsObject());
  }
  return libraries.AsArray();
}

}  // namespace

StartPage::StartPage(std::chrono::milliseconds keep_alive, std::chrono::milliseconds recheck)
    : keep_alive_(keep_alive), recheck_(recheck), files_(LookAtFiles()) {}

StartPage::Files StartPage::LookAtFiles() {
  return {HeadLines(TUniGUIServerModule::Instance()), LibrariesJson()};
}

// One page looks while the others take the last look's files.
std::shared_ptr<const StartPage::Files> StartPage::CurrentFiles() {
  const Clock::rep now = Clock::now().time_since_epoch().count();
  const Clock::rep looked_at = looked_at_.load();
  if (Clock::duration(now - looked_at) < recheck_) return files_.Get();
  const std::unique_lock lock(look_mutex_, std::try_to_lock);
  if (lock && looked_at_.load() == looked_at) {
    files_.Set(LookAtFiles());
    looked_at_.store(now);
  }
  return files_.Get();
}

std::string StartPage::Render(std::string_view session_id, const TUniGUIMainModule& module,
                              std::string_view style_sheet) {
  const std::shared_ptr<const Files> files = CurrentFiles();
  const Viewport& viewport = module.DesktopViewport;
  return fmt::format(kPage, "language"_a = EscapeHtml(module.PageLanguage),
                     "direction"_a = module.RTL ? "rtl" : "ltr", "scale"_a = viewport.InitialScale,
                     "most"_a = viewport.MaximumScale, "zoom"_a = viewport.UserScalable ? "yes" : "no",
                     "session"_a = session_id, "title"_a = EscapeHtml(TUniGUIServerModule::Instance().Title),
                     "files"_a = files->head_lines, "style_sheet"_a = style_sheet,
                     "config"_a = ConfigJson(module, *files));
}

std::string StartPage::ConfigJson(const TUniGUIMainModule& module, const Files& files) const {
  const TUniGUIServerModule& server = TUniGUIServerModule::Instance();
  const auto failure = server.ConnectionFailureRecovery.Get();
  JsonList config;
  config.Member("libraries", files.libraries_json)
      .Text("meta", fmt::to_string(fmt::join(*server.CustomMeta.Get(), "\n")))
      .Number("timeout", server.AjaxTimeout)
      .Number("keepAlive", keep_alive_.count())
      .Text("errorText", failure->ErrorMessage)
      .Text("retryText", failure->RetryMessage)
      .Flag("noContextMenu", module.BrowserOptions & boDisableMouseRightClick)
      .Flag("noPullToRefresh", module.BrowserOptions & boDisableChromeRefresh);
  // A "<" could end the script element.
  return ReplaceAll(config.AsObject(), "<", "\\u003c");
}

}  // namespace korvel
