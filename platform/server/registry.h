// What the application registers before the server starts. Nothing changes it afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/type_name.h"
#include "platform/server/main_module.h"
#include "platform/server/server_module.h"
#include "platform/ui/form.h"

namespace korvel {

template <typename Base>
using Factory = std::function<std::unique_ptr<Base>()>;

template <typename T>
std::unique_ptr<T> Make() {
  return std::make_unique<T>();
}

// A form or frame that can be created by the name of its class: owner.Adopt(found.create()).
struct RegisteredClass {
  std::string name;
  bool is_frame;
  Factory<TUniControl> create;
};

// A script or style sheet that every page loads, as long as its file exists.
struct BrowserLibrary {
  enum Kind { kScript, kStyleSheet } kind;
  // Relative to the files folder.
  std::string_view path;
};

struct Registry {
  template <typename T>
  void RegisterClass() {
    classes.push_back({TypeName(typeid(T)), std::is_base_of_v<TUniFrame, T>, Make<T>});
  }

  Factory<TUniGUIServerModule> server_module = Make<TUniGUIServerModule>;
  Factory<TUniGUIMainModule> main_module = Make<TUniGUIMainModule>;
  std::vector<Factory<TDataModule>> data_modules;
  Factory<TUniForm> main_form;
  std::vector<RegisteredClass> classes;
  std::vector<BrowserLibrary> libraries;
};

inline Registry& Registrations() {
  static Registry registry;
  return registry;
}

}  // namespace korvel
