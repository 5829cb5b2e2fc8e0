/*
 * Parses INI text into a flat list of entries, and edits such a file line by line. Reading and
 * editing share the two helpers that recognise a section and a key. A write first compares its
 * entries with the loaded file, then takes a lock, reads the text afresh, changes its lines and
 * replaces the file whole.
 */
#include "platform/base/ini.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/base/file.h"
#include "platform/base/number.h"
#include "platform/base/scope_exit.h"
#include "platform/base/shared_file.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  if (!line.starts_with('[') || !Contains(line, "]")) return std::nullopt;
  return Trim(Before(line.substr(1), "]"));
}

// A line that starts with ";" or "#" is a comment even when it holds "=", so a key that was
// commented out is neither read nor overwritten. Callers test for a section first, as "[a=b]"
// would pass here too.
std::optional<std::string_view> KeyOf(std::string_view line) {
  line = Trim(line);
  if (line.starts_with(';') || line.starts_with('#') || !Contains(line, "=")) return std::nullopt;
  return Trim(Before(line, "="));
}

// A line break in a value would start a key of its own.
std::string OneLine(std::string_view value) { return ReplaceAll(RemoveAll(value, "\r"), "\n", " "); }

// Replaces the key's line, or adds one after the last key of its section.
void SetKey(std::vector<std::string>& lines, const IniEntry& entry) {
  const std::string text = entry.key + "=" + OneLine(entry.value);
  std::optional<size_t> last_of_section;
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (const auto section = SectionOf(lines[i])) {
      inside = EqualsIgnoreCase(*section, entry.section);
      if (inside) last_of_section = i;
    } else if (const auto key = KeyOf(lines[i]); key && inside) {
      if (EqualsIgnoreCase(*key, entry.key)) {
        lines[i] = text;
        return;
      }
      // Blank lines and comments do not move this mark: with the lines "[A]", "x=1", "" and "[B]",
      // a new key of A goes right below "x=1", before the blank line.
      last_of_section = i;
    }
  }
  if (!last_of_section) {
    lines.push_back("[" + entry.section + "]");
    last_of_section = lines.size() - 1;
  }
  lines.insert(lines.begin() + static_cast<ptrdiff_t>(*last_of_section) + 1, text);
}

std::string WithKeys(std::string_view text, const std::vector<IniEntry>& entries) {
  const std::string_view line_break = Contains(text, "\r\n") ? "\r\n" : "\n";
  std::vector<std::string> lines;
  for (const std::string_view line : Split(text, '\n')) {
    lines.emplace_back(line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0)));
  }
  // A text that ends in a line break leaves an empty last line. Were it kept, the break added
  // below would make the file one blank line longer at each write.
  if (lines.back().empty()) lines.pop_back();
  for (const IniEntry& entry : entries) SetKey(lines, entry);
  return fmt::format("{}{}", fmt::join(lines, line_break), line_break);
}

// Without a byte-order mark the bytes are left alone, so that a comment in a legacy code page survives.
std::string ReadForEditing(const std::string& path) {
  if (!FileExists(path)) return "";
  const std::string bytes = ReadFile(path);
  const bool marked =
      bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with('\xFF') || bytes.starts_with('\xFE');
  // UTF-16 puts a zero byte beside each ASCII character, so sections and keys could not be found
  // in its raw bytes.
  return marked ? DecodeTextFile(bytes) : bytes;
}

}  // namespace

IniFile::IniFile(std::string_view text) {
  std::string section;
  for (const std::string_view line : Split(text, '\n')) {
    if (const auto name = SectionOf(line)) {
      section = *name;
    } else if (const auto key = KeyOf(line)) {
      entries_.push_back({section, std::string(*key), std::string(Trim(After(line, "=")))});
    }
  }
}

std::optional<std::string_view> IniFile::Find(std::string_view section, std::string_view key) const {
  for (const IniEntry& entry : entries_) {
    if (EqualsIgnoreCase(entry.key, key) && EqualsIgnoreCase(entry.section, section)) return entry.value;
  }
  return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return std::string(Find(section, key).value_or(fallback));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  // A missing key is read as empty text, which is no number and so gives the fallback, just as
  // "abc" does; "$10" gives 16.
  return StrToIntDef(Find(section, key).value_or(""), fallback);
}

std::shared_ptr<const IniFile> LoadIni(const std::string& path) {
  static const auto kEmpty = std::make_shared<const IniFile>();
  const std::shared_ptr<const IniFile> file = LoadSharedFile<IniFile>(path);
  return file ? file : kEmpty;
}

void WriteIni(const std::string& path, const std::vector<IniEntry>& entries) {
  const std::shared_ptr<const IniFile> current = LoadIni(path);
  const auto unchanged = [&](const IniEntry& entry) {
    // A missing key differs even from an empty value, so setting one to empty still writes it.
    return current->Find(entry.section, entry.key) == entry.value;
  };
  if (std::ranges::all_of(entries, unchanged)) return;

  // The folder carries the lock, as the file itself is replaced. It holds off other processes too.
  const int folder =
      open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const ScopeExit unlock([folder] {
    if (folder >= 0) close(folder);
  });
  if (folder >= 0) flock(folder, LOCK_EX);
  // The text is read again under the lock: the comparison above ran without it, and an edit of
  // that older content could undo the keys of another writer.
  ReplaceFile(path, WithKeys(ReadForEditing(path), entries));
}

}  // namespace korvel
