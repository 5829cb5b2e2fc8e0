#include "framework/services/theme/load_mask_rules.h"

#include <fmt/core.h>

#include "platform/base/file_versions.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr std::string_view kOverlay =
    ".x-mask-overlay {  position: absolute;  left:     0;  top:      0;  width:    100%;  height:   100%;"
    "  background-image: url(PICTURE) !important;  background-repeat: no-repeat !important;"
    "  background-position: center !important;  text-align: center;}";

constexpr std::string_view kBareMessage =
    ".x-mask-msg{   background:none;   border-width:0px;   animation: showSweetAlert .3s !important;"
    "   -webkit-animation: showSweetAlert .3s !important;}"
    "/* v. 4.0.0.0 */"
    ".x-mask-msg-inner{   border-width:0px;   color:none;   padding:50px;   background: rgba(0, 0, 0, 0);"
    "   background-image:url(PICTURE);   background-repeat:no-repeat;   background-size: contain;}"
    ".x-mask-msg-text{   display:none;   background-image:none;}";

constexpr std::string_view kBoxedMessage =
    ".x-mask-msg {\tposition: fixed !important;\tpadding:10px !important;"
    "\t-webkit-border-radius:5px !important;\t-moz-border-radius:5px !important;"
    "\t-ms-border-radius:5px !important;\t-o-border-radius:5px !important;\tborder-radius:5px !important;"
    "\tbackground:#fff !important;\tanimation: showSweetAlert .3s !important;"
    "\t-webkit-animation: showSweetAlert .3s !important;}"
    ".x-mask-msg-inner {\tfont-weight: 600 !important;\tcolor: #595959 !important;"
    "\tfont-size: 20px !important;\tline-height: 35px !important;"
    "\tfont-family: 'Helvetica Neue',Helvetica,Arial,sans-serif !important;}"
    ".x-mask-msg-text {\tpadding:100px 0 0 !important;  background-image:url(PICTURE);"
    "\tbackground-size: 96px 96px !important;}";

// The last rule stays open for the picture's size.
constexpr std::string_view kLoadingScreen =
    "#loading-mask {  position: absolute;  left:     0;  top:      0;  width:    100%;  height:   100%;"
    "  z-index:  20000;  background-color: white;}"
    "#loading {  position: absolute;  left:     50%;  top:      50%;  padding:  2px;  z-index:  20001;"
    "  height:   auto;}"
    "#loading .loading-indicator {   border-width:0px;   color:white;   padding:50px;"
    "   background: rgba(0, 0, 0, 0);   background: url(PICTURE) no-repeat;   background-repeat:no-repeat;";

std::string Rules(std::string_view message, std::string_view picture_size, std::string_view picture) {
  return ReplaceAll(fmt::format("{}{}{}{}}}", kOverlay, message, kLoadingScreen, picture_size), "PICTURE",
                    VersionedAddress(fmt::format("files/images/loaders/{}", picture)));
}

}  // namespace

std::string BareLoadMaskRules(std::string_view picture) {
  return Rules(kBareMessage, "   background-size: contain;", picture);
}

std::string BoxedLoadMaskRules(std::string_view picture) {
  return Rules(kBoxedMessage, "\t background-size: 96px 96px !important;", picture);
}

}  // namespace korvel
