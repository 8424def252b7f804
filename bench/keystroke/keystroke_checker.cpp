#include "bench/keystroke/keystroke_checker.h"

#include "bench/keystroke/keystroke_ping.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace lomvera::bench {

namespace {

std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
    auto* reply = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const std::uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

} // namespace

KeystrokeChecker::KeystrokeChecker(const KeystrokeTarget& target)
    : m_target(target) { }

KeystrokeChecker::~KeystrokeChecker() {
    if (m_connection)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool KeystrokeChecker::Install() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        std::fprintf(stderr, "keystrokes from outside need the xcb platform\n");
        return false;
    }
    m_connection = x11->connection();
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_protocolsAtom = InternAtom(m_connection, "WM_PROTOCOLS");
    m_pingAtom = InternAtom(m_connection, "_NET_WM_PING");
    m_target.Field()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

bool KeystrokeChecker::eventFilter(QObject* watched, QEvent* event) {
    // The press changed the text; by its release the handlers have run.
    if (watched == m_target.Field() && event->type() == QEvent::KeyRelease
        && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        ++m_keystrokes;
        const QString height = KeystrokeTarget::HeightAfter(m_keystrokes);
        if (!Failed() && !m_target.ShowsResultsFor(height))
            Fail(QString("after keystroke %1 (height %2) the window shows %3")
                     .arg(m_keystrokes)
                     .arg(height, m_target.Describe()));
    }
    return false;
}

bool KeystrokeChecker::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    auto* client = reinterpret_cast<xcb_client_message_event_t*>(event);
    if (client->format != 32 || client->type != m_protocolsAtom
        || client->data.data32[0] != m_pingAtom || client->window == m_root)
        return false;
    // Queued: the keys read in the same pass over the X events reach the widgets only after it.
    const QByteArray ping(reinterpret_cast<const char*>(client), sizeof *client);
    QMetaObject::invokeMethod(
        this, [this, ping] { Answer(ping); }, Qt::QueuedConnection);
    return true;
}

void KeystrokeChecker::Answer(const QByteArray& ping) {
    xcb_client_message_event_t reply;
    std::memcpy(&reply, ping.constData(), sizeof reply);
    const long sent = static_cast<long>(reply.data.data32[kPingKeystrokesWord]);
    PingAnswer answer = PingAnswer::Right;
    const bool focused
        = m_target.Window()->isActiveWindow() && QApplication::focusWidget() == m_target.Field();
    if (sent == 0 && m_keystrokes == 0) {
        // As a user would click at the end of the text: whatever the window selected on opening
        // is no longer selected, and Backspace takes the last digit.
        if (focused)
            m_target.Field()->end(false);
        if (!focused || !m_target.ShowsResultsFor(KeystrokeTarget::HeightAfter(0)))
            answer = PingAnswer::NotReady;
    } else if (!Failed() && sent != m_keystrokes) {
        Fail(
            QString("%1 keystrokes sent, %2 reached the height field").arg(sent).arg(m_keystrokes));
    } else if (!focused) {
        // The harness took turns with another window; it waits until this one has the focus back.
        answer = PingAnswer::NotReady;
    }
    if (Failed())
        answer = PingAnswer::Wrong;
    reply.response_type = XCB_CLIENT_MESSAGE;
    reply.window = m_root;
    reply.data.data32[kPingAnswerWord] = static_cast<std::uint32_t>(answer);
    // The event mask with which a window manager's ping is answered.
    xcb_send_event(m_connection, 0, m_root,
        XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&reply));
    xcb_flush(m_connection);
}

void KeystrokeChecker::Fail(const QString& why) {
    m_failure = why;
    std::fprintf(stderr, "keystroke check failed: %s\n", why.toUtf8().constData());
}

} // namespace lomvera::bench
