// The one channel through which the page's scripts report back.
#include "host/main_form.h"
#include "host/shell/events.h"
#include "platform/ui/page.h"

namespace korvel {
namespace {

constexpr std::string_view kGeoPositionScript = R"js(navigator.geolocation.getCurrentPosition(
  position => ajaxRequest(MainForm.htmlFrame, '_GeoLocation', [
    'lat=' + position.coords.latitude, 'lng=' + position.coords.longitude, 'acc=' + position.coords.accuracy,
    'alt=' + position.coords.altitude, 'altacc=' + position.coords.altitudeAccuracy,
    'head=' + position.coords.heading, 'ts=' + position.timestamp]),
  error => { if ([0, 1, 2, 3].includes(error.code)) alert(error.message); });)js";

enum class Match { kExact, kAnyCase };

// For events that scripts raise and the server has no use for.
void Ignore(const AjaxEvent&) {}

}  // namespace

void TMainForm::htmlFrameAjaxEvent(TComponent&, std::string_view EventName, const TUniStrings& Params) {
  static constexpr struct {
    std::string_view name;
    void (*handler)(const AjaxEvent&);
    Match match = Match::kExact;
  } kEvents[] = {
      {"_zkDetectPlatform", Ignore},
      {"_actionCol", OnActionColumn},
      {"_CopyToClipBoard", OnCopyToClipboard},
      {"_onFocus", OnEditFocus},
      {"_onBlur", OnEditBlur},
      {"_dashboard", OnDashboard},
      {"_notifications", OnNotifications},
      {"_mainFloatButton", OnFloatButton},
      {"_CloseForm", OnCloseForm},
      {"_getXY", OnPosition},
      {"_SetFormLeft", OnSetFormLeft},
      {"bstabs", OnTabBar, Match::kAnyCase},
      {"bscardtabs", OnTabBar, Match::kAnyCase},
      {"bspills", OnTabBar, Match::kAnyCase},
      {"bsswt", OnSwitchOrCheckBox},
      {"bschk", OnSwitchOrCheckBox},
      {"bsrgp", OnRadioItem},
      {"_GeoLocation", OnGeoLocation, Match::kAnyCase},
      {"_DadosCep", Ignore},
      {"_DadosCepErro", Ignore},
  };
  for (const auto& [name, handler, match] : kEvents) {
    if (match == Match::kExact ? name == EventName : EqualsIgnoreCase(name, EventName)) {
      return handler({name, Params});
    }
  }
}

void TMainForm::zk_GetGeoPosition() { page().AddJS(kGeoPositionScript); }

void TMainForm::OnGeoLocation(const AjaxEvent& event) {
  if (event["lat"].empty()) return;
  MainForm().cLatitude = event["lat"];
  MainForm().cLongitude = event["lng"];
}

}  // namespace korvel
