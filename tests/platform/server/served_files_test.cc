/*
 * Checks what the server gives out over HTTP from the files directory, the start page and the
 * custom style sheet. One part spells and links forbidden paths in many ways and expects 404 for
 * each, and others compare compression, validators, ranges and cache lifetimes with the files
 * written under root. Versions tie the parts together: the start page names files with a hash of
 * their content, and the lifetime of an answer depends on whether the version asked for is the
 * current one.
 */
#include <filesystem>

#include "platform/base/digest.h"
#include "platform/base/file_versions.h"
#include "platform/server/gzip.h"
#include "tests/platform/server/server_test.h"

namespace korvel {
namespace {

using Files = ServerTest;

TEST_F(Files, KeepsSecretsHoweverThePathIsSpelledOrLinked) {
  for (const char* path : {"files/Korvel_cfg.ini", "files/Korvel_cfg.ini.bak", "files/themes/a.INI",
                           "files/a.log", "files/key.pem", "files/a.db", "files/123/data/a.png",
                           "files/.hidden.txt", "outside.txt", "files-private/a.txt"}) {
    // The directory files-private begins with the same letters as files, so a check that merely
    // compares the start of the path would let it through.
    root.Write(path, "secret");
  }
  root.Write("files/images/a b.png", "public");
  const auto link = [&](const char* name, const char* to) {
    std::filesystem::create_symlink(root.PathOf(to), root.PathOf(name));
  };
  // These links have harmless names, so the rules must hold for the file they lead to and not only
  // for the name asked for.
  link("files/config.txt", "files/Korvel_cfg.ini");
  link("files/key.txt", "files/key.pem");
  link("files/out.txt", "outside.txt");
  link("files/private", "files-private");
  link("files/tree", "files/123/data");
  // The counterpart that must work: a link whose target is inside the directory and allowed.
  link("files/pictures", "files/images");
  // A hard link has no target that could be resolved to the forbidden name, and still has to be
  // refused.
  std::filesystem::create_hard_link(root.PathOf("files/Korvel_cfg.ini"), root.PathOf("files/hard.txt"));

  for (const char* path : {"Korvel_cfg.ini",
                           "Korvel_cfg.in%69",
                           "Korvel_cfg.ini?.png",
                           "Korvel_cfg.ini%00.png",
                           "Korvel_cfg.ini/",
                           "Korvel_cfg.ini/.",
                           "Korvel_cfg.ini.bak",
                           "themes/a.INI",
                           "a.log",
                           "key.pem",
                           "a.db",
                           "123/data/a.png",
                           "123/%64ata/a.png",
                           "123//data/a.png",
                           "123%2Fdata%2Fa.png",
                           ".hidden.txt",
                           "../outside.txt",
                           "%2e%2e/outside.txt",
                           "..%2foutside.txt",
                           "..%5coutside.txt",
                           "images/../../outside.txt",
                           "config.txt",
                           "key.txt",
                           "out.txt",
                           "private/a.txt",
                           "tree/a.png",
                           "hard.txt",
                           "images",
                           ""}) {
    // Forbidden files, directories and the empty name get the same 404 as a missing file, so the
    // answer doesn't tell which of them exist.
    EXPECT_EQ(Get(std::string("/files/") + path).status, 404) << path;
  }
  EXPECT_EQ(Get("/outside.txt").status, 404);
  // Joining an absolute path with the / of std::filesystem discards the directory in front of it,
  // which would lead straight to the outside file.
  EXPECT_EQ(Get("/files/" + root.PathOf("outside.txt")).status, 404);
  EXPECT_EQ(Get("/files/pictures/a%20b.png").body, "public");
  EXPECT_EQ(TestConnection(port()).Ask("PUT", "/files/images/a%20b.png").status, 405);
}

TEST_F(Files, CompressesValidatesAndNoticesChanges) {
  const std::string script(5000, 'a');
  root.Write("files/a.js", script);
  const Received packed = Get("/files/a.js", kGzip);
  EXPECT_EQ(packed.Header("Content-Type"), "text/javascript; charset=utf-8");
  EXPECT_EQ(packed.Header("Vary"), "Accept-Encoding");
  ASSERT_EQ(packed.Header("Content-Encoding"), "gzip");
  EXPECT_EQ(Gunzip(packed.body), script);
  // A weight of 0 forbids gzip although it is named, and the br that is accepted is not offered,
  // so the script comes unpacked.
  EXPECT_EQ(Get("/files/a.js", "Accept-Encoding: gzip;q=0, br\r\n").body, script);

  // A proxy that compresses by itself weakens the tag.
  const std::string conditional = fmt::format("{}If-None-Match: W/{}\r\n", kGzip, packed.Header("ETag"));
  // The W/ in front of the tag must not prevent the match.
  EXPECT_EQ(Get("/files/a.js", conditional).status, 304);
  root.Write("files/a.js", "changed");
  // The old tag no longer matches, so the full answer comes. Its 7 bytes are sent unpacked even
  // though gzip is accepted.
  EXPECT_EQ(Get("/files/a.js", conditional).body, "changed");
}

TEST_F(Files, ServesRangesAndLongFiles) {
  root.Write("files/a.mp3", "0123456789");
  const struct {
    std::string_view range;
    int status;
    std::string_view content_range, body;
  } cases[] = {
      {"0-1", 206, "bytes 0-1/10", "01"},
      {"7-", 206, "bytes 7-9/10", "789"},
      {"-2", 206, "bytes 8-9/10", "89"},
      {"9-99", 206, "bytes 9-9/10", "9"},
      {"0-1,4-5", 200, "", "0123456789"},
      {"--5", 200, "", "0123456789"},
      {"-", 200, "", "0123456789"},
      {"0x1-2", 200, "", "0123456789"},
      {"1-0x2", 200, "", "0123456789"},
      {"+1-2", 200, "", "0123456789"},
      {" 1-2", 200, "", "0123456789"},
      {"5-4", 200, "", "0123456789"},
      {"10-", 416, "bytes */10", "416 Range Not Satisfiable\n"},
      {"11-", 416, "bytes */10", "416 Range Not Satisfiable\n"},
      {"-0", 416, "bytes */10", "416 Range Not Satisfiable\n"},
  };
  // With 10 bytes, "-2" means the last two, 8 to 9, and "9-99" is cut to 9-9. Several ranges,
  // signs, spaces, hexadecimal digits or a reversed pair make the header count as absent, so the
  // whole file comes with 200. A well-formed range that selects nothing, such as "10-" or "-0",
  // gives 416.
  for (const auto& [range, status, content_range, body] : cases) {
    const Received part = Get("/files/a.mp3", fmt::format("Range: bytes={}\r\n", range));
    EXPECT_EQ(std::tuple(part.status, part.Header("Content-Range"), part.body),
              std::tuple(status, content_range, body));
  }

  const std::string video = RandomHex(8 << 20);
  root.Write("files/long.mp4", video);
  // EXPECT_EQ would print both long strings on failure.
  EXPECT_TRUE(Get("/files/long.mp4").body == video);
}

using StartPageTest = ServerTest;

TEST_F(StartPageTest, ListsTheLibrariesThatExistAndEscapesItsTexts) {
  // The style sheet is listed without a version and the script with one; the library whose file
  // does not exist must be left out of the page.
  Registrations().libraries = {{BrowserLibrary::kStyleSheet, "b.css"},
                               {BrowserLibrary::kScript, "absent.js"},
                               {BrowserLibrary::kScript, "a.js"}};
  root.Write("files/a.js", "a");
  root.Write("files/b.css", "b");
  module->Title = "</title><b>";
  module->CustomMeta.Set(std::vector<std::string>{"</script><b>"});

  const Received page = Get("/");
  EXPECT_EQ(page.Header("Cache-Control"), "no-store");
  EXPECT_EQ(page.Header("Set-Cookie"), "");
  // The last pattern finds attribute values that begin with a slash. The page's addresses stay
  // relative, so that it also works below a path prefix.
  EXPECT_THAT(page.body, Not(testing::AnyOf(HasSubstr("absent.js"), HasSubstr("<b>"), HasSubstr("=\"/"))));
  // The text searched for also fixes the order and form of the list. The result is a view into
  // page.body and must not outlive page.
  const std::string_view version =
      Before(After(page.body, R"([{"style":"files/b.css"},{"script":"files/a.js?v=)"), "\"");
  EXPECT_EQ(version, ContentVersion("a"));
  EXPECT_EQ(VersionedAddress("./files/b.css"), "./files/b.css?v=" + ContentVersion("b"));
  // An address stays as it is when its file is missing, when it already has a query or when it
  // points somewhere other than the served files.
  for (const char* address : {"files/absent.js", "files/a.js?x=1", "data:,a", "https://a/files/a.js"}) {
    EXPECT_EQ(VersionedAddress(address), address);
  }

  // An old page names an old version, a library's style sheet none. The version is the field "v" alone.
  const std::string kept = "public, max-age=31536000, immutable";
  const struct {
    std::string address, lifetime;
  } cases[] = {
      {fmt::format("/files/a.js?v={}", version), kept},
      {fmt::format("/files/a.js?x=1&v=%{:02X}{}", version[0], version.substr(1)), kept},
      {fmt::format("/files/a.js?v={}&v=old", version), kept},
      {"/files/a.js?v=old", "no-cache"},
      {fmt::format("/files/a.js?v=old&v={}", version), "no-cache"},
      {fmt::format("/files/a.js?v={}x", version), "no-cache"},
      {fmt::format("/files/a.js?xv={}", version), "public, max-age=86400"},
      {fmt::format("/files/a.js?a=v={}", version), "public, max-age=86400"},
      {fmt::format("/files/a.js?v&x={}", version), "public, max-age=86400"},
      {"/files/b.css", "public, max-age=86400"},
  };
  // The first field named exactly "v" decides, after percent-decoding: the current version may be
  // kept for a year, another one must be checked again each time. "xv=", "a=v=" and a "v" without
  // a value count as no version and give one day, 86400 s.
  for (const auto& [address, lifetime] : cases) {
    const Received answer = Get(address);
    // Both files are one byte long, so the size shows that the content is sent even when the
    // version asked for is wrong.
    EXPECT_EQ(std::tuple(answer.body.size(), answer.Header("Cache-Control")), std::tuple(1, lifetime))
        << address;
  }
}

TEST_F(StartPageTest, GetsItsOwnStyleSheetAfterAnotherSessionHasReplacedIt) {
  // All sessions share this module, so each new page replaces the style sheet of the one before.
  probe.on_create = [this] { module->CustomCSS.Set(std::string(UniSession().parameters().Value("css"))); };
  const auto sheet_of = [this](std::string_view target) {
    return "/custom-" + std::string(Before(After(Get(target).body, "href=\"custom-"), "\""));
  };
  const std::string phone = sheet_of("/?css=phone"), desktop = sheet_of("/?css=desktop");
  EXPECT_EQ(Get(phone).body, "phone");
  EXPECT_EQ(Get(desktop).body, "desktop");
  EXPECT_THAT(Get(phone).Header("Cache-Control"), HasSubstr("immutable"));
  // The longer name matches no sheet, so its answer must not be kept.
  EXPECT_EQ(Get(phone + ".css").Header("Cache-Control"), "no-cache");

  const Received stand_in = Get("/custom-unknown.css");
  // An unknown name gets the current sheet. It may be a different one tomorrow, hence no-cache.
  EXPECT_EQ(stand_in.body, "desktop");
  EXPECT_EQ(stand_in.Header("Cache-Control"), "no-cache");
}

}  // namespace
}  // namespace korvel
