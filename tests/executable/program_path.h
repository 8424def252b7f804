#pragma once

namespace lomvera::executable {

// The program as the build made it; CMake passes the path in.
inline constexpr const char* kProgramPath = LOMVERA_EXECUTABLE;

} // namespace lomvera::executable
