// INI files. Section and key names compare without regard to letter case.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

struct IniEntry {
  std::string section;
  std::string key;
  std::string value;
};

// A key of a section, as a reader knows it.
struct IniKey {
  std::string_view section;
  std::string_view key;
};

class IniFile {
 public:
  // Any text will do: lines that are neither a section nor a key are passed over.
  explicit IniFile(std::string_view text = "");

  // The first value of that key, without blanks at its ends. Views live as long as the file object.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback = "") const;
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;

  // Every key, in the order of the file.
  const std::vector<IniEntry>& entries() const { return entries_; }

 private:
  std::vector<IniEntry> entries_;
};

// The shared, parsed file; an empty one when it is missing. Throws EFOpenError.
std::shared_ptr<const IniFile> LoadIni(const std::string& path);

// Sets the keys in one atomic step and keeps comments and other keys. Creates a missing file, and does
// not write when nothing would change. Throws EInOutError.
void WriteIni(const std::string& path, const std::vector<IniEntry>& entries);

}  // namespace korvel
