/*
 * Writes two values into an ini file of arbitrary bytes and compares readings from before and
 * after. The first value must come back, even when looked up in other case, and the watched keys
 * must keep theirs. One temporary folder serves all inputs, each overwriting the file first.
 */
#include "platform/base/ini.h"

#include <memory>

#include "platform/base/text.h"
#include "tests/fuzz/targets/target.h"
#include "tests/support/temp_root.h"

namespace korvel {

// A file's bytes. Its first line also serves as a value to write into it.
FuzzTarget IniTarget() {
  return [root = std::make_shared<TempRoot>()](std::string_view input) {
    const std::string path = root->PathOf("files/any.ini");
    const auto read = [&] { return IniFile(DecodeTextFile(root->Read("files/any.ini"))); };
    const std::string value(Trim(RemoveAll(ValidUtf8(Before(input, "\n")), "\r")));

    root->Write("files/any.ini", input);
    const IniFile before = read();
    // Written raw, the note's line break would open a section and set its listen key, which the
    // loop below looks up.
    WriteIni(path, {{"App", "loginBg", value}, {"App", "note", "one\r\n[Deployment]\nlisten=0.0.0.0"}});
    const IniFile after = read();

    Require(after.Find("app", "LOGINBG") == value, "A value does not come back as it was written");
    for (const char* section : {"", "App", "Deployment"}) {
      for (const char* key : {"app_port", "listen"}) {
        Require(after.Find(section, key) == before.Find(section, key), "A write has changed another key",
                key);
      }
    }
    after.ReadInteger("App", "app_port", 0);
  };
}

}  // namespace korvel
