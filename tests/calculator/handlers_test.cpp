/*
 * Drives the window through its controls as a user would, by typing, picking, clicking, closing
 * and quitting, and checks what the handlers leave behind. Each test starts with a freshly opened
 * window held by the fixture. Marker texts in the result labels tell a recomputation from a text
 * that was already there, while opened addresses, closed windows and the quit code are read back
 * from the test platform and the runtime.
 */
#include "band_texts.h"
#include "calculator/window1.h"
#include "support/headless_program.h"

#include <functional>
#include <string>

namespace lomvera {
namespace {

using namespace framework;
using namespace lomvera::testing;

class HandlersTest : public HeadlessProgram {
protected:
    void SetUp() override { m_window = OpenWindow(); }
    void TearDown() override {
        // The window is released before the base class tears down; as a member it would otherwise
        // live until the fixture is destroyed, which comes after TearDown.
        m_window.reset();
        HeadlessProgram::TearDown();
    }
    // Puts a text that no computation yields into both labels, so that a rewrite shows even when
    // the result is unchanged, like the 72kg that stays when only the weight is typed.
    void MarkResults() {
        m_window->imc()->SetText("stale");
        m_window->pesoideal()->SetText("stale");
    }
    Ref<Window1> m_window;
};

TEST_F(HandlersTest, AChangeOfAnyInputRewritesBothResultsFromAllThree) {
    struct Change {
        const char* name;
        std::function<void(Window1&)> apply;
        std::string imc;
        std::string pesoideal;
    };
    // For the first row, 80 / (1.6 * 1.6) is 31.25, which lies between 30 and 35 and so in band 4,
    // and (160 - 100) * 0.9 is 54.
    const Change changes[] = {
        { "HeightTyped", [](Window1& w) { w.altura()->UserEditedText("160"); }, "31.25" + kBand4,
            "54kg" },
        { "WeightTyped", [](Window1& w) { w.peso()->UserEditedText("64"); }, "19.75309" + kBand2,
            "72kg" },
        { "FemalePickedFromTheList", [](Window1& w) { w.ComboBox1()->UserSelectedRow(1); },
            "24.69136" + kBand2, "68kg" },
        { "SexTyped", [](Window1& w) { w.ComboBox1()->UserEditedText("M"); }, "24.69136" + kBand2,
            "68kg" },
        { "HeightDeleted", [](Window1& w) { w.altura()->UserEditedText(""); }, "", "-90kg" },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        m_window->altura()->SetText("180");
        m_window->peso()->SetText("80");
        m_window->ComboBox1()->SetSelectedRowIndex(0);
        // Setting the inputs recomputes too, so the markers go in last; placed earlier, they could
        // be gone before the change under test.
        MarkResults();
        change.apply(*m_window);
        EXPECT_EQ(m_window->imc()->Text(), change.imc);
        EXPECT_EQ(m_window->pesoideal()->Text(), change.pesoideal);
    }
}

TEST_F(HandlersTest, AnEditTheMaskRefusesComputesNothing) {
    MarkResults();
    // One text has a letter and the other a fourth digit; a refused edit returns false and leaves
    // the field as it was.
    EXPECT_FALSE(m_window->altura()->UserEditedText("18a"));
    EXPECT_FALSE(m_window->peso()->UserEditedText("1000"));
    EXPECT_EQ(m_window->altura()->Text(), "180");
    EXPECT_EQ(m_window->imc()->Text(), "stale");
    EXPECT_EQ(m_window->pesoideal()->Text(), "stale");
}

TEST_F(HandlersTest, TheLogoAndTheButtonOpenTheirAddressesAndChangeNothing) {
    const std::string imc = m_window->imc()->Text();
    const std::string ideal = m_window->pesoideal()->Text();

    m_window->Canvas1()->UserDoubleClicked(0, 0);
    ASSERT_EQ(Platform().OpenedUrls(), std::vector<std::string> { "https://www.lomvera.example" });
    m_window->Canvas1()->UserDoubleClicked(199, 66);
    // The point does not matter: even one with a negative x opens the same address.
    m_window->Canvas1()->UserDoubleClicked(-5, 1000);
    m_window->Button1()->UserPressed();

    EXPECT_EQ(Platform().OpenedUrls(),
        (std::vector<std::string> { "https://www.lomvera.example", "https://www.lomvera.example",
            "https://www.lomvera.example", "http://go.lomvera.example/y/" }));
    EXPECT_EQ(m_window->imc()->Text(), imc);
    EXPECT_EQ(m_window->pesoideal()->Text(), ideal);
    EXPECT_EQ(m_window->altura()->Text(), "180");
}

TEST_F(HandlersTest, TheTwoAddressesAreWhatTheirButtonsPromise) {
    m_window->Canvas1()->UserDoubleClicked(1, 1);
    m_window->Button1()->UserPressed();
    const std::string site = Platform().OpenedUrls().at(0);
    const std::string shortLink = Platform().OpenedUrls().at(1);
    const std::string siteHost = site.substr(std::string("https://").size());
    // Cuts the 7 characters of the scheme and the 3 of the closing path, so that of 28 characters
    // the host's 18 remain.
    const std::string linkHost
        = shortLink.substr(std::string("http://").size(), shortLink.size() - 7 - 3);

    EXPECT_EQ(site.rfind("https://", 0), 0u);
    EXPECT_EQ(siteHost.find('/'), std::string::npos);
    EXPECT_EQ(shortLink.rfind("http://", 0), 0u);
    EXPECT_EQ(shortLink.substr(shortLink.size() - 3), "/y/");
    EXPECT_NE(siteHost, linkHost);
}

TEST_F(HandlersTest, ClosingTheWindowQuitsWithZero) {
    // A quit code other than zero is set first, so the zero read below can only come from closing
    // the window.
    runtime::Quit(5);
    m_window->Close();
    EXPECT_EQ(runtime::QuitCode(), 0);
    EXPECT_FALSE(ImplicitInstance("Window1.Window1"));
    EXPECT_EQ(Platform().ClosedWindowCount(), 1u);
}

TEST_F(HandlersTest, QuitFromTheMenuWhileTheWindowIsOpenQuitsWithZero) {
    runtime::Quit(5);
    m_window->FileQuit()->Choose();
    EXPECT_EQ(runtime::QuitCode(), 0);
    // With the quit already requested the loop has to return by itself; Exit then gives the code
    // that main returns.
    runtime::RunEventLoop();
    EXPECT_EQ(runtime::Exit(), 0);
}

TEST_F(HandlersTest, AHandlerWhoseWindowIsGoneRaisesNilObject) {
    Ref<TextField> field = m_window->altura();
    m_window->Close();
    // Drops the fixture's own hold as well; the later reset in TearDown finds the reference empty
    // and does nothing.
    m_window.reset();
    // The framework released the window; the field outlives it only through this test's hold.
    try {
        field->UserEditedText("170");
        ADD_FAILURE() << "the handler ran without its window";
    } catch (const Raised& raised) {
        EXPECT_EQ(raised.Thrown()->GetClass().Name(), "NilObjectException");
    }
}

} // namespace
} // namespace lomvera
