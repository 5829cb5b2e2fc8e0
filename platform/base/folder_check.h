#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/file.h"

namespace korvel {

// For a check of many folders that every session makes: once it has passed, one look at each of their
// parents tells that it would pass again.
class FolderCheck {
 public:
  // Runs `check`, unless it gave true before and no parent has gained or lost an entry since.
  void Run(const std::vector<std::string>& parents, const std::function<bool()>& check);

 private:
  std::mutex mutex_;
  std::vector<FileStamp> passed_;
};

}  // namespace korvel
