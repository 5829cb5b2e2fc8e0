// The main form as the framework's shell: its tabs, its floating button and the panels behind them.
#include <malloc.h>

#include "framework/layout/lookup.h"
#include "framework/layout/prepare_form.h"
#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "host/main_form.h"
#include "host/shell/form_opener.h"
#include "host/shell/forms.h"

namespace korvel {
namespace {

constexpr std::string_view kFloatButtonHtml = R"html(<div id="btnmain" class="zk-float-button">
<button class="main" aria-label="Menu"></button>
<ul>
<li><button id="opcao1" onclick="ajaxRequest( MainForm.htmlFrame , '_mainFloatButton', ['tipo=pedido' ]);">
<span class="fa fa-plus"></span></button></li>
<li><button id="opcao2" onclick="ajaxRequest( MainForm.htmlFrame , '_mainFloatButton', ['tipo=email' ]);">
<span class="fa fa-envelope"></span></button></li>
<li><button id="opcao3" onclick="ajaxRequest( MainForm.htmlFrame , '_mainFloatButton', ['tipo=off' ]);">
<span class="fa fa-power-off"></span></button></li>
</ul>
</div>
<script>
function toggleFAB(fab) { document.querySelector(fab).classList.toggle('show'); }
document.querySelectorAll('.zk-float-button .main, .zk-float-button ul li button').forEach(
    button => button.addEventListener('click', () => toggleFAB('.zk-float-button')));
</script>)html";

}  // namespace

void TMainForm::zk_AddFormFrameInTab(const OpenRequest& request) {
  const OpenerHost host = {*this, *this, *texts_, std::bind_front(&TMainForm::TabSheetClose, this)};
  FormOpener(host, request).Run();
}

void TMainForm::TabSheetClose(TComponent& Sender, bool&) {
  // The menu node's link to the sheet is a handle, which clears itself as the sheet goes.
  auto* sheet = Sender.As<TUniTabSheet>();
  if (sheet && sheet->tag() != 0) sheet->set_tab_visible(false);
  if (!State().oPgGeneral) return;
  dm_zk()->zk_ResizeBlocks(ActiveTabContent(), true, true, true);
  zk_ResizeListedFrames();
}

void TMainForm::zk_UpdateFloatButton() {
  btnFloatingFAB.set_width(0);
  btnFloatingFAB.set_html(kFloatButtonHtml);
}

void TMainForm::zk_UpdateMainControls() {
  TUniControl* side_menu = FindControl("paLayoutMainMenu");
  if (side_menu) side_menu->set_height(height());
  if (TUniControl* background = FindControl("paBackGround")) {
    background->set_bounds({0, side_menu ? background->top() : 0, width(), height()});
  }
}

void TMainForm::zk_TrimAppMemorySize() { malloc_trim(0); }

}  // namespace korvel
