#pragma once

#include <string>
#include <string_view>

namespace vuxa::help {

// The how-to-play text: its lines with their indents, each ended by CR LF.
const std::string& text();

// The version window's texts.
inline constexpr std::string_view kVersion = "Version  1.02";
// The maker's notice, in our own words.
extern const std::string_view kDisclaimer;

}  // namespace vuxa::help
