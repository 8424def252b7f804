#pragma once

#include <string>

namespace lomvera::executable {

// 16 random bytes, as an MIT-MAGIC-COOKIE-1 holds.
std::string RandomCookie();

// Writes an Xauthority file with one MIT-MAGIC-COOKIE-1 entry that stands for every display, so
// that the same file serves an X server's -auth and its clients' XAUTHORITY. Throws
// std::runtime_error when it cannot be written.
void WriteXauthority(const std::string& path, const std::string& cookie);

} // namespace lomvera::executable
