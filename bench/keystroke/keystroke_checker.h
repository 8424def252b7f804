#pragma once

#include "bench/keystroke/keystroke_target.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>
#include <cstdint>

struct xcb_connection_t;

namespace lomvera::bench {

// Lets the keystroke harness type into target from outside, through the X server, and checks
// every keystroke: after each key release the field must hold the next height and both labels
// its results. The harness's pings are answered here rather than by Qt's xcb plugin, which
// answers while it reads the X events, before it hands the keys read with the ping to the
// widgets; this answers once they have been handled. Only the xcb platform has pings.
class KeystrokeChecker : public QObject, public QAbstractNativeEventFilter {
public:
    explicit KeystrokeChecker(const KeystrokeTarget& target);
    ~KeystrokeChecker() override;

    // False, with why on standard error, when the application is not on an X server.
    bool Install();
    bool Failed() const { return !m_failure.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void Answer(const QByteArray& ping);
    void Fail(const QString& why);

    KeystrokeTarget m_target;
    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_protocolsAtom = 0;
    std::uint32_t m_pingAtom = 0;
    long m_keystrokes = 0;
    QString m_failure;
};

} // namespace lomvera::bench
