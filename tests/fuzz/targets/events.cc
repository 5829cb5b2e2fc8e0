// Event messages, a line each, parsed and delivered to a session. A first line says which page they go to.
#include <algorithm>

#include "host/payment_page.h"
#include "platform/server/event_message.h"
#include "tests/fuzz/targets/shop.h"
#include "tests/fuzz/targets/target.h"
#include "tests/gallery/gallery.h"

namespace korvel {
namespace {

constexpr size_t kMostEvents = 12;

std::vector<BrowserEvent> EventsIn(std::string_view lines) {
  std::vector<BrowserEvent> events;
  for (const std::string_view line : Split(lines, '\n')) {
    std::optional<EventMessage> message = ParseEventMessage(line);
    if (message && events.size() < kMostEvents) events.push_back(std::move(message->event));
  }
  return events;
}

// The shop's own memory of the calls would count as growth.
class ForgetfulBank : public IPaymentGateway {
 public:
  std::string Invoke(std::string_view operation, std::span<const SoapArgument> arguments) override {
    const auto amount = std::ranges::find(arguments, "amount", &SoapArgument::name);
    Require(operation == "bpPayRequest" && amount->value == "15900000", "An event has changed the payment");
    refuses_ = !refuses_;
    return refuses_ ? "41" : "0,REF";
  }

 private:
  bool refuses_ = false;
};

}  // namespace

// The first line is the device.
FuzzTarget PaymentEventsTarget() {
  const auto shop = std::make_shared<Shop>();
  return [shop](std::string_view input) {
    const std::vector<BrowserEvent> events = EventsIn(After(input, "\n"));
    if (events.empty()) return;
    Tab tab(Shop::LinkTo(Shop::kSampleLink, Before(input, "\n")));
    tab.session().main_form()->As<TMainForm>()->payment_page().set_gateway(std::make_shared<ForgetfulBank>());
    tab.PlayUntilSteady(events);
    Require(shop->Reset().empty(), "An event has marked a row as paid");
  };
}

// The first line is the gallery's page and the device, such as "shell phone".
FuzzTarget GalleryEventsTarget() {
  const auto site = std::make_shared<Site>();
  for (const auto& [name, page] : GalleryPage::All()) {
    if (page->register_classes) page->register_classes(Registrations());
  }
  return [site](std::string_view input) {
    const std::string_view heading = Before(input, "\n");
    const auto page = GalleryPage::All().find(FirstWord(heading));
    const std::vector<BrowserEvent> events = EventsIn(After(input, "\n"));
    if (page == GalleryPage::All().end() || events.empty()) return;
    Registrations().main_form = page->second->create;
    Tab({.client = ClientOn(After(heading, " "))}).PlayUntilSteady(events);
  };
}

}  // namespace korvel
