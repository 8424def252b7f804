#pragma once

namespace lomvera {

// The maker's web site, opened by a double-click on the logo, and its short link to the video
// channel, opened by the "YouTube" button. The maker has no domain of its own yet, so both sit
// under the reserved .example domain.
inline constexpr const char* kWebSiteAddress = "https://www.lomvera.example";
inline constexpr const char* kShortLinkAddress = "http://go.lomvera.example/y/";

} // namespace lomvera
