#pragma once

#include <cstdint>

namespace lomvera {

// The application's version data, given once at start-up and never read back by the program.
struct VersionInfo {
    std::int64_t major;
    std::int64_t minor;
    std::int64_t bug;
    std::int64_t nonRelease;
    std::int64_t stage;
    const char* longVersion;
    const char* shortVersion;
    const char* packageInfo;
};

inline constexpr VersionInfo kVersion = { 1, 0, 0, 1, 0, "Lomvera developers", "1.0", "" };

} // namespace lomvera
