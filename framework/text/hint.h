// Directive lists: the layout and rendering options that a component carries in its hint, such as
// "[[cols:xs-12 md-6|hr:md-(labName+10)|modal:]]".
//
// Items are separated by "|". An item begins with a key, and its value runs to the next "|"; sub-keys stand
// inside a value after a blank or ";". Letter case counts. No function here throws, whatever the text.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

// The list without its brackets, its line breaks and the blanks next to them and to "|".
// A text that does not begin with "[[" comes back unchanged.
std::string zk_NormalizeCmd(std::string_view Text);

// The position of the key's first byte, counted from 1, where it stands at the start or after "[[", "|", ";"
// or a blank, in that order of preference. 0 when it is absent or only the end of a longer word.
int zk_PosOfCmd(std::string_view Key, std::string_view Text);

// The key's value, trimmed; empty when the key is absent or has none ("_default" for a bare "saveto:").
// With `Split` and without `Whole` the value ends before the next sub-key.
std::string zk_GetCmdValue(std::string_view Key, std::string_view Text, bool Split = false,
                           bool Whole = false);

// The normalised, bracketed list with the key set to `Value`, or with `Value` appended to its current value.
std::string zk_SetCmdValue(std::string_view Value, std::string_view Key, std::string_view Text,
                           bool Append = false);

// The bracketed list with `Directive`, which brings its own separators, moved to its end. With `Replace` it
// takes the place of the item of the same key instead, if that has a value.
std::string zk_MergeCmd(std::string_view Directive, std::string_view Text, bool Replace = false);

}  // namespace korvel
