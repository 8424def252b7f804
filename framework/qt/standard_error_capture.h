#pragma once

#include <string>

namespace framework::qt {

// While it lives, what anything in the process writes to descriptor 2 is kept here rather than
// shown: libxcb writes an X server's refusal there itself, and the user is to see one line.
// Should the descriptor not be redirected, writes pass through as before and nothing is kept.
class StandardErrorCapture {
public:
    StandardErrorCapture();
    ~StandardErrorCapture();

    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Gives descriptor 2 back and returns what was written to it, up to what a pipe holds.
    std::string Take();

private:
    int m_savedStandardError = -1;
    int m_readEnd = -1;
};

} // namespace framework::qt
