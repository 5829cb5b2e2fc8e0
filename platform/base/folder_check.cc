#include "platform/base/folder_check.h"

namespace korvel {

void FolderCheck::Run(const std::vector<std::string>& parents, const std::function<bool()>& check) {
  // Taken first, so that a change during the check is not taken for checked.
  std::vector<FileStamp> stamps;
  for (const std::string& parent : parents) {
    if (const std::optional<FileStamp> stamp = FolderStampOf(parent)) stamps.push_back(*stamp);
  }
  const bool all_there = stamps.size() == parents.size();

  std::unique_lock lock(mutex_);
  if (all_there && stamps == passed_) return;
  lock.unlock();
  if (!check() || !all_there) return;
  lock.lock();
  passed_ = std::move(stamps);
}

}  // namespace korvel
