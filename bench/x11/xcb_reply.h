#pragma once

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace lomvera::bench {

// libxcb hands out replies and events that the caller frees with free().
template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> XcbReply<T> Own(T* reply) {
    return XcbReply<T>(reply, &std::free);
}

inline xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    auto reply = Own(xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace lomvera::bench
