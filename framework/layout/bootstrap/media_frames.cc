#include "framework/layout/bootstrap/media_frames.h"

#include <fmt/core.h>

#include "framework/layout/bootstrap/element.h"
#include "framework/layout/device.h"
#include "framework/layout/measures.h"
#include "framework/layout/render/media_children.h"
#include "framework/text/hint.h"
#include "framework/text/string_helpers.h"
#include "platform/base/escape.h"
#include "platform/base/number.h"
#include "platform/base/settings.h"

namespace korvel {
namespace {

constexpr int kDefaultPlayerWidth = 560;

// In these directives "?" is the way to write "&".
std::string Finished(std::string_view html) { return ReplaceAll(html, "?", "&amp;") + "\r\n"; }

// New HTML would restart a carousel and reload a picture, so a frame whose content is the same keeps the
// element number that stands behind `id_stem`.
template <typename Build>
void ShowNumbered(TUniHTMLFrame& frame, std::string_view id_stem, Build build) {
  const int current = StrToIntDef(Before(After(frame.html(), id_stem), "\""), 0);
  if (current > 0 && Finished(build(current)) == frame.html()) return;
  frame.set_html(Finished(build(DrawElementNumber())));
}

void FitToParent(TUniControl& frame) {
  if (frame.parent()) Resize(frame, frame.parent()->bounds().size());
}

std::vector<std::string_view> SlidesOf(std::string_view directive) {
  constexpr std::string_view kKey = "bscarousel:";
  std::vector<std::string_view> slides;
  while (Contains(directive, kKey)) {
    directive = After(directive, kKey);
    slides.push_back(Trim(Before(Before(directive, "|"), kKey)));
  }
  return slides;
}

void AddCarouselControl(Lines& lines, std::string_view id, std::string_view way, std::string_view text) {
  lines.Add({fmt::format(R"(    <button class="carousel-control-{0}" type="button" data-bs-target="#{1}")"
                         R"( data-bs-slide="{0}">)",
                         way, id),
             fmt::format(R"(      <span class="carousel-control-{}-icon" aria-hidden="true"></span>)", way),
             fmt::format(R"(      <span class="visually-hidden">{}</span>)", text), "    </button>"});
}

std::string CarouselHtml(std::string_view directive, std::string_view id) {
  const std::vector<std::string_view> slides = SlidesOf(directive);
  Lines lines = {fmt::format(R"(<div id="{}" class="carousel {}" data-bs-ride="carousel">)", id,
                             Contains(directive, "|transition-fade") ? "carousel-fade" : "slide"),
                 R"(    <div class="carousel-indicators">)"};
  for (size_t index = 0; index < slides.size(); ++index) {
    lines.Add(
        {fmt::format(R"(   <button type="button" data-bs-target="#{0}" data-bs-slide-to="{1}" class="{2}")"
                     R"( aria-current="true" aria-label="Slide {1}"></button>)",
                     id, index, index == 0 ? "active" : "")});
  }
  lines.Add({"    </div>", R"(    <div class="carousel-inner">)"});
  for (size_t index = 0; index < slides.size(); ++index) {
    lines.Add(
        {fmt::format(R"(    <div class="carousel-item{}">)", index == 0 ? " active" : ""),
         fmt::format(R"(      <img class="d-block w-100" src="{}" alt="slide{}">)", slides[index], index),
         "    </div>"});
  }
  AddCarouselControl(lines, id, "prev", "Previous");
  AddCarouselControl(lines, id, "next", "Next");
  lines.Add({"</div>"});
  return lines.OnOneLine();
}

void ShowCarousel(TUniHTMLFrame& frame, std::string_view directive) {
  constexpr std::string_view kStem = "carouselIndicators";
  ShowNumbered(frame, kStem,
               [&](int number) { return CarouselHtml(directive, fmt::format("{}{}", kStem, number)); });
}

void ShowPicture(TUniHTMLFrame& frame, std::string_view directive) {
  const std::string classes = zk_GetCmdValue("img-cls:", directive);
  const std::string picture = zk_GetCmdValue("bsimg:", directive);
  const std::string name = EscapeHtml(frame.name());
  ShowNumbered(frame, "bsimg" + name, [&](int number) {
    return fmt::format(R"(<img id="bsimg{0}{1}" class="{2}" src="{3}" alt="bsimg-{0}">)", name, number,
                       classes.empty() ? "img-responsive" : classes, FirstWord(picture));
  });
  FitToParent(frame);
}

// This device's word among "width-640 mobile-v-320 mobile-h-480", which count only before a "height-".
std::string PlayerWidthText(std::string_view video) {
  const size_t start = video.find("width-");
  if (start == video.npos || !Contains(video.substr(start), "height-")) return "";
  const Device device = CurrentDevice();
  const std::string_view key = device.portrait ? "mobile-v-" : device.landscape ? "mobile-h-" : "width-";
  return SplitValue(key, Before(video.substr(start), "height-"));
}

void ShowHostedPlayer(TUniHTMLFrame& frame, std::string_view directive) {
  const std::string video = zk_GetCmdValue("bsvideo:", directive);
  const std::string width_text = PlayerWidthText(video);
  const int width = StrToIntDef(width_text, kDefaultPlayerWidth);
  const int height = static_cast<int>(int64_t{width} * 6071 / 10000);
  frame.set_html(Finished(fmt::format(
      R"(<div class="video-tube-responsive"><iframe width="{}" height="{}" src="{}" title="YouTube video player")"
      R"( frameborder="0" allow="accelerometer; autoplay; clipboard-write; encrypted-media; gyroscope;)"
      R"( picture-in-picture" allowfullscreen></iframe></div>)",
      width_text, height, FirstWord(video))));
  if (frame.parent()) frame.parent()->set_height(height);
  Resize(frame, {width, height});
}

// A source ends at its first ":", so the player takes relative addresses only.
std::string SourceLine(std::string_view directive) {
  std::string source(FirstWord(zk_GetCmdValue("bsvideo:", directive)));
  if (const size_t colon = source.find(':'); colon != source.npos) source.resize(colon + 1);
  const size_t dot = source.find_last_of("./");
  const std::string extension = dot != source.npos && source[dot] == '.' ? source.substr(dot + 1) : "";
  return fmt::format(R"(   <source src="{}" type="video/{}">)", source, FirstChars(extension, 10));
}

void ShowFilePlayer(TUniHTMLFrame& frame, std::string directive) {
  std::string opening = R"(<div class="video-file-responsive"><video width="100%" height="100%")";
  if (Contains(directive, " w:")) {
    const std::string width = SplitValue("w:", directive);
    const std::string height = SplitValue("h:", directive);
    opening = fmt::format(R"(<div><video width="{}" height="{}")", width, height);
    directive = RemoveAll(RemoveAll(directive, "w:" + width), "h:" + height);
  }
  for (const std::string_view flag : {" controls", " muted", " poster", " autoplay", " loop"}) {
    if (Contains(directive, flag)) opening += flag;
  }
  frame.set_html(
      Finished(Lines({opening + ">", SourceLine(directive), "  </video>"}).OnOneLine() + "</div>"));
  // No designer has given a size to the frame that a panel's "video:" made.
  if (frame.name().starts_with(kVideoViewerPrefix)) FitToParent(frame);
}

}  // namespace

void RenderMediaFrame(TUniHTMLFrame& frame, std::string_view directive) {
  if (Contains(directive, "bscarousel:")) return ShowCarousel(frame, directive);
  if (Contains(directive, "bsimg:")) return ShowPicture(frame, directive);
  if (!Contains(directive, "bsvideo:")) return frame.set_html("");
  if (Contains(directive, Setting("video_domain", "youtube.com"))) return ShowHostedPlayer(frame, directive);
  ShowFilePlayer(frame, std::string(directive));
}

}  // namespace korvel
