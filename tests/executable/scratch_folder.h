#pragma once

#include <string>

namespace lomvera::executable {

// A folder of the test's own under the temporary directory, removed with all it holds when this
// object goes. Throws std::runtime_error when it cannot be made.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace lomvera::executable
