#include "framework/text/class_lookup.h"

#include <gtest/gtest.h>

#include "tests/support/test_session.h"

namespace korvel {
namespace {

TEST(FindClassByName, MatchesTheEndOfTheNameInAnyCase) {
  const TestSession session;
  Registrations().RegisterClass<TUniFrame>();
  Registrations().RegisterClass<TestMainForm>();
  EXPECT_EQ(FindClassByName("MAINform"), &Registrations().classes[1]);
  EXPECT_EQ(FindClassByName("TestMain"), nullptr);
  EXPECT_EQ(FindClassByName(""), nullptr);
}

}  // namespace
}  // namespace korvel
