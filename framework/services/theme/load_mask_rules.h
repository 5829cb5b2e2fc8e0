// The two looks of the load mask and the loading screen. `picture` is a file in "files/images/loaders".
#pragma once

#include <string>
#include <string_view>

namespace korvel {

// The picture alone.
std::string BareLoadMaskRules(std::string_view picture);

// The picture above the mask's message, in a white box.
std::string BoxedLoadMaskRules(std::string_view picture);

}  // namespace korvel
