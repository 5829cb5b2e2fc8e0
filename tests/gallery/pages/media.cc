// A picture, two carousels, a video, a PDF frame and a QR code.
#include "tests/gallery/tiled_form.h"

namespace korvel {
namespace {

class TMediaPage : public TiledForm {
 public:
  TMediaPage() {
    for (const std::string_view directive : {
             "img:files/media/slides/1-day.png",
             "carousel:files/media/slides",
             "carousel:files/media/slides/3-night.png transition-fade|carousel:files/media/slides/1-day.png",
             "video:files/media/sample-clip.webm controls muted loop",
             "pdf:files/media/sample.pdf",
             "qrcode:https://example.org/?invoice=1402 پرداخت",
         }) {
      AddTile(260, directive);
    }
  }
};

const GalleryPage kPage("media", Make<TMediaPage>);

}  // namespace
}  // namespace korvel
