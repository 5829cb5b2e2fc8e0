#pragma once

#include <string_view>
#include <vector>

namespace korvel {

struct FixtureFile {
  // Relative to the files folder.
  std::string_view path;
  std::string_view bytes;
};

// The content of tests/gallery/files, which embed_files.cmake compiles in.
std::vector<FixtureFile> FixtureFiles();

}  // namespace korvel
