#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace lomvera::gui {

// Takes the place of the browser: QDesktopServices hands it every address the program opens.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QStringList opened;

public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};

} // namespace lomvera::gui
