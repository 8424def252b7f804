#include "framework/qt/qt_platform.h"

#include "framework/desktop/window.h"
#include "framework/qt/qt_window_view.h"
#include "framework/runtime/runtime.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace framework::qt {

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::Initialise(const PlatformSettings& settings) {
    // Both switches must be set before the QApplication exists.
    if (settings.hiDpiSupport)
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Qt follows the system's light or dark appearance by itself; the switch asks for nothing more.
    m_application = std::make_unique<QApplication>(runtime::ArgumentCount(), runtime::Arguments());
    // The program decides when closing a window quits.
    QApplication::setQuitOnLastWindowClosed(false);
    runtime::AtFinalisation([this] { Shutdown(); });
}

void QtPlatform::Shutdown() {
    // Views go before the models they show, and the QApplication last.
    for (const Ref<Window>& window : OpenWindows())
        delete QtWindowView::Of(*window);
    runtime::SetEventLoop(nullptr);
    m_application.reset();
}

void QtPlatform::ShowWindow(Window& window) {
    auto* view = new QtWindowView(window);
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

Ref<Picture> QtPlatform::LoadPicture(const std::string& name) {
    QImage image(":/" + QString::fromStdString(name) + ".png");
    if (image.isNull())
        return nullptr;
    // The size is read before the image moves into its holder: arguments have no order.
    const int width = image.width();
    const int height = image.height();
    return New<Picture>(width, height, std::make_shared<QtPictureData>(std::move(image)));
}

QtPlatform& ThePlatform() {
    static QtPlatform platform;
    return platform;
}

} // namespace framework::qt
