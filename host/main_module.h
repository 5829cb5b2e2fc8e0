#pragma once

#include "framework/state/state.h"

namespace korvel {

// The session's main module: its state, and what happens as it starts and ends.
class Tmm : public StateModule {
 public:
  Tmm();

  void UniGUIMainModuleCreate() override;
  void UniGUIMainModuleDestroy() override;
  void UniGUIMainModuleBrowserClose() override;
  void UniGUIMainModuleSessionTimeout(int& ExtendTimeOut) override;

 private:
  void SetGlobalPaths();
  void SetInputMasks();
  void RotateLoginBackground(int number);
};

// Of the calling thread's session.
inline Tmm& UniMainModule() { return static_cast<Tmm&>(State()); }

}  // namespace korvel
