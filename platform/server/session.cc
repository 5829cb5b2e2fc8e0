/*
 * Runs one browser session: an event goes to the component it names, or to the page when it names
 * none, and the commands gathered meanwhile go back as a Reply. Start() must come first, as it
 * creates the main module that later calls use; the first "boot" event then builds the main form.
 * A handler that waits for the user takes further events from inside its own call through
 * RunEventsUntil(), so handlers nest on one stack and shared state must survive that.
 */
#include "platform/server/session.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/base/error.h"
#include "platform/base/escape.h"
#include "platform/base/log.h"
#include "platform/base/number.h"
#include "platform/base/scope_exit.h"
#include "platform/base/settings.h"
#include "platform/server/registry.h"
#include "platform/server/server_module.h"
#include "platform/ui/edits.h"

namespace korvel {
namespace {

// Each waiting handler lies on the one thread's stack.
constexpr int kMaxWaitingHandlers = 16;
constexpr int kLargestScreenSide = 100'000;

// "a=1; b; c=2" gives a and c, as a piece without "=" is dropped. UTF-8 is checked after decoding,
// because percent escapes can produce any bytes.
TUniStrings ParseCookies(std::string_view header) {
  TUniStrings cookies;
  for (const std::string_view cookie : Split(header, ';')) {
    if (!Contains(cookie, "=")) continue;
    cookies.Add(std::string(Trim(Before(cookie, "="))), ValidUtf8(PercentDecode(Trim(After(cookie, "=")))));
  }
  return cookies;
}

// The browser's numbers are not taken as they come: a missing or unreadable side becomes 0, -5
// becomes 0 and 250000 becomes 100000.
Size ScreenSizeIn(const TUniStrings& params) {
  const auto side = [&](std::string_view name) {
    return std::clamp(StrToIntDef(params.Value(name), 0), 0, kLargestScreenSide);
  };
  return {side("width"), side("height")};
}

template <typename Class>
bool IsA(const std::exception& error) {
  return dynamic_cast<const Class*>(&error) != nullptr;
}

}  // namespace

TUniGUISession::TUniGUISession(SessionRequest request, SessionChannel& channel)
    : request_(std::move(request)), channel_(channel) {}

TUniGUISession::~TUniGUISession() {
  const Scope scope(*this);
  // The main module goes last, as the other destroy handlers use it.
  std::vector<TComponent*> components = application().Components();
  std::erase(components, main_module_);
  std::for_each(components.rbegin(), components.rend(), [](TComponent* component) { component->Free(); });
  // Null when Start() failed before it had a main module.
  if (main_module_) Guard([this] { main_module_->UniGUIMainModuleDestroy(); });
}

void TUniGUISession::Start() {
  const Scope scope(*this);
  const Registry& registry = Registrations();
  main_module_ = application().Insert(registry.main_module()).As<TUniGUIMainModule>();
  for (const Factory<TDataModule>& create : registry.data_modules) application().Adopt(create());
  // Runs after the data modules exist, so the handler can use them. It is not guarded, so its
  // exception leaves Start().
  main_module_->UniGUIMainModuleCreate();
}

TUniForm* TUniGUISession::main_form() const { return main_form_.get(); }

Reply TUniGUISession::HandleEvent(const BrowserEvent& event) {
  const Scope scope(*this);
  Dispatch(event);
  // Posted actions still run in here, so freed components are deleted only afterwards.
  Reply reply = FinishReply();
  DeleteFreedComponents();
  return reply;
}

std::chrono::milliseconds TUniGUISession::TimeOut() {
  const Scope scope(*this);
  // A handler that leaves this alone grants no extension.
  int extension = 0;
  Guard([&] { main_module_->UniGUIMainModuleSessionTimeout(extension); });
  return std::chrono::milliseconds(extension);
}

void TUniGUISession::BrowserClosed() {
  const Scope scope(*this);
  Guard([this] { main_module_->UniGUIMainModuleBrowserClose(); });
}

void TUniGUISession::Dispatch(const BrowserEvent& event) {
  // Texts come before the event itself, so that its handler sees what the user has typed. Paths
  // that lead to no edit are passed over.
  for (const auto& [path, text] : event.values) {
    if (auto* edit = dynamic_cast<TUniCustomEdit*>(application().FindByPath(path))) edit->ReceiveText(text);
  }
  if (event.target.empty()) return DispatchToPage(event);

  // A target may have been freed while the event was on its way.
  TComponent* target = application().FindByPath(event.target);
  if (!target) return;
  // A handler that waits lets other events set current_component_. Restoring it on the way out
  // means the outer handler finds its own component again.
  const ScopeExit restore(
      [this, outer = std::exchange(current_component_, target)] { current_component_ = outer; });
  Guard([&] { target->HandleEvent(event.name, event.params); });
}

void TUniGUISession::DispatchToPage(const BrowserEvent& event) {
  if (event.name == "boot" && !booted_) {
    Guard([&] { Boot(event); });
  } else if (event.name == "resize" && booted_) {
    Resize(event.params);
  }
}

void TUniGUISession::Boot(const BrowserEvent& event) {
  // Set before anything can fail or wait, so a second "boot" never builds another main form, even
  // while the create handler is waiting.
  booted_ = true;
  cookies_ = ParseCookies(event.cookies);
  set_screen_size(ScreenSizeIn(event.params));

  TUniForm& form = *application().Insert(Registrations().main_form()).As<TUniForm>();
  // Known before Created() runs, so the create handler can already reach it through main_form().
  main_form_ = &form;
  form.MakeMainForm();
  // A create handler that fails still leaves a page for its error box to stand on.
  Guard([&] { form.Created(); });
  form.Show();
  form.ScreenResized();
}

void TUniGUISession::Resize(const TUniStrings& params) {
  set_screen_size(ScreenSizeIn(params));
  for (TComponent* component : application().Components()) {
    auto* form = component->As<TUniForm>();
    if (form && form->visible() && !form->freed()) Guard([form] { form->ScreenResized(); });
  }
}

Reply TUniGUISession::FinishReply() {
  // Comes first, so that what posted actions send still travels in this reply. The cookie list is
  // emptied as it is taken, so each cookie is sent once.
  RunPosted();
  return {TakeReply(), std::exchange(cookies_to_set_, {})};
}

// Sends the reply gathered so far, waits for the next event and handles it on the same stack,
// until `done` holds. If it holds after the first posted actions, nothing is sent. With 16
// handlers waiting, the next call throws before it counts itself, so the count stays right.
void TUniGUISession::RunEventsUntil(const std::function<bool()>& done) {
  if (waiting_handlers_ == kMaxWaitingHandlers) throw EUniSessionException("Too many nested dialogs");
  ++waiting_handlers_;
  const ScopeExit leave([this] { --waiting_handlers_; });
  // Handlers further down the stack may still use components that existed when this wait began, so
  // the clean-up in the loop is told where the newer ones start.
  const int known_to_waiting_handlers = last_id();
  // A posted action may end the wait, so they run before each look at `done`.
  for (RunPosted(); !done(); RunPosted()) {
    Reply reply = FinishReply();
    // The wait lasts as long as the browser likes, so what comes and goes during it must not pile up.
    DeleteFreedComponents(known_to_waiting_handlers);
    Dispatch(channel_.ReplyAndWait(std::move(reply)));
  }
}

void TUniGUISession::Synchronize() {
  Command("continue", "null");
  try {
    // False at the first look and true at the second, so exactly one reply goes out and one event
    // is handled before the caller goes on.
    RunEventsUntil([answered = false]() mutable { return std::exchange(answered, true); });
  } catch (const SessionUnwind&) {
    // The handler asked the user nothing, so it can finish its work without them.
  }
}

// An empty value deletes the cookie: "a" with "" is sent as "a=; Path=/; Max-Age=0". The session's
// own list changes at once, without waiting for the browser to send the cookie back.
void TUniGUISession::SetCookie(std::string_view name, std::string_view value) {
  cookies_to_set_.push_back(
      fmt::format("{}={}; Path=/{}", name, PercentEncode(value), value.empty() ? "; Max-Age=0" : ""));
  // Last, as the value may be a view of another cookie.
  cookies_.Set(name, value);
}

void TUniGUISession::Log(std::string_view text) const {
  korvel::Log(fmt::format("[{} {}] {}", number(), request_.remote_host, text));
}

void TUniGUISession::Terminate(std::string_view message) {
  // The template is passed on within the same expression because what Get() returns lives only
  // until that expression ends; a view kept longer could dangle.
  EndWithPage(TUniGUIServerModule::Instance().ServerMessages.Get()->TerminateTemplate,
              message.empty() ? main_module_->ServerMessages.TerminateMessage : message);
}

void TUniGUISession::EndWithPage(std::string_view page, std::string_view message) {
  terminated_ = true;
  Command("end", JsonString(FillServerPage(page, message)));
}

// The server module's handler sees the exception first, even an EAbort, and can settle it by
// setting `handled`. If the handler itself throws, that failure is logged and the original
// exception is still dealt with. An EUniSessionException then ends the session with a page; others
// show a message box, unless alerts are disabled, and the session goes on.
void TUniGUISession::ReportException(const std::exception& error) {
  // Only the operator can mend a setting.
  if (IsA<ESettingError>(error))
    ReportToOperator(fmt::format("{}: {}", ExceptionClassName(error), error.what()));
  TUniGUIServerModule& server = TUniGUIServerModule::Instance();
  bool handled = false;
  try {
    server.UniGUIServerModuleException(error, handled);
  } catch (const std::exception& failure) {
    Log(fmt::format("The exception report failed: {}", failure.what()));
  }
  if (handled || IsA<EAbort>(error)) return;

  Log(fmt::format("{}: {}", ExceptionClassName(error), error.what()));
  if (IsA<EUniSessionException>(error)) {
    EndWithPage(server.ServerMessages.Get()->ExceptionTemplate, error.what());
  } else if (!AlertDisabled) {
    ShowMessage(error.what());
  }
}

}  // namespace korvel
