#include "platform/server/address_counts.h"

#include <gmock/gmock.h>

#include <vector>

namespace korvel {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> AllTurns(AddressCounts::Turns turns) {
  std::vector<std::string> all;
  while (const auto next = turns.Next()) all.push_back(*next);
  return all;
}

TEST(AddressCounts, TurnsGoByCountThenRankThenSilenceAndEndWithTheNewcomersOwn) {
  const AddressCounts::Clock::time_point start;
  AddressCounts counts;
  counts.Set("spoke-later", 3, {.silent_since = start + 2s});
  counts.Set("silent-longer", 3, {.silent_since = start + 1s});
  counts.Set("nothing-to-give", 3, {.rank = 1});
  counts.Set("most", 4, {.silent_since = start + 9s});
  counts.Set("as-many", 1, {});
  counts.Set("newcomer", 1, {});
  counts.Set("gone", 2, {});
  counts.Set("gone", 0, {});

  EXPECT_THAT(AllTurns(counts.MakeRoom("newcomer")),
              testing::ElementsAre("most", "silent-longer", "spoke-later", "nothing-to-give", "newcomer"));
  EXPECT_EQ(AllTurns(counts.MakeRoom("unknown")).size(), 6);
  EXPECT_EQ(counts.Of("gone"), 0);

  // What the one asked gives up, and any other change, shows in the turns that follow.
  AddressCounts::Turns turns = counts.MakeRoom("newcomer");
  EXPECT_EQ(turns.Next(), "most");
  counts.Set("most", 3, {.silent_since = start + 9s});
  counts.Set("spoke-later", 0, {});
  counts.Set("newcomer", 0, {});
  EXPECT_THAT(AllTurns(std::move(turns)), testing::ElementsAre("silent-longer", "most", "nothing-to-give"));
}

}  // namespace
}  // namespace korvel
