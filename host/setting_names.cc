#include "host/setting_names.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/configuration.h"
#include "platform/base/error.h"
#include "platform/base/ini.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr std::string_view kDeployment = "Deployment";
constexpr std::string_view kVariablePrefix = "KORVEL_";

// Every key that Setting() is asked for.
constexpr std::string_view kDeploymentKeys[] = {
    "listen",
    "max_sessions",
    "max_new_sessions_per_address",
    "max_connections_per_address",
    "proxy_addresses",
    "response_timeout_s",
    "admin_user",
    "admin_password_md5",
    "merchant_name",
    "framework_url",
    "customer_document",
    "user_email",
    "db_connection",
    "db_driver",
    "db_server",
    "db_name",
    "db_user",
    "db_password",
    "gateway_url",
    "gateway_namespace",
    "gateway_timeout_ms",
    "update_log_url",
    "training_video_url",
    "support_ticket_url",
    "help_group_document",
    "help_group_caption",
    "cookie_secret",
    "token_seed",
    "token_multiplier",
    "token_addend",
    "seal_id",
    "seal_code",
    "seal_url",
    "product_url",
    "video_domain",
};

std::vector<IniKey> KnownKeys() {
  std::vector<IniKey> keys = ConfigurationFileKeys();
  keys.push_back({"App", "app_port"});
  for (const std::string_view key : kDeploymentKeys) keys.push_back({kDeployment, key});
  return keys;
}

std::vector<std::string> KeysOf(const std::vector<IniKey>& known, std::string_view section) {
  std::vector<std::string> keys;
  for (const IniKey& key : known) {
    if (EqualsIgnoreCase(key.section, section)) keys.emplace_back(key.key);
  }
  return keys;
}

// The section that reads the key, when one does.
std::optional<std::string_view> SectionOf(const std::vector<IniKey>& known, std::string_view key) {
  const auto found = std::ranges::find_if(
      known, [key](const IniKey& known_key) { return EqualsIgnoreCase(known_key.key, key); });
  return found == known.end() ? std::nullopt : std::optional(found->section);
}

std::string ClosestPart(const std::optional<std::string>& closest, std::string_view nothing_near) {
  return closest ? fmt::format("the closest is {}", *closest) : std::string(nothing_near);
}

void NameUnreadKey(const IniEntry& entry, const std::vector<IniKey>& known, std::set<std::string>& named) {
  const std::string where = fmt::format("section [{}] of {}", entry.section, ConfigFilePath());
  const std::vector<std::string> keys = KeysOf(known, entry.section);
  if (keys.empty()) {
    if (!named.insert(AsciiLower(entry.section)).second) return;
    std::vector<std::string> sections;
    for (const IniKey& key : known) {
      if (std::ranges::count(sections, key.section) == 0) sections.emplace_back(key.section);
    }
    const std::optional<std::string> closest = ClosestName(entry.section, sections);
    ReportToOperator(fmt::format("Nothing reads {}, such as its key {}: {}.", where, entry.key,
                                 ClosestPart(closest ? std::optional("[" + *closest + "]") : std::nullopt,
                                             "no section that is read is close to it")));
  } else if (std::ranges::none_of(keys,
                                  [&](const std::string& key) { return EqualsIgnoreCase(key, entry.key); })) {
    if (const std::optional<std::string_view> other = SectionOf(known, entry.key)) {
      ReportToOperator(
          fmt::format("{} in {} is not read there, but from section [{}].", entry.key, where, *other));
    } else {
      ReportToOperator(
          fmt::format("{} in {} is no setting, and nothing reads it: {}.", entry.key, where,
                      ClosestPart(ClosestName(entry.key, keys), "no key of that section is close to it")));
    }
  }
}

void NameUnreadKeys(const std::vector<IniKey>& known) {
  std::shared_ptr<const IniFile> file;
  try {
    file = LoadIni(ConfigFilePath());
  } catch (const std::exception&) {
    return;  // The server module has said that the file cannot be read.
  }
  std::set<std::string> named_sections;
  for (const IniEntry& entry : file->entries()) NameUnreadKey(entry, known, named_sections);
}

void NameUnreadVariables(const std::vector<IniKey>& known) {
  std::vector<std::string> variables;
  for (const std::string_view key : kDeploymentKeys) variables.push_back(SettingVariable(key));
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view name = Before(*variable, "=");
    if (!name.starts_with(kVariablePrefix) || std::ranges::count(variables, name) > 0) continue;
    const std::string key = AsciiLower(name.substr(kVariablePrefix.size()));
    if (const std::optional<std::string_view> section = SectionOf(known, key)) {
      ReportToOperator(
          fmt::format("{} in the environment is no setting: {} is read from section [{}] of {} alone.", name,
                      key, *section, ConfigFilePath()));
    } else {
      ReportToOperator(
          fmt::format("{} in the environment is no setting, and nothing reads it: {}.", name,
                      ClosestPart(ClosestName(name, variables), "no setting's variable is close to it")));
    }
  }
}

}  // namespace

void NameUnreadSettings() {
  const std::vector<IniKey> known = KnownKeys();
  NameUnreadKeys(known);
  NameUnreadVariables(known);
}

}  // namespace korvel
