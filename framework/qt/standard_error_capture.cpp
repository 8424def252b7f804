#include "framework/qt/standard_error_capture.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace framework::qt {

StandardErrorCapture::StandardErrorCapture() {
    // Whatever the C library still buffers belongs to the real standard error.
    std::fflush(stderr);
    int ends[2];
    // Non-blocking, so that a writer finding the pipe full loses the rest instead of hanging.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_savedStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (m_savedStandardError < 0 || dup2(ends[1], STDERR_FILENO) < 0) {
        if (m_savedStandardError >= 0)
            close(m_savedStandardError);
        m_savedStandardError = -1;
        close(ends[0]);
        close(ends[1]);
        return;
    }
    // Descriptor 2 is now the only write end, so giving it back ends the pipe.
    close(ends[1]);
    m_readEnd = ends[0];
}

StandardErrorCapture::~StandardErrorCapture() {
    Take();
}

std::string StandardErrorCapture::Take() {
    if (m_savedStandardError < 0)
        return {};
    std::fflush(stderr);
    dup2(m_savedStandardError, STDERR_FILENO);
    close(m_savedStandardError);
    m_savedStandardError = -1;
    std::string written;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(m_readEnd, buffer, sizeof buffer);
        if (count > 0)
            written.append(buffer, static_cast<size_t>(count));
        else if (count < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    close(m_readEnd);
    m_readEnd = -1;
    return written;
}

} // namespace framework::qt
