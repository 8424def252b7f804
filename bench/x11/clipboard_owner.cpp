// Owns the CLIPBOARD selection of the X display of $DISPLAY, holding a sizeable UTF-8 text, and
// answers every request for it until it is killed: the position a user's editor or browser is in
// after a copy, in which reading the clipboard is a round trip through that other client.
//
//   lomvera_clipboard_owner [--bytes N]     (default 65536)
//
// It prints one line once it owns the selection.
#include "bench/x11/x_display.h"
#include "bench/x11/xcb_reply.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Atoms {
    xcb_atom_t clipboard;
    xcb_atom_t targets;
    xcb_atom_t utf8String;
    xcb_atom_t text;
};

// bytes of UTF-8, with some letters beyond ASCII as a Portuguese user's text has.
std::string ClipboardText(std::size_t bytes) {
    const std::string line = "Lomvera, texto copiado por outro programa: 0123456789 çãé\n";
    std::string text;
    while (text.size() + line.size() <= bytes)
        text += line;
    text.append(bytes - text.size(), '.');
    return text;
}

// STRING is Latin-1; every letter of the text has a place in it.
std::string ToLatin1(const std::string& utf8) {
    std::string latin1;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0xc0 && i + 1 < utf8.size())
            latin1 += static_cast<char>(((byte & 0x1f) << 6) | (utf8[++i] & 0x3f));
        else
            latin1 += static_cast<char>(byte);
    }
    return latin1;
}

struct Texts {
    std::string utf8;
    std::string latin1;
};

// One reply to a SelectionRequest: the data in the requested property, then SelectionNotify.
// A target it does not hold gets the property None, which tells the requestor it is refused.
void Answer(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
    const Atoms& atoms, const Texts& texts) {
    // A requestor of ICCCM's obsolete kind names no property: the target stands for it.
    xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    if (request.target == atoms.targets) {
        const xcb_atom_t offered[]
            = { atoms.targets, atoms.utf8String, XCB_ATOM_STRING, atoms.text };
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
            XCB_ATOM_ATOM, 32, sizeof offered / sizeof offered[0], offered);
    } else if (request.target == atoms.utf8String || request.target == XCB_ATOM_STRING
        || request.target == atoms.text) {
        // TEXT lets the owner choose; STRING is what every client reads.
        const bool utf8 = request.target == atoms.utf8String;
        const std::string& text = utf8 ? texts.utf8 : texts.latin1;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
            utf8 ? atoms.utf8String : xcb_atom_t(XCB_ATOM_STRING), 8,
            static_cast<std::uint32_t>(text.size()), text.data());
    } else {
        property = XCB_ATOM_NONE;
    }
    xcb_selection_notify_event_t notify {};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
        reinterpret_cast<const char*>(&notify));
    xcb_flush(connection);
}

} // namespace

int main(int argc, char** argv) {
    using namespace lomvera::bench;
    std::size_t bytes = 65536;
    if (argc == 3 && std::string(argv[1]) == "--bytes")
        bytes = std::strtoul(argv[2], nullptr, 10);
    else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--bytes N]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = ConnectToDisplay();
    if (!connection)
        return 1;
    // One ChangeProperty carries the text: larger ones would need the INCR protocol.
    const std::size_t largest = xcb_get_maximum_request_length(connection) * 4 - 64;
    if (bytes > largest) {
        std::fprintf(stderr, "at most %zu bytes fit in one request\n", largest);
        return 2;
    }
    const std::string text = ClipboardText(bytes);
    const Texts texts = { text, ToLatin1(text) };
    const Atoms atoms = { InternAtom(connection, "CLIPBOARD"), InternAtom(connection, "TARGETS"),
        InternAtom(connection, "UTF8_STRING"), InternAtom(connection, "TEXT") };

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(connection, window, atoms.clipboard, XCB_CURRENT_TIME);
    auto owner = Own(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atoms.clipboard), nullptr));
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "could not take the CLIPBOARD selection\n");
        return 1;
    }
    std::printf("owns CLIPBOARD with %zu bytes of text\n", text.size());
    std::fflush(stdout);

    while (auto event = Own(xcb_wait_for_event(connection))) {
        const int type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST)
            Answer(connection, *reinterpret_cast<const xcb_selection_request_event_t*>(event.get()),
                atoms, texts);
        else if (type == XCB_SELECTION_CLEAR)
            std::fprintf(stderr, "another client took the CLIPBOARD selection\n");
    }
    std::fprintf(stderr, "lost the connection to the X server\n");
    return 1;
}
