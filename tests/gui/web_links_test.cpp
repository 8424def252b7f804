#include "tests/gui/program_run.h"
#include "tests/gui/result_labels.h"
#include "tests/gui/url_recorder.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTest>

namespace lomvera::gui {
namespace {

const QString kWebSite = "https://www.lomvera.example";
const QString kShortLink = "http://go.lomvera.example/y/";

struct Gesture {
    const char* name;
    void (*act)();
    QStringList opened; // every address opened so far
};

// The logo is one link wherever it is hit, but only a double-click follows it.
const Gesture kGestures[] = {
    { "LogoClickedOnce",
        [] { QTest::mouseClick(&Named<QWidget>("Canvas1"), Qt::LeftButton, {}, QPoint(100, 30)); },
        {} },
    { "LogoDoubleClickedNearTheTopLeft",
        [] { QTest::mouseDClick(&Named<QWidget>("Canvas1"), Qt::LeftButton, {}, QPoint(2, 2)); },
        { kWebSite } },
    { "LogoDoubleClickedNearTheBottomRight",
        [] { QTest::mouseDClick(&Named<QWidget>("Canvas1"), Qt::LeftButton, {}, QPoint(197, 64)); },
        { kWebSite, kWebSite } },
    { "ButtonClicked", [] { QTest::mouseClick(&Named<QPushButton>("Button1"), Qt::LeftButton); },
        { kWebSite, kWebSite, kShortLink } },
};

class WebLinksTest : public ProgramTest { };

TEST_F(WebLinksTest, LogoDoubleClickAndButtonOpenTheirAddressesOnce) {
    UrlRecorder recorder;
    const int exitCode = RunProgram([&recorder] {
        QDesktopServices::setUrlHandler("https", &recorder, "Open");
        QDesktopServices::setUrlHandler("http", &recorder, "Open");
        const Results before = ShownResults();
        for (const Gesture& gesture : kGestures) {
            SCOPED_TRACE(gesture.name);
            gesture.act();
            EXPECT_EQ(gesture.opened, recorder.opened);
            EXPECT_EQ(before, ShownResults());
        }
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    });
    EXPECT_EQ(0, exitCode);
}

} // namespace
} // namespace lomvera::gui
