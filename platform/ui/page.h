#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/geometry.h"
#include "platform/ui/json.h"

namespace korvel {

// One browser tab as the components see it: their tree, what has changed in it since the last reply, and
// the commands that wait for the next one. The session derives from it and adds the way to the browser.
class Page {
 public:
  // Makes a page the calling thread's for as long as it lives.
  class Scope {
   public:
    explicit Scope(Page& page);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    Page* outer_;
  };

  // Null on a thread that serves no session.
  static Page* Current();

  Page(const Page&) = delete;
  virtual ~Page();

  TUniGUIApplication& application() const { return *application_; }

  // The browser's viewport; zero until the page has booted.
  Size screen_size() const { return screen_size_; }

  // Scripts run in order, once the reply's changes are drawn and the page's libraries have loaded.
  void AddJS(std::string_view script);
  // For a script that needs no library and must not wait for them; it may overtake those above.
  void AddUrgentJS(std::string_view script);
  // The plain message box. The text is not HTML.
  void ShowMessage(std::string_view text);
  // A command of docs/protocol.md; the argument is JSON.
  void Command(std::string_view name, std::string_view argument);

  // Runs the action when the current handler has ended, before the reply goes out.
  void Post(std::function<void()> action);

  // Runs a handler, and reports an exception from it instead of passing it on.
  void Guard(const std::function<void()>& handler);

  // Sends the reply so far and serves the browser's next events on this thread until `done` holds.
  virtual void RunEventsUntil(const std::function<bool()>& done) = 0;
  // Ends the session after this reply; the browser shows the session-end page.
  virtual void Terminate(std::string_view message) = 0;

 protected:
  Page();

  virtual void ReportException(const std::exception& error) = 0;

  void set_screen_size(Size size) { screen_size_ = size; }
  void RunPosted();
  // The JSON of everything since the last call.
  std::string TakeReply();
  // Of the youngest component.
  int last_id() const { return last_id_; }
  // Keeps those up to that id, which a handler on the stack may still point to.
  void DeleteFreedComponents(int kept_up_to = 0);

 private:
  friend class TComponent;

  int NextId() { return ++last_id_; }
  void Touched(TComponent& component) { touched_.push_back(&component); }
  void Forget(TComponent& component) { std::erase(touched_, &component); }
  void Bury(std::unique_ptr<TComponent> component);
  JsonList TakeChanges();

  int last_id_ = 0;
  Size screen_size_;
  std::vector<TComponent*> touched_;
  JsonList removed_;
  JsonList commands_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::unique_ptr<TComponent>> graveyard_;
  std::unique_ptr<TUniGUIApplication> application_;
};

}  // namespace korvel
