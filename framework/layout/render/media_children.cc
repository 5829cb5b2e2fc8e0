/*
 * Creates and updates the child controls that show a panel's media. RenderMediaChildren goes
 * through a table of keys and calls the function of each one that has a value; that function gets
 * its control from Host::Child and sets its content and, in most cases, its size. Children are
 * found again by name, so repeated passes update them instead of adding more. PDF and QR code are
 * loaded directly, the others through a hint written to the frame.
 */
#include "framework/layout/render/media_children.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "framework/layout/measures.h"
#include "framework/layout/render/qr_picture.h"
#include "framework/text/hint.h"
#include "platform/base/escape.h"
#include "platform/base/settings.h"
#include "platform/ui/media.h"

namespace korvel {
namespace {

// Lives for one call only: it holds references and a view of the caller's hint, so it must not be
// stored in a handler or a child.
struct Host {
  TComponent& owner;
  TUniControl& panel;
  std::string_view hint;

  template <typename T>
  T& Child(std::string_view prefix, void (*on_create)(T&, const Host&) = nullptr) const {
    // The name is the prefix and the panel's name, so a panel has at most one child of each kind.
    // `on_create` runs for a new child only, after it has its parent; what it sets is not touched
    // again on later passes.
    const std::string name = std::string(prefix) + panel.name();
    if (T* child = owner.Find<T>(name)) return *child;
    T& child = owner.Own<T>(name);
    child.set_parent(&panel);
    if (on_create) on_create(child, *this);
    return child;
  }

  void FillWith(TUniControl& child, TAnchors anchors) const {
    // The position is relative to the panel, and the size is taken anew on each pass.
    child.set_bounds({0, 0, panel.width(), panel.height()});
    child.set_anchors(anchors);
  }
};

void ShowPdf(const Host& host, const std::string& url) {
  auto& viewer = host.Child<TUniURLFrame>("zkPdfViewer_");
  host.FillWith(viewer, akAll);
  viewer.set_url(url);
}

void ShowVideo(const Host& host, const std::string& video) {
  auto& viewer = host.Child<TUniHTMLFrame>(kVideoViewerPrefix);
  viewer.set_hint(fmt::format("[[bsvideo:{}|center:parent x]]", video));
  // Keeps the size that the frame has and only moves it to the panel's corner; the others are made
  // as large as the panel.
  viewer.set_bounds({0, 0, viewer.width(), viewer.height()});
  viewer.set_anchors(akLeft | akTop);
}

void SetUpQrImage(TUniImage& image, const Host&) {
  image.set_hint("[[center:parent xy]]");
  image.set_stretch(true);
  image.set_proportional(true);
  image.set_center(true);
}

void ShowQrCode(const Host& host, const std::string& data) {
  auto& image = host.Child<TUniImage>(kQrImagePrefix, SetUpQrImage);
  // Hands the image its own anchors back, so that only the bounds change.
  host.FillWith(image, image.anchors());
  zk_RenderQrCode(image, data, nullptr);
}

void SetUpPictureFrame(TUniHTMLFrame& viewer, const Host& host) {
  // Read when the frame is created, so a later change of "img-bg:" does not reach a frame that
  // exists. The doubled braces in the script are literal ones to fmt.
  const std::string background = zk_GetCmdValue("img-bg:", host.hint);
  viewer.SetClientEvent(
      "added", fmt::format("function added(sender, container, pos, eOpts){{   sender.addBodyCls({});}}",
                           ScriptString(background.empty() ? "trans-panel" : background, '\'')));
}

void ShowPicture(const Host& host, const std::string& address) {
  auto& viewer = host.Child<TUniHTMLFrame>("zkImgViewer_", SetUpPictureFrame);
  const std::string classes = zk_GetCmdValue("img-cls:", host.hint);
  viewer.set_hint(
      fmt::format("[[bsimg:{}|center:parent xy{}{}]]", address, classes.empty() ? "" : "|img-cls:", classes));
  host.FillWith(viewer, akAll);
}

// By name, so that the slides come in the same order on every machine. The names are encoded, as they could
// hold a "|" or a quote.
std::vector<std::string> PicturesIn(const std::string& folder) {
  std::vector<std::string> pictures;
  std::error_code missing;
  // With the error code, a folder that cannot be opened gives no entries instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(StartFolder() + folder, missing)) {
    const std::string name = entry.path().filename();
    if (Contains(name, ".jpg") || Contains(name, ".png") || Contains(name, ".bmp")) {
      pictures.push_back(folder + "/" + PercentEncode(name));
    }
  }
  std::ranges::sort(pictures);
  return pictures;
}

// The first slide, and one for each further "carousel:" key; or the pictures of a folder.
std::vector<std::string> Slides(std::string_view first, std::string hint) {
  constexpr std::string_view kKey = "carousel:";
  std::vector<std::string> slides = {std::string(first)};
  // The first key's value has come in as `first`, so the key is removed before the search. The
  // hint must contain it, or the position of 0 less 1 would be out of range; the table's HasKey
  // check sees to that.
  hint.erase(zk_PosOfCmd(kKey, hint) - 1, kKey.size());
  while (const int position = zk_PosOfCmd(kKey, hint)) {
    if (std::string slide = zk_GetCmdValue(kKey, hint); !slide.empty()) slides.push_back(std::move(slide));
    // Removed even when its value was empty, or the loop would find the same key for ever.
    // "carousel:a.jpg|carousel:b.jpg" becomes "a.jpg|carousel:b.jpg" above, yields "b.jpg", and
    // ends as "a.jpg|b.jpg".
    hint.erase(position - 1, kKey.size());
  }
  const bool names_files =
      std::ranges::any_of(slides, [](const auto& slide) { return Contains(slide, "."); });
  // One slide with a dot is enough to take them all as files. With none, the first is the folder
  // and further ones are ignored.
  return names_files ? slides : PicturesIn(slides.front());
}

void ShowCarousel(const Host& host, const std::string& value) {
  std::string items;
  for (const std::string& slide : Slides(FirstWord(value), std::string(host.hint))) {
    items += fmt::format("bscarousel:{}|", slide);
  }
  auto& viewer = host.Child<TUniHTMLFrame>("zkCarouselViewer_");
  viewer.set_hint(fmt::format("[[{}center:parent xy|{}]]", items, Trim(After(value, " "))));
  host.FillWith(viewer, akAll);
}

constexpr struct {
  std::string_view key;
  void (*show)(const Host&, const std::string& value);
} kMedia[] = {
    {"pdf:", ShowPdf},     {"video:", ShowVideo},       {"qrcode:", ShowQrCode},
    {"img:", ShowPicture}, {"carousel:", ShowCarousel},
};

}  // namespace

void RenderMediaChildren(TComponent& owner, TUniCustomPanel& panel, std::string_view hint) {
  for (const auto& [key, show] : kMedia) {
    if (!HasKey(key, hint)) continue;
    // Keys do not exclude each other: a panel with "pdf:" and "img:" gets both children. A key
    // without a value creates nothing.
    if (const std::string value = zk_GetCmdValue(key, hint); !value.empty())
      show({owner, panel, hint}, value);
  }
}

}  // namespace korvel
