#pragma once

#include <fmt/core.h>

#include "platform/ui/basic_controls.h"
#include "tests/gallery/gallery.h"

namespace korvel {

// A gallery page of white blocks: one to a row on a phone, and up to three on a desktop.
class TiledForm : public GalleryForm {
 protected:
  static constexpr int kTileWidth = 340;

  TUniContainerPanel& AddTile(int height, std::string_view directives = "", int desktop_span = 4) {
    return sboxGridBlock.Add<TUniContainerPanel>(
        {.name = fmt::format("zkBlock{}", ++tiles_),
         .bounds = {0, 0, kTileWidth, height},
         .hint = fmt::format("[[cols:xs-12 sm-12 md-{}|{}]]", desktop_span, directives),
         .color = clWhite});
  }

  // A label as wide as its tile, less a margin.
  static TUniLabel& AddRow(TUniControl& tile, std::string_view name, int top, int height,
                           std::string_view hint, std::string_view caption = "") {
    return tile.Add<TUniLabel>({.name = name,
                                .bounds = {10, top, kTileWidth - 20, height},
                                .anchors = akLeft | akTop | akRight,
                                .hint = hint,
                                .caption = caption});
  }

 private:
  int tiles_ = 0;
};

}  // namespace korvel
