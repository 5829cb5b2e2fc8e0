/*
 * Follows sessions from the first page to their end: closing, terminating, timing out, being
 * displaced in a full store and stopping the server. Tabs from chosen loopback addresses load the
 * page, boot and send numbered events, and the shared Probe tells when a handler is held and when
 * a module was closed or destroyed. Since the server works on its own threads, tests wait for
 * those counters with Eventually before they go on. Status 410 marks a session that is gone, and
 * 503 a server that has no room or is stopping.
 */
#include <deque>

#include "tests/platform/server/server_test.h"

namespace korvel {
namespace {

using LifeCycle = ServerTest;

TEST_F(LifeCycle, ClosingLetsAHandlerFinishAndUnwindsADialog) {
  BootedTab working(port()), drawing(port()), asking(port());
  working.Send("hold");
  EXPECT_THAT(drawing.Ask("synchronize").body, HasSubstr("continue"));
  // The reply arrives while the handler still waits in ShowModal, so the dialog is open when the
  // session is closed.
  asking.Ask("ask");
  ASSERT_TRUE(Eventually([&] { return probe.held == 1; }));

  // Post uses a connection of its own, because the one of "working" is still waiting for its held
  // reply.
  for (const Tab* tab : {&working, &drawing, &asking}) EXPECT_EQ(Post(tab->Message("close", 99)).status, 200);
  ASSERT_TRUE(Eventually([&] { return probe.destroyed == 2; }));
  // Only one of the two ended handlers reached the counter at the end of HandleEvent. The dialog's
  // was unwound out of ShowModal and skipped it, and the held one is still running.
  EXPECT_EQ(probe.finished, 1);

  probe.released = true;
  // The session was closed while its handler ran, yet the handler's reply still goes out; its
  // module is destroyed only afterwards.
  EXPECT_THAT(working.connection.Receive().body, HasSubstr("held 1"));
  EXPECT_TRUE(Eventually([&] { return probe.destroyed == 3; }));
  EXPECT_EQ(probe.closed, 3);
  EXPECT_EQ(working.Ask("count").status, 410);
}

TEST_F(LifeCycle, ATerminatedSessionOnlyRepeatsItsLastWord) {
  BootedTab tab(port());
  EXPECT_THAT(tab.Ask("terminate").body, HasSubstr("goodbye"));
  ASSERT_TRUE(Eventually([&] { return probe.destroyed == 1; }));
  // tab.seq is still 2, the number of the terminate event, so this is a repeat and gets the stored
  // reply. The next Ask sends 3, a new event, which a finished session refuses.
  EXPECT_THAT(Post(tab.Message("terminate", tab.seq)).body, HasSubstr("goodbye"));
  EXPECT_EQ(tab.Ask("count").status, 410);
}

TEST_F(LifeCycle, APageThatNeverBootsCountsAsClosed) {
  options.sessions.boot = 50ms;
  Tab tab(port());
  // No boot event was ever sent, yet the module hears of a browser that closed, as it does for a
  // booted tab.
  ASSERT_TRUE(Eventually([&] { return probe.closed == 1; }));
  EXPECT_EQ(tab.Ask("boot").status, 410);
}

TEST_F(LifeCycle, EachTimeOutIsExtendedUntilAWholeExtensionIsSilent) {
  options.sessions.timeout = 200ms;
  // A minute is longer than the 20 s that Eventually waits, so a second time-out can be seen only
  // if the next event starts the 200 ms afresh.
  probe.extension_ms = 60000;
  BootedTab tab(port());
  ASSERT_TRUE(Eventually([&] { return probe.timeouts == 1; }));
  EXPECT_EQ(tab.Ask("ask").status, 200);
  // An open dialog does not keep the session from timing out.
  ASSERT_TRUE(Eventually([&] { return probe.timeouts == 2; }));
  EXPECT_EQ(probe.destroyed, 0);

  // Set before the ping, which replaces the minute already granted. After 200 ms of silence the
  // hook runs a third time and grants 50 ms; when these pass in silence too, the session is closed
  // without asking again.
  probe.extension_ms = 50;
  EXPECT_EQ(tab.Ask("ping").status, 200);
  ASSERT_TRUE(Eventually([&] { return probe.closed == 1; }));
  EXPECT_EQ(probe.timeouts, 3);
}

TEST_F(LifeCycle, TheUnbootedMakeRoomFirstThenTheLongestSilentButNeverTheBusy) {
  options.sessions.most_sessions = 4;
  BootedTab busy(port()), spoke_last(port()), silent(port());
  busy.Send("hold");
  ASSERT_TRUE(Eventually([&] { return probe.held == 1; }));
  // Silence is counted from the last message and not from creation: spoke_last is older than
  // silent but speaks after it.
  silent.Ask("ping");
  Tab unbooted(port());
  spoke_last.Ask("ping");

  // The store holds four, so this newcomer takes the place of the unbooted page, and the next one
  // that of the silent session.
  BootedTab first_newcomer(port());
  EXPECT_EQ(unbooted.Ask("boot").status, 410);
  BootedTab second_newcomer(port());
  EXPECT_EQ(silent.Ask("ping").status, 410);

  for (Tab* tab : {&spoke_last, &first_newcomer, &second_newcomer}) tab->Send("hold");
  ASSERT_TRUE(Eventually([&] { return probe.held == 4; }));
  // All four sessions now run a handler and none may be displaced, so the newcomer is turned away.
  EXPECT_EQ(Get("/").status, 503);
}

// A session that is over only waits to repeat its last reply, and so goes before any other.
TEST_F(LifeCycle, AFullStoreGivesUpASessionThatIsOverFirst) {
  options.sessions.most_sessions = 3;
  BootedTab silent(port(), "127.0.0.2"), over(port(), "127.0.0.3"), spoke_last(port(), "127.0.0.4");
  EXPECT_THAT(over.Ask("terminate").body, HasSubstr("goodbye"));
  ASSERT_TRUE(Eventually([&] { return probe.destroyed == 1; }));
  // Leaves silent as the session that has been quiet longest. It would be the next to go if the
  // finished one did not come first.
  spoke_last.Ask("ping");

  BootedTab newcomer(port(), "127.0.0.5");
  // The repeat would have brought "goodbye" while the session was stored; 410 shows that it was
  // given up.
  EXPECT_EQ(Post(over.Message("terminate", over.seq)).status, 410);
  for (BootedTab* kept : {&silent, &spoke_last, &newcomer}) EXPECT_EQ(kept->Ask("ping").status, 200);
}

// Of addresses that hold equally many, a page that never loaded goes first, then the session silent longest,
// whatever order the addresses came in.
TEST_F(LifeCycle, AtEqualCountsAPageThatNeverLoadedGoesFirstThenTheOneSilentLongest) {
  options.sessions.most_sessions = 4;
  std::deque<BootedTab> payers;
  for (const std::string_view from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"})
    payers.emplace_back(port(), from);
  // Created in the order 0, 1, 2 but speaking as 1, 0, 2, so payers[1] has been silent longest,
  // then payers[0]. Going by creation or by address would choose differently.
  for (const int speaks : {1, 0, 2}) payers[speaks].Ask("ping");
  Tab unbooted(port(), "127.0.0.5");

  BootedTab first_newcomer(port(), "127.0.0.6");
  EXPECT_EQ(unbooted.Ask("boot").status, 410);
  BootedTab second_newcomer(port(), "127.0.0.7");
  EXPECT_EQ(payers[1].Ask("ping").status, 410);
  BootedTab third_newcomer(port(), "127.0.0.8");
  EXPECT_EQ(payers[0].Ask("ping").status, 410);
  for (BootedTab* kept : {&payers[2], &first_newcomer, &second_newcomer, &third_newcomer})
    EXPECT_EQ(kept->Ask("ping").status, 200);
}

TEST_F(LifeCycle, PagesThatDidNotBootDisplaceOnlyThoseOfTheirOwnAddress) {
  options.sessions.most_sessions = 4;
  options.sessions.most_unbooted_per_address = 2;
  Tab payer(port(), "127.0.0.2");
  std::deque<Tab> flood;
  // Each page beyond the second displaces the oldest unbooted one of the same address, so only 4
  // and 5 remain. The payer at the other address keeps its place although it is older than all
  // six.
  for (int i = 0; i < 6; ++i) flood.emplace_back(port());

  EXPECT_EQ(payer.Ask("boot").status, 200);
  EXPECT_EQ(flood[3].Ask("boot").status, 410);
  for (const int kept : {4, 5}) EXPECT_EQ(flood[kept].Ask("boot").status, 200);
  EXPECT_EQ(Tab(port()).page.status, 200);
}

TEST_F(LifeCycle, AFullStoreTakesRoomFromTheNewcomersOwnAddressFirst) {
  options.sessions.most_sessions = 3;
  Tab payer(port(), "127.0.0.2");
  BootedTab silent(port()), spoke_last(port());
  spoke_last.Ask("ping");

  BootedTab newcomer(port());
  EXPECT_EQ(payer.Ask("boot").status, 200);
  EXPECT_EQ(silent.Ask("ping").status, 410);
  EXPECT_EQ(spoke_last.Ask("ping").status, 200);
}

TEST_F(LifeCycle, AFullStoreTakesRoomFromTheAddressThatHoldsTheMostBootedOrNot) {
  options.sessions.most_sessions = 4;
  BootedTab payer(port());
  std::deque<BootedTab> flood;
  for (int i = 0; i < 3; ++i) flood.emplace_back(port(), "127.0.0.2");
  // Makes flood[1] the session of that address that has been silent longest, with flood[2] after
  // it.
  flood[0].Ask("ping");

  BootedTab newcomer(port(), "127.0.0.3");
  EXPECT_EQ(flood[1].Ask("ping").status, 410);
  flood.emplace_back(port(), "127.0.0.2");
  EXPECT_EQ(flood[2].Ask("ping").status, 410);
  for (BootedTab* kept : {&payer, &newcomer, &flood[0], &flood[3]}) EXPECT_EQ(kept->Ask("ping").status, 200);

  BootedTab second_newcomer(port(), "127.0.0.3");
  EXPECT_EQ(flood[0].Ask("ping").status, 410);
  // Now the newcomer's address holds the most, and makes room itself.
  BootedTab third_newcomer(port(), "127.0.0.3");
  EXPECT_EQ(newcomer.Ask("ping").status, 410);
  for (BootedTab* kept : {&payer, &flood[3], &second_newcomer}) EXPECT_EQ(kept->Ask("ping").status, 200);
}

// Behind a proxy, as it reports them.
TEST_F(LifeCycle, AnIpv6ClientIsOneAddressForItsWhole64) {
  options.sessions.most_unbooted_per_address = 1;
  const auto open = [this](std::string_view client) {
    TestConnection connection(port());
    const Received page = connection.Ask("GET", "/", fmt::format("X-Real-IP: {}\r\n", client));
    return Tab::IdOf(page);
  };
  const std::string first = open("2001:db8:0:7::1");
  const std::string elsewhere = open("2001:db8:0:8::1");
  const std::string mapped = open("::ffff:10.9.9.9");
  // Shares the first four groups, 2001:db8:0:7, with the first page and so displaces it. The page
  // in 2001:db8:0:8 is another client's and stays.
  open("2001:db8:0:7:ffff::2");
  // The mapped form opened before and this plain IPv4 address are one client, so the earlier page
  // goes.
  open("10.9.9.9");
  const auto boot = [this](const std::string& id) {
    return Post(fmt::format(R"({{"session":"{}","seq":1,"target":"","event":"boot","params":{{}}}})", id))
        .status;
  };
  EXPECT_EQ(boot(first), 410);
  EXPECT_EQ(boot(mapped), 410);
  EXPECT_EQ(boot(elsewhere), 200);
}

TEST_F(LifeCycle, AnAddressWhoseUnbootedPagesAreAllStartingIsToldToWait) {
  options.sessions.most_unbooted_per_address = 1;
  probe.on_create = [this] {
    // Only the first creation waits here; later ones see a counter above zero and pass.
    if (probe.held++ == 0) Eventually([this] { return probe.released.load(); });
  };
  TestConnection starting(port());
  starting.Send("GET", "/");
  ASSERT_TRUE(Eventually([this] { return probe.held == 1; }));
  // The address may have one unbooted page, and that one is still being created and can't be
  // displaced. The newcomer is therefore refused, while another address is served.
  EXPECT_EQ(Get("/").status, 503);
  EXPECT_EQ(Tab(port(), "127.0.0.2").page.status, 200);

  probe.released = true;
  EXPECT_EQ(starting.Receive().status, 200);
}

TEST_F(LifeCycle, StoppingWaitsForRunningHandlersAndSendsTheirReplies) {
  BootedTab working(port()), asking(port()), idle(port());
  working.Send("hold");
  asking.Ask("ask");
  ASSERT_TRUE(Eventually([&] { return probe.held == 1; }));

  // Read beforehand, because port() would look at the optional while the other thread resets it,
  // and would start a new server once it is empty.
  const int old_port = port();
  // The reset blocks until the held handler is done, so it needs a thread of its own. If an
  // assertion ends the test early, the joining destructor still returns, as Hold gives up after 20
  // s.
  std::jthread stopping([this] { server.reset(); });
  ASSERT_TRUE(Eventually([&] { return probe.destroyed == 2; }));
  EXPECT_ANY_THROW(TestConnection{old_port});
  // New connections are refused, but one that is already open still gets an answer.
  EXPECT_EQ(idle.Ask("ping").status, 503);

  probe.released = true;
  EXPECT_THAT(working.connection.Receive().body, HasSubstr("held 1"));
  stopping.join();
  EXPECT_EQ(probe.destroyed, 3);
}

}  // namespace
}  // namespace korvel
