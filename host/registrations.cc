#include "host/registrations.h"

#include "framework/services/dm_zk.h"
#include "host/base_frame.h"
#include "host/main_form.h"
#include "host/main_module.h"
#include "host/server_module.h"
#include "platform/server/registry.h"

namespace korvel {
namespace {

using enum BrowserLibrary::Kind;

// In the order in which a page loads them.
constexpr BrowserLibrary kLibraries[] = {
    // The "ux" package, in the one theme and direction that pages have.
    {kStyleSheet, "build/packages/ux/classic/triton/resources/ux-all-rtl.css"},
    {kScript, "build/packages/ux/classic/ux.js"},

    {kScript, "js/virtual-keyboard/keyboard.js"},
    {kStyleSheet, "js/virtual-keyboard/keyboard.css"},
    {kStyleSheet, "css/flags/flags.css"},
    {kStyleSheet, "js/toasty/dist/toasty.css"},
    {kScript, "js/toasty/dist/toasty.js"},
    {kScript, "js/popper/popper.min.js"},
    {kStyleSheet, "bootstrap-5.2.2/dist/css/bootstrap.min.css"},
    {kScript, "bootstrap-5.2.2/dist/js/bootstrap.min.js"},
    {kScript, "js/jquery-3.6.1/jquery-3.6.1.min.js"},
    {kStyleSheet, "js/jquery-ui-1.13.2/jquery-ui.min.css"},
    {kScript, "js/jquery-ui-1.13.2/jquery-ui.min.js"},
    {kScript, "js/jquery-inputmask/jquery.inputmask.min.js"},
    {kScript, "js/jquery-inputmask/jquery.mask.min.js"},
    {kScript, "js/autoNumeric/autoNumeric-1.9.35.js"},
    {kScript, "js/tarefas/raphael-2.1.4.min.js"},
    {kScript, "js/tarefas/justgage.js"},
    {kStyleSheet, "js/chart-js/dist/Chart.min.css"},
    {kScript, "js/chart-js/dist/Chart.min.js"},
    {kScript, "js/chart-js/dist/utils.js"},
    {kStyleSheet, "js/chart-apex/dist/apexcharts.css"},
    {kScript, "js/chart-apex/dist/apexcharts.js"},
    {kScript, "js/chart-apex/samples/assets/stock-prices.js"},
    {kScript, "js/gsap/gsap.min.js"},
    {kScript, "js/gsap/CSSRulePlugin.min.js"},
    {kScript, "js/gsap/Draggable.min.js"},
    {kScript, "js/gsap/EaselPlugin.min.js"},
    {kScript, "js/gsap/EasePack.min.js"},
    {kScript, "js/gsap/MotionPathPlugin.min.js"},
    {kScript, "js/gsap/PixiPlugin.min.js"},
    {kScript, "js/gsap/ScrollToPlugin.min.js"},
    {kScript, "js/gsap/ScrollTrigger.min.js"},
    {kScript, "js/gsap/TextPlugin.min.js"},
    {kScript, "js/callout/callout.js"},
    {kStyleSheet, "css/callout/theme/cartoon.css"},
    {kStyleSheet, "css/callout/theme/default.css"},
    {kStyleSheet, "css/callout/theme/fancy-info.css"},
    {kStyleSheet, "css/callout/theme/gray.css"},
    {kStyleSheet, "css/callout/theme/yellow.css"},
    {kStyleSheet, "css/callout/theme/danger.css"},
    {kStyleSheet, "css/callout/theme/warning.css"},
    {kStyleSheet, "css/callout/theme/info.css"},
    {kStyleSheet, "css/callout/theme/success.css"},
    {kScript, "js/zk_webcam/beep.js"},
    {kScript, "js/zk_webcam/jsQR.js"},
};

}  // namespace

void RegisterApplication() {
  Registry& registry = Registrations();
  registry.libraries.assign(std::begin(kLibraries), std::end(kLibraries));
  registry.main_form = Make<TMainForm>;
  registry.data_modules = {Make<tdm_zk>};
  registry.main_module = Make<Tmm>;
  registry.server_module = Make<Tsm>;
  registry.RegisterClass<TfrmBase>();
}

}  // namespace korvel
