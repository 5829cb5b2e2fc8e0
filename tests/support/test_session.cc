/*
 * Plays the browser for a session in the same process. Send() hands an event to the session and
 * keeps the reply; when a handler waits, the session calls ReplyAndWait() instead, which keeps the
 * interim reply and returns the next queued answer. Start() has to come before any event.
 */
#include "tests/support/test_session.h"

#include <nlohmann/json.hpp>

namespace korvel {

TestSession::TestSession() {
  Registrations() = {};
  Registrations().main_form = Make<TestMainForm>;
}

TestSession::~TestSession() = default;

TUniGUISession& TestSession::Start(SessionRequest request) {
  // The scope refers to the session and so goes first. With the session gone too, ForgetReplies()
  // sends nothing and just clears.
  scope_.reset();
  session_.reset();
  ForgetReplies();
  session_ = std::make_unique<TUniGUISession>(std::move(request), static_cast<SessionChannel&>(*this));
  scope_.emplace(*session_);
  session_->Start();
  return *session_;
}

void TestSession::Boot(int width, int height, std::string cookies) {
  Send({.name = "boot",
        .params = {{"width", std::to_string(width)}, {"height", std::to_string(height)}},
        .cookies = std::move(cookies)});
}

std::string TestSession::Send(const BrowserEvent& event) {
  Keep(session_->HandleEvent(event));
  // Replies kept while a handler waited stand before this one.
  return replies_.back();
}

std::vector<std::string> TestSession::Commands(std::string_view name) {
  Send();
  std::vector<std::string> arguments;
  for (const std::string& reply : replies_) {
    for (const auto& command : nlohmann::json::parse(reply).value("commands", nlohmann::json::array())) {
      // A command is an array of its name and its argument.
      if (command[0].get<std::string>() != name) continue;
      arguments.push_back(command[1].is_string() ? command[1].get<std::string>() : command[1].dump());
    }
  }
  return arguments;
}

void TestSession::ForgetReplies() {
  // Draws out what is still queued, which would otherwise turn up in the next reply.
  if (session_) Send();
  replies_.clear();
  cookies_.clear();
}

BrowserEvent TestSession::ReplyAndWait(Reply reply) {
  Keep(reply);
  if (answers_.empty()) throw SessionUnwind();
  BrowserEvent answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

void TestSession::Keep(const Reply& reply) {
  replies_.push_back(reply.json);
  cookies_.insert(cookies_.end(), reply.cookies.begin(), reply.cookies.end());
}

}  // namespace korvel
