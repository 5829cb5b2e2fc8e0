// Starts the two rendering passes with the session's values.
#include "framework/layout/bootstrap/bootstrap_render.h"
#include "framework/layout/render/render_controls.h"
#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "platform/ui/media.h"

namespace korvel {

void tdm_zk::zk_RenderControls(TComponent& pForm, TUniControl* pOnlyThisObj) {
  zk_RenderControlsExecute(pForm, State().CONFIG_LAYOUT_MENU_COLOR, pOnlyThisObj);
}

void tdm_zk::zk_BootStrapRender(TComponent* pForm, bool pUpdateDBFields, TComponent* pOnlyThisObj) {
  const SessionState& state = State();
  zk_BootStrapRenderExecute(pForm, pUpdateDBFields, state.varI_TabIni, state.varI_TabEnd,
                            state.varB_Mobile_Screen, state.varB_Screen_LandScape, pOnlyThisObj);
}

// The picture goes from the browser too.
void tdm_zk::zk_BitmapClear(TUniImage& pImgObj) { pImgObj.set_url(""); }

}  // namespace korvel
