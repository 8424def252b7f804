/*
 * Clicks the logo and the button of the running program and checks which addresses they open, with
 * no browser started. Each test makes a UrlRecorder, registers it with QDesktopServices for both
 * schemes inside the RunProgram script, sends mouse events, and compares the recorder's list with
 * the row's expectation. The handlers are removed before the script ends.
 */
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

// The rows run in order on one recorder that is not cleared, so each list holds the earlier rows'
// addresses too: the second double-click expects the web site twice, and the button adds the short
// link as a third entry. An address opened twice by one gesture would show as an extra entry.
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
        // The web site is an https address and the short link an http one, so both schemes need
        // the handler; otherwise one would go to the desktop's own browser.
        QDesktopServices::setUrlHandler("https", &recorder, "Open");
        QDesktopServices::setUrlHandler("http", &recorder, "Open");
        // Following a link must not disturb the calculator, so the results are compared after each
        // gesture.
        const Results before = ShownResults();
        for (const Gesture& gesture : kGestures) {
            SCOPED_TRACE(gesture.name);
            gesture.act();
            EXPECT_EQ(gesture.opened, recorder.opened);
            EXPECT_EQ(before, ShownResults());
        }
        // Handlers are registered for the whole process, while the recorder lives only as long as
        // this test.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    });
    EXPECT_EQ(0, exitCode);
}

// Each row stands alone, as the recorder is emptied before it; clicks is 1 or 2, and 2 is sent as
// a double-click.
struct LogoClicks {
    const char* name;
    Qt::MouseButton button;
    int clicks;
    bool opensWebSite;
};

// Every button and click count on the logo: a double-click means the primary button's, as on
// every desktop; a right or middle double-click is two presses and opens nothing.
const LogoClicks kLogoClicks[] = {
    { "PrimaryOnce", Qt::LeftButton, 1, false },
    { "PrimaryTwice", Qt::LeftButton, 2, true },
    { "SecondaryOnce", Qt::RightButton, 1, false },
    { "SecondaryTwice", Qt::RightButton, 2, false },
    { "MiddleOnce", Qt::MiddleButton, 1, false },
    { "MiddleTwice", Qt::MiddleButton, 2, false },
};

TEST_F(WebLinksTest, OnlyThePrimaryButtonsDoubleClickOpensTheWebSite) {
    UrlRecorder recorder;
    const int exitCode = RunProgram([&recorder] {
        QDesktopServices::setUrlHandler("https", &recorder, "Open");
        QDesktopServices::setUrlHandler("http", &recorder, "Open");
        // Canvas1 is the same widget for all rows, and the point (100, 30) is near its middle.
        QWidget& logo = Named<QWidget>("Canvas1");
        for (const LogoClicks& row : kLogoClicks) {
            SCOPED_TRACE(row.name);
            recorder.opened.clear();
            if (row.clicks == 2)
                QTest::mouseDClick(&logo, row.button, {}, QPoint(100, 30));
            else
                QTest::mouseClick(&logo, row.button, {}, QPoint(100, 30));
            // Comparing the whole list also catches a second opening or a wrong address.
            EXPECT_EQ(
                row.opensWebSite ? QStringList { kWebSite } : QStringList {}, recorder.opened);
        }
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    });
    EXPECT_EQ(0, exitCode);
}

} // namespace
} // namespace lomvera::gui
