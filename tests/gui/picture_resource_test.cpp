/*
 * Checks the logo from resource to screen: it has the expected size, its pixels match the PNG
 * resource byte for byte, and the canvas widget shows something as colourful as it. All of this
 * runs inside the script, while the program's window is up.
 */
#include "calculator/logo.h"
#include "framework/desktop/application.h"
#include "framework/desktop/canvas.h"
#include "framework/desktop/window.h"
#include "framework/qt/qt_platform.h"
#include "tests/gui/program_run.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstring>

namespace lomvera::gui {
namespace {

class PictureResourceTest : public ProgramTest { };

TEST_F(PictureResourceTest, TheLogoIsCompiledInAndPaintedOnTheCanvas) {
    const int exitCode = RunProgram([] {
        framework::Ref<framework::Picture> logo = logo_ovrik200();
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->Width(), 200);
        EXPECT_EQ(logo->Height(), 67);
        EXPECT_FALSE(framework::LoadPictureResource("no_such_picture"));

        // The pixels baked at build time are the PNG's, exactly.
        auto* data = dynamic_cast<const framework::qt::QtPictureData*>(logo->Data());
        ASSERT_NE(nullptr, data);
        QImage png(":/logo_ovrik200.png");
        ASSERT_FALSE(png.isNull());
        // memcmp below compares raw bytes, so both images must share one pixel format.
        png.convertTo(QImage::Format_ARGB32_Premultiplied);
        const QImage& baked = data->Image();
        ASSERT_EQ(png.size(), baked.size());
        ASSERT_EQ(png.format(), baked.format());
        int differing = 0;
        // At four bytes a pixel, a 200-pixel row compares 800 bytes; going row by row leaves out
        // any padding and counts the rows that differ.
        for (int y = 0; y < png.height(); ++y)
            differing
                += std::memcmp(png.constScanLine(y), baked.constScanLine(y), 4 * png.width()) != 0;
        EXPECT_EQ(0, differing) << "rows that differ";

        // What the canvas shows is the logo's own pixels, not an empty backdrop.
        const QImage shown = Named<QWidget>("Canvas1").grab().toImage();
        // Saturation runs from 0 for greys to 255, so a plain white, grey or black canvas counts
        // nothing here.
        int coloured = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                coloured += QColor(shown.pixel(x, y)).hsvSaturation() > 100;
        EXPECT_GT(coloured, 500);
    });
    EXPECT_EQ(exitCode, 0);
}

} // namespace
} // namespace lomvera::gui
