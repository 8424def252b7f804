#pragma once

#include <functional>
#include <optional>

namespace lomvera::bench {

// What the program's and the bare calculator's keystroke binaries are asked to do once their
// window is open, by the keystroke harness or by hand:
//   --time N   send N keystrokes with QTest (any platform), print "keystroke median_us T"
//   --serve    the same in chunks, for a harness that takes turns between two binaries: print
//              "ready" once the field has the focus, then for each line "N" read from standard
//              input send N keystrokes and print "chunk median_us T"; end with the input
//   --take     take keystrokes from outside through the X server and check each (xcb only)
struct KeystrokeRequest {
    bool take = false;
    bool serve = false;
    int keystrokes = 0;
};

std::optional<KeystrokeRequest> ParseKeystrokeRequest(int argc, char** argv);
void PrintKeystrokeUsage(const char* binary);

// Runs request on the visible calculator window. runLoop runs the binary's event loop until its
// window is closed; --take needs it. The exit status: 0 when every keystroke left the right
// texts.
int RunKeystrokeRequest(const KeystrokeRequest& request, const std::function<void()>& runLoop);

} // namespace lomvera::bench
