#pragma once

namespace korvel {

// What the services ask of the application's main form, which lies a floor above.
class MainShell {
 public:
  virtual void zk_UpdateMainControls() = 0;

 protected:
  ~MainShell() = default;
};

}  // namespace korvel
