#include "host/server_pages.h"

#include <fmt/core.h>

#include "platform/base/escape.h"
#include "platform/base/file_versions.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr char kExceptionPage[] = R"html(<!DOCTYPE html>
<html lang="pt" dir="ltr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Korvel</title>
<link rel="icon" href="{favicon}">
</head>
<body style="background: #dfe8f6; padding: 32px 8px; font: 16px/1.5 sans-serif; text-align: center">
<p style="color: #A05050">Ocorreu um problema na aplicação:</p>
<p style="color: #0000A0; overflow-wrap: anywhere" dir="auto">[###message###]</p>
<p><a style="color: #A05050" href="[###url###]">Reiniciar Aplicação</a></p>
</body>
</html>
)html";

constexpr char kSessionEndPage[] = R"html(<!DOCTYPE html>
<html lang="en" dir="ltr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Pellith - Sessão finalizada</title>
<link rel="icon" href="{favicon}">
<style>
body { display: flex; min-height: 100vh; margin: 0; background: #fff; color: #38444f; font: 16px/1.5 sans-serif }
.picture { flex: 0 0 474px; background: #38444f url({picture}) center / cover }
.text { flex: 1; align-self: center; max-width: 720px; padding: 32px 6vw }
h1, h2, .lead { margin: 0 }
.error-code { color: #f47755; font-size: clamp(32px, 5vw, 64px); font-weight: 700; line-height: 1.1 }
.error-description hr { margin: 24px 0; border: 0; border-top: 1px solid #d5dade }
.help-actions { display: inline-block; margin: 0 8px 10px 0; padding: 9px 16px; border: 2px solid;
  border-radius: 4px; color: inherit; text-decoration: none }
.help-actions:hover, .help-actions:focus { color: #f47755 }
@media (max-width: 958px) { .picture { flex-basis: 400px } }
@media (max-width: 768px) {
  body { flex-direction: column }
  .picture { flex-basis: 260px }
  .text { align-self: stretch }
}
</style>
</head>
<body>
<div class="picture"></div>
<div class="text">
<h1></h1>
<div class="error-code">Sessão Finalizada</div>
<div class="error-description"><h2></h2><p class="lead"></p><hr></div>
<p>O que você deseja fazer ?</p>
<a class="help-actions" href="" onclick="location.reload(); return false">Reiniciar o Sistema</a>
<a class="help-actions" href="" onclick="history.back(); return false">Ir para página anterior</a>
{framework_link}
</div>
</body>
</html>
)html";

constexpr char kFrameworkLink[] = R"(<a class="help-actions" href="{}">Ir para página do Pellith</a>)";

// With the versions of the files at start-up; a file that changes later is still served under the old one.
std::string WithFiles(std::string page) {
  page = ReplaceAll(page, "{favicon}", EscapeHtml(VersionedAddress("files/favicon.ico")));
  return ReplaceAll(page, "{picture}", VersionedAddress("files/images/Pellith_TerminateTemplate.jpg"));
}

}  // namespace

ServerPages MakeServerPages(std::string_view framework_url) {
  const std::string link =
      framework_url.empty() ? "" : fmt::format(kFrameworkLink, EscapeHtml(framework_url));
  return {.ExceptionTemplate = WithFiles(kExceptionPage),
          .TerminateTemplate = ReplaceAll(WithFiles(kSessionEndPage), "{framework_link}", link)};
}

}  // namespace korvel
