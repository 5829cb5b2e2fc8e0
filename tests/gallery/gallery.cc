/*
 * Holds the pages in one map that each constructor fills. As a function's static it is made on
 * first use, so pages in other files can register during static initialisation in whatever order.
 */
#include "tests/gallery/gallery.h"

namespace korvel {

GalleryPage::GalleryPage(std::string name, Factory<TUniForm> create,
                         std::function<void(Registry&)> register_classes)
    : create(std::move(create)), register_classes(std::move(register_classes)) {
  // A name already taken keeps its first page, as emplace does not overwrite.
  All().emplace(std::move(name), this);
}

std::map<std::string, const GalleryPage*, std::less<>>& GalleryPage::All() {
  static std::map<std::string, const GalleryPage*, std::less<>> pages;
  return pages;
}

}  // namespace korvel
