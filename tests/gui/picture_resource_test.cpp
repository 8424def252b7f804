#include "calculator/logo.h"
#include "framework/desktop/application.h"
#include "framework/desktop/canvas.h"
#include "framework/desktop/window.h"
#include "tests/gui/program_run.h"

#include <QColor>
#include <QImage>
#include <QWidget>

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

        // What the canvas shows is the logo's own pixels, not an empty backdrop.
        const QImage shown = Named<QWidget>("Canvas1").grab().toImage();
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
