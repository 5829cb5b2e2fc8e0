/*
 * Keeps the process's one server module reachable through a pointer and fills the server's message
 * pages. Constructing a module sets the pointer and destroying it clears it, so Instance() may be
 * called only in between. The type list built here also decides what ServedFiles hands out: an
 * extension that it lacks is answered with 404.
 */
#include "platform/server/server_module.h"

#include "platform/base/escape.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

TUniGUIServerModule* instance = nullptr;

}  // namespace

TUniGUIServerModule& TUniGUIServerModule::Instance() { return *instance; }

TUniGUIServerModule::TUniGUIServerModule()
    : MimeTable{
          {"css", "text/css; charset=utf-8"},
          {"js", "text/javascript; charset=utf-8"},
          {"html", "text/html; charset=utf-8"},
          {"htm", "text/html; charset=utf-8"},
          {"txt", "text/plain; charset=utf-8"},
          {"json", "application/json"},
          {"pdf", "application/pdf"},
          {"png", "image/png"},
          {"jpg", "image/jpeg"},
          {"jpeg", "image/jpeg"},
          {"gif", "image/gif"},
          {"bmp", "image/bmp"},
          {"webp", "image/webp"},
          {"svg", "image/svg+xml"},
          {"ico", "image/x-icon"},
          {"mp3", "audio/mpeg"},
          {"wav", "audio/wav"},
          {"ogg", "audio/ogg"},
          {"mp4", "video/mp4"},
          {"webm", "video/webm"},
      } {
  // Base constructors run first, so the constructor of a derived module can already use
  // Instance().
  instance = this;
}

TUniGUIServerModule::~TUniGUIServerModule() { instance = nullptr; }

// The address is filled in before the message, so a "[###url###]" inside a message stays plain
// text.
std::string FillServerPage(std::string_view page, std::string_view message) {
  // The empty address is the page's own, with its parameters and under any proxy prefix.
  return ReplaceAll(ReplaceAll(page, "[###url###]", ""), "[###message###]",
                    EscapeHtml(WithoutStartFolder(message)));
}

}  // namespace korvel
