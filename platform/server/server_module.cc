#include "platform/server/server_module.h"

#include "platform/base/escape.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

TUniGUIServerModule* instance = nullptr;

}  // namespace

TUniGUIServerModule& TUniGUIServerModule::Instance() { return *instance; }

TUniGUIServerModule::TUniGUIServerModule() { instance = this; }

TUniGUIServerModule::~TUniGUIServerModule() { instance = nullptr; }

std::string FillServerPage(std::string_view page, std::string_view message) {
  // The empty address is the page's own, with its parameters and under any proxy prefix.
  return ReplaceAll(ReplaceAll(page, "[###url###]", ""), "[###message###]", EscapeHtml(message));
}

}  // namespace korvel
