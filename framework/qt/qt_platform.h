#pragma once

// The realisation on Qt 6 Widgets, the only place that includes Qt. Each model object shown gets
// one widget that is also its View: model changes are pushed to the widget by Refresh, and what
// the user does on a widget goes to the model's entry point through runtime::Dispatch, the one
// place where an exception from the program is caught on its way back into Qt.

#include "framework/desktop/platform.h"
#include "framework/qt/qt_event_loop.h"

#include <QImage>
#include <QPointer>
#include <array>
#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace framework::qt {

class QtWindowView;

class QtPictureData : public PictureData {
public:
    explicit QtPictureData(QImage image)
        : m_image(std::move(image)) { }
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void Initialise(const PlatformSettings& settings) override;
    EventLoop& Loop() override { return m_loop; }
    void ShowWindow(Window& window) override;
    void CloseWindow(Window& window) override;
    void OpenUrl(const std::string& url) override;
    Ref<Picture> LoadPicture(const std::string& name) override;

private:
    void Shutdown();

    // What the QApplication was given; it keeps referring to them while it lives.
    std::string m_programName;
    std::array<char*, 2> m_toolkitArguments {};
    int m_toolkitArgumentCount = 0;
    std::unique_ptr<QApplication> m_application;
    QtEventLoop m_loop;
    // Every window view made, until it is deleted: closed or not, each goes before the
    // QApplication.
    std::vector<QPointer<QtWindowView>> m_views;
};

QtPlatform& ThePlatform();

} // namespace framework::qt
