#include "framework/qt/qt_platform.h"

#include "framework/desktop/window.h"
#include "framework/qt/display_check.h"
#include "framework/qt/qt_window_view.h"
#include "framework/runtime/runtime.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QResource>
#include <QUrl>
#include <QtEndian>
#include <utility>

namespace framework::qt {

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::Initialise(const PlatformSettings& settings) {
    // Both switches must be set before the QApplication exists.
    if (settings.hiDpiSupport)
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Qt follows the system's light or dark appearance by itself; the switch asks for nothing more.

    // The program reads no command line, so Qt gets the program's name alone: no toolkit option
    // (-qwindowtitle, -style, -platform, ...) can change the window, and the runtime keeps the
    // process's arguments as they came, which Qt would otherwise strip of its options.
    char** arguments = runtime::Arguments();
    m_programName
        = runtime::ArgumentCount() > 0 && arguments && arguments[0] ? arguments[0] : "lomvera";
    m_toolkitArguments = { m_programName.data(), nullptr };
    m_toolkitArgumentCount = 1;
    {
        // The check's X connection goes only once Qt's own is made, so that the server does not
        // reset itself in between, as it does when its last client leaves.
        const DisplayHold checkedDisplay = HoldReachableDisplay(m_programName);
        m_application
            = std::make_unique<QApplication>(m_toolkitArgumentCount, m_toolkitArguments.data());
    }
    // The program decides when closing a window quits.
    QApplication::setQuitOnLastWindowClosed(false);
    runtime::AtFinalisation([this] { Shutdown(); });
}

void QtPlatform::Shutdown() {
    // Every view goes before the QApplication, a closed window's too, whose deferred deletion the
    // ended loop will not carry out; each view releases its model as it goes.
    for (QPointer<QtWindowView>& view : std::exchange(m_views, {}))
        delete view.data();
    runtime::SetEventLoop(nullptr);
    m_application.reset();
}

void QtPlatform::ShowWindow(Window& window) {
    auto* view = new QtWindowView(window);
    m_views.emplace_back(view);
    view->ShowAsModelSays();
}

void QtPlatform::CloseWindow(Window& window) {
    if (auto* view = QtWindowView::Of(window)) {
        view->hide();
        view->deleteLater();
    }
}

void QtPlatform::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

namespace {

// Pixels baked at build time (a 32-bit little-endian width and height, then premultiplied
// 0xAARRGGBB pixels row by row): nothing to decode. A null image when there are none.
QImage BakedImage(const QString& resource) {
    QResource baked(resource);
    if (!baked.isValid())
        return {};
    const QByteArray bytes = baked.uncompressedData();
    if (bytes.size() < 8)
        return {};
    const auto* header = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 width = qFromLittleEndian<quint32>(header);
    const quint32 height = qFromLittleEndian<quint32>(header + 4);
    if (width == 0 || height == 0 || width > 32767 || height > 32767
        || static_cast<quint64>(bytes.size() - 8) != quint64(width) * height * 4)
        return {};
    QImage image(
        static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        qFromLittleEndian<quint32>(header + 8 + qsizetype(4) * width * y, width, image.scanLine(y));
    return image;
}

} // namespace

Ref<Picture> QtPlatform::LoadPicture(const std::string& name) {
    const QString base = ":/" + QString::fromStdString(name);
    QImage image = BakedImage(base + ".argb32");
    if (image.isNull())
        image.load(base + ".png");
    if (image.isNull())
        return nullptr;
    // The size is read before the image moves into its holder: arguments have no order.
    const int width = image.width();
    const int height = image.height();
    return New<Picture>(width, height, std::make_shared<QtPictureData>(std::move(image)));
}

QtPlatform& ThePlatform() {
    // Never destroyed: the finalisers tear Qt down in order. When Qt ends the process itself (its
    // X connection broke), the exit handlers must find nothing of ours that would destroy the
    // QApplication under the running event loop.
    static auto* platform = new QtPlatform;
    return *platform;
}

} // namespace framework::qt
