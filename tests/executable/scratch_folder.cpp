/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "tests/executable/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace lomvera::executable {

ScratchFolder::ScratchFolder() {
    // mkdtemp overwrites the six X's in place, so the string then holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "lomvera-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace lomvera::executable
