#include "platform/base/log.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"
#include "tests/support/temp_root.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What the shell prints for the command.
std::string Output(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  for (char buffer[4096]; const size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get());) {
    output.append(buffer, read);
  }
  return output;
}

// The words after the time stamp, in the order in which the lines come.
std::vector<std::string> Steps(std::string_view lines) {
  std::vector<std::string> steps;
  for (const std::string_view line : Split(lines, '\n')) {
    if (!line.empty()) steps.emplace_back(Before(After(line, "Payment "), ":"));
  }
  return steps;
}

// Within one millisecond, sorting by the text alone would put "recorded" before "settled".
TEST(Log, LinesOfOneMillisecondSortInTheOrderWritten) {
  const TempRoot root;
  constexpr int kOrders = 50;
  for (int order = 1; order <= kOrders; ++order) {
    Log(fmt::format("Payment settled: order={} rows={}", order, order));
    Log(fmt::format("Payment recorded: order={} rows={} marked=1", order, order));
  }
  const std::string log = root.LogText();
  // Pairs whose stamps agree to the millisecond: "YYYY-MM-DD HH:MM:SS.mmm".
  const std::vector<std::string_view> lines = Split(log, '\n');
  int within_one = 0;
  for (size_t i = 0; i + 1 < lines.size(); i += 2)
    within_one += lines[i].substr(0, 23) == lines[i + 1].substr(0, 23);
  ASSERT_GT(within_one, 0);

  for (int order = 1; order <= kOrders; ++order) {
    SCOPED_TRACE(order);
    const std::string found =
        Output(fmt::format("grep -h 'Payment .* order={} ' '{}'/* | sort", order, root.PathOf("log")));
    EXPECT_THAT(Steps(found), ElementsAre("settled", "recorded"));
  }
  EXPECT_THAT(log, HasSubstr(" Payment recorded: order=1 rows=1 marked=1\n"));
}

}  // namespace
}  // namespace korvel
