// Settings that may hold a password, spelt any way, and what the operator and the pages are shown of them.
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "host/start_up_checks.h"
#include "platform/base/digest.h"
#include "platform/base/file.h"
#include "platform/base/scope_exit.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/base/web_address.h"
#include "tests/fuzz/targets/target.h"

namespace korvel {
namespace {

constexpr std::string_view kSettings[] = {"gateway_url", "db_connection", "db_server"};

constexpr std::string_view kPassword = "Zq7Planted";

// Spellings in which the text stands where a password is written, whatever surrounds it: at the end of a
// user part, or as the value of a password's key.
constexpr std::string_view kPlantings[] = {
    "{}@", ":{}@", "PWD={}", "Password={}", "password={}", "Pwd={{{}}}", "Pwd = {{x;{}}}",
};

bool BeforeAnAt(std::string_view planting) { return planting.ends_with('@'); }

// A start folder whose configuration holds good values of the required settings, so that only the
// planted one can be named. No log is opened: the operator's lines are read from the error stream.
class StartFolderOfGoodSettings {
 public:
  StartFolderOfGoodSettings()
      : folder_(std::filesystem::temp_directory_path() / ("korvel-fuzz-" + RandomHex(8)) / "") {
    SetStartFolder(folder_);
    CreateFolders(FilesFolder());
    ReplaceFile(ConfigFilePath(),
                "[Deployment]\ncookie_secret=0123456789abcdef0123456789abcdef\ntoken_seed=1\n"
                "token_multiplier=3\ntoken_addend=5\n");
  }
  StartFolderOfGoodSettings(const StartFolderOfGoodSettings&) = delete;
  ~StartFolderOfGoodSettings() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

// What CheckSettings() writes to the standard error stream, which the journal keeps.
std::string LinesToOperator() {
  static FILE* const kept = std::tmpfile();
  std::fflush(stderr);
  const int error_stream = dup(STDERR_FILENO);
  dup2(fileno(kept), STDERR_FILENO);
  {
    const ScopeExit restore([&] {
      std::fflush(stderr);
      dup2(error_stream, STDERR_FILENO);
      close(error_stream);
    });
    CheckSettings();
  }
  std::string lines(static_cast<size_t>(lseek(fileno(kept), 0, SEEK_END)), '\0');
  Require(pread(fileno(kept), lines.data(), lines.size(), 0) == static_cast<ssize_t>(lines.size()),
          "The lines cannot be read back");
  Require(ftruncate(fileno(kept), 0) == 0 && lseek(fileno(kept), 0, SEEK_SET) == 0,
          "The lines cannot be cleared");
  return lines;
}

size_t Occurrences(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace

// The first byte chooses the setting and the spelling of the password; the rest is the text around it,
// which the first zero byte splits. The password goes at the end when there is none.
FuzzTarget SecretSettingsTarget() {
  return [folder = std::make_shared<StartFolderOfGoodSettings>()](std::string_view input) {
    if (input.empty()) return;
    const std::string_view setting = kSettings[static_cast<unsigned char>(input[0]) % std::size(kSettings)];
    const std::string_view planting =
        kPlantings[static_cast<unsigned char>(input[0]) / std::size(kSettings) % std::size(kPlantings)];
    input.remove_prefix(1);
    const std::string value = RemoveAll(
        fmt::format("{}{}{}", Before(input, std::string_view("\0", 1)),
                    fmt::format(fmt::runtime(planting), kPassword), After(input, std::string_view("\0", 1))),
        std::string_view("\0", 1));
    // The password that was planted, and no other of the same letters.
    if (Occurrences(value, kPassword) != 1) return;

    // The process keeps every value that setenv() is given; putenv() takes this one in place.
    static std::string assignment;
    const std::string variable = SettingVariable(setting);
    assignment = fmt::format("{}={}", variable, value);
    putenv(assignment.data());
    const ScopeExit unset([&] { unsetenv(variable.c_str()); });
    const std::string lines = LinesToOperator();
    Require(!Contains(lines, kPassword), "A password reaches the start-up lines", value + "\n" + lines);
    // Every planting holds an "@", a "=" or a blank, which no server's name does.
    Require(setting != "db_server" || Contains(lines, "db_server"), "A server that cannot work is not named",
            value);

    const std::string page = AddressForPage(value);
    if (BeforeAnAt(planting)) Require(!Contains(page, kPassword), "A user part reaches a page", value);
    if (page.empty()) return;
    const std::optional<WebAddress> again = ReadWebAddress(page);
    Require(again && again->user_part.empty() && again->ForPage() == page,
            "What a page gets does not read as itself without a user part", value + "\n" + page);
  };
}

}  // namespace korvel
