// The maker's addresses: the about box's links and the scenery dialog's pointer to more scenes.
// Placeholders in the reserved ".example" domain until the game has a real home; change them
// here and nowhere else.
#pragma once

namespace Maker {

inline constexpr const char* kWebSite = "https://www.tarnwick.example/";
inline constexpr const char* kDownloads = "https://www.tarnwick.example/downloads/";
inline constexpr const char* kSupportMail = "support@tarnwick.example";

}  // namespace Maker
