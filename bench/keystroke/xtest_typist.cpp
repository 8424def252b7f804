/*
 * Sends fake key presses through the X server and then a ping that carries the running count of
 * keystrokes, so that the window can tell whether it received them all. Prepare must succeed
 * first, as it finds the keycodes and atoms the other calls use. Keys and messages share one
 * connection, whose requests the server handles in order, so a ping follows the keys typed before
 * it. The count continues from one Type to the next and also picks the next key.
 */
#include "bench/keystroke/xtest_typist.h"

#include <xcb/xtest.h>

namespace lomvera::bench {

namespace {

constexpr xcb_keysym_t kBackSpaceKeysym = 0xff08;
constexpr xcb_keysym_t kZeroKeysym = 0x0030;

} // namespace

XTestTypist::XTestTypist(TopLevelWatch& watch)
    : m_watch(watch)
    , m_connection(watch.Connection()) { }

bool XTestTypist::Prepare(std::string& error) {
    auto version = Own(xcb_test_get_version_reply(
        m_connection, xcb_test_get_version(m_connection, 2, 2), nullptr));
    if (!version) {
        error = "the X server has no XTEST extension";
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    // Both ends are inclusive; the widest range X allows, 8 to 255, gives 248, which still fits
    // the 8-bit count of the request.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto mapping = Own(xcb_get_keyboard_mapping_reply(m_connection,
        xcb_get_keyboard_mapping(
            m_connection, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!mapping) {
        error = "no keyboard mapping";
        return false;
    }
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // The first keycode whose unshifted symbol is the key's.
    for (int i = 0; i < count; ++i) {
        // The symbols lie in one flat array, keysyms_per_keycode for each keycode: with 7 of them,
        // the third keycode's start at index 14.
        const xcb_keysym_t keysym = keysyms[i * mapping->keysyms_per_keycode];
        const auto keycode = static_cast<xcb_keycode_t>(setup->min_keycode + i);
        // X keycodes start at 8, so 0 can mean "not found yet".
        if (keysym == kBackSpaceKeysym && !m_backspace)
            m_backspace = keycode;
        if (keysym == kZeroKeysym && !m_zero)
            m_zero = keycode;
    }
    if (!m_backspace || !m_zero) {
        error = "the keyboard mapping has no Backspace or no '0'";
        return false;
    }
    m_protocolsAtom = InternAtom(m_connection, "WM_PROTOCOLS");
    m_pingAtom = InternAtom(m_connection, "_NET_WM_PING");
    m_deleteAtom = InternAtom(m_connection, "WM_DELETE_WINDOW");
    return true;
}

void XTestTypist::Focus(xcb_window_t window) {
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void XTestTypist::Move(xcb_window_t window, int x, int y) {
    const std::uint32_t position[]
        = { static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y) };
    // The values must stand in the order of the mask bits, x before y.
    xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    xcb_flush(m_connection);
}

void XTestTypist::Type(long keystrokes) {
    for (long i = 0; i < keystrokes; ++i) {
        // The parity of the total, not of i, picks the key: after Type(3) the next call starts
        // with '0'.
        const xcb_keycode_t key = m_sent % 2 == 0 ? m_backspace : m_zero;
        xcb_test_fake_input(m_connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(
            m_connection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        ++m_sent;
    }
}

void XTestTypist::SendProtocolMessage(
    xcb_window_t window, xcb_atom_t protocol, std::uint32_t serial) {
    // Zeroed, so the answer word leaves here as 0, which is none of the PingAnswer values.
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = m_protocolsAtom;
    message.data.data32[0] = protocol;
    message.data.data32[1] = serial;
    message.data.data32[2] = window;
    message.data.data32[kPingKeystrokesWord] = static_cast<std::uint32_t>(m_sent);
    // No event mask: the event goes to the client that created the window.
    xcb_send_event(
        m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(m_connection);
}

std::optional<PingAnswer> XTestTypist::Ping(
    xcb_window_t window, Clock::time_point deadline, ChildProcess& child, std::string& error) {
    // The serial stands where a window manager puts a timestamp; it tells the answers apart.
    const std::uint32_t serial = ++m_serial;
    SendProtocolMessage(window, m_pingAtom, serial);
    while (auto event = m_watch.NextEvent(deadline, child, error)) {
        // The top bit marks an event made with SendEvent, as an answer is, so it is masked off
        // before comparing.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            continue;
        const auto& answer = reinterpret_cast<const xcb_client_message_event_t&>(*event);
        // An answer names the root as its window and the pinged window in word 2. The serial keeps
        // a late answer to an earlier ping from passing for this one; other events read meanwhile
        // are dropped.
        if (answer.window == m_watch.Root() && answer.type == m_protocolsAtom
            && answer.data.data32[0] == m_pingAtom && answer.data.data32[1] == serial
            && answer.data.data32[2] == window)
            return static_cast<PingAnswer>(answer.data.data32[kPingAnswerWord]);
    }
    // NextEvent gave no event, so its reason is kept behind the prefix.
    error = "no answer to a ping: " + error;
    return std::nullopt;
}

void XTestTypist::Close(xcb_window_t window) {
    // Only asks: nothing here waits for the window to go.
    SendProtocolMessage(window, m_deleteAtom, XCB_CURRENT_TIME);
}

} // namespace lomvera::bench
