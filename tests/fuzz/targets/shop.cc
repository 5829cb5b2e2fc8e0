/*
 * Runs the payment page against a sample SQLite database and a bank that answers from a script.
 * The constructor registers a main form factory that hands over the shared bank, then stores the
 * settings and fills the tables. Links are scrambled with the same key that the settings hold, so
 * the page can read them. Bank and database outlive a single input, so Reset() has to clear the
 * traces between inputs.
 */
#include "tests/fuzz/targets/shop.h"

#include <fmt/core.h>

#include "host/main_form.h"
#include "host/payment/keys.h"
#include "host/payment_page.h"
#include "platform/base/file.h"
#include "platform/server/registry.h"

namespace korvel {
namespace {

constexpr TokenKey kKey = {.seed = 4711, .multiplier = 65521, .addend = 9001};

std::string AgreeingAnswer(std::string_view operation) {
  if (operation == "bpPayRequest") return "0,REF";
  return operation == "bpSaleReferenceIdRequest" ? "555000111" : "0";
}

}  // namespace

std::string ScriptedBank::Invoke(std::string_view operation, std::span<const SoapArgument> arguments) {
  // Recorded before any throw, so a call that times out is still listed, with "!" as its answer.
  Call& call = calls.emplace_back(Call{std::string(operation), {}, AgreeingAnswer(operation)});
  for (const SoapArgument& argument : arguments) call.arguments.Set(argument.name, argument.value);
  if (!answers.empty()) {
    call.answer = answers.front();
    answers.pop_front();
  }
  if (call.answer == "!") throw ESoapError("The gateway timed out");
  return call.answer;
}

Shop::Shop() {
  Registrations().main_form = [this] {
    auto form = std::make_unique<TMainForm>();
    form->payment_page().set_gateway(bank);
    return form;
  };
  root.SetSetting("db_connection",
                  fmt::format("Driver=SQLite3;Database={};SyncPragma=OFF", root.PathOf("db")));
  root.SetSetting("cookie_secret", kCookieSecret);
  root.SetSetting("token_seed", std::to_string(kKey.seed));
  root.SetSetting("token_multiplier", std::to_string(kKey.multiplier));
  root.SetSetting("token_addend", std::to_string(kKey.addend));

  for (const char* script : {"sandbox/schema.sql", "sandbox/sample.sql"}) {
    const std::string text = ReadFile(SourceFolder() + script);
    for (const std::string_view statement : Split(text, ';')) {
      // Drops the rest of the line on which the previous semicolon stood, and a script's first
      // line as well, so a statement must begin on a new line.
      if (!Trim(statement).empty()) database_.Execute(After(statement, "\n"));
    }
  }
  database_.Execute("Insert Into ZCodes Values ('00', '03', '77', 'shop', 'password', 'https://shop/back')");
}

// Each byte is XORed with the high byte of a running 16-bit key, which then takes in the scrambled
// byte. The seed is 0x1267, so "I" (0x49) gives 0x49 ^ 0x12 = 5B; the key becomes 0x09CB and a
// second "I" gives 40.
std::string Shop::TokenOf(std::string_view text) {
  std::string token;
  uint16_t running = kKey.seed;
  for (const unsigned char c : text) {
    const uint32_t byte = c ^ (running >> 8);
    token += fmt::format("{:02X}", byte);
    running = static_cast<uint16_t>((byte + running) * kKey.multiplier + kKey.addend);
  }
  return token;
}

SessionRequest Shop::LinkTo(std::string_view text, std::string_view device) {
  return {.parameters = {{"Token", TokenOf(text)}}, .client = ClientOn(device)};
}

int64_t Shop::PaidAmount() {
  return database_.Query("Select Sum(NPayment) As Total From PaymentResult Where BPayed = '1'")
      .front()
      .AsInt64("Total");
}

std::vector<int64_t> Shop::Reset() {
  bank->answers.clear();
  bank->calls.clear();
  std::vector<int64_t> paid;
  // Sorted by IIDPay, so that callers can compare the result with a list in ascending order.
  for (const Row& row : database_.Query("Select IIDPay From PaymentResult Where BPayed = '1' Order By 1")) {
    paid.push_back(row.AsInt64("IIDPay"));
  }
  if (!paid.empty()) database_.Execute("Update PaymentResult Set BPayed = '0'");
  return paid;
}

}  // namespace korvel
