// Started where Qt could open none of its platforms, the program ends by itself and tells the
// user why and what to do, in one line and with an ordinary failure status, not a toolkit's
// abort. Where one platform of Qt's list would open, it starts.
#include "tests/executable/child_process.h"
#include "tests/executable/environment.h"
#include "tests/executable/private_x_server.h"
#include "tests/executable/program_path.h"
#include "tests/executable/program_window.h"
#include "tests/executable/scratch_folder.h"
#include "tests/executable/window_queries.h"
#include "tests/executable/xauthority.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lomvera::executable {
namespace {

using std::chrono::milliseconds;
using ::testing::HasSubstr;

constexpr milliseconds kEndTimeout(20000);
// Generous, for the sanitizer build with every test starting a server at the same time.
constexpr milliseconds kWindowTimeout(30000);
// A refusal comes before the toolkit is started; a run that lasts this long was not refused.
constexpr milliseconds kRunningFor(5000);

// A display number on which no server of this machine listens; each run checks that first.
constexpr const char* kSilentDisplaySocket = "/tmp/.X11-unix/X187";

// Where Qt's own platform plugins are, as the build found them.
constexpr const char* kQtPlatformPlugins = LOMVERA_QT_PLATFORM_PLUGINS;

enum class Server { None, Open, CookieRequired };

using Variables = std::vector<std::pair<std::string, std::string>>;

// Stand-ins in a row's values and expected texts, replaced when the test runs.
constexpr const char* kDisplay = "{display}"; // the private server's ":N"
constexpr const char* kFolder = "{folder}"; // a scratch folder of the test's own
constexpr const char* kServerCookie = "{server cookie}"; // an Xauthority the server takes

// A scratch folder's "wrong-cookie" is an Xauthority with a cookie the server does not take.
constexpr const char* kWrongCookieFile = "wrong-cookie";

bool QtHasWaylandPlugin() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kQtPlatformPlugins, error)) {
        if (entry.path().filename().string().find("wayland") != std::string::npos)
            return true;
    }
    return false;
}

std::string Replaced(std::string text, const std::string& standIn, const std::string& value) {
    for (std::size_t at = text.find(standIn); at != std::string::npos;
         at = text.find(standIn, at + value.size()))
        text.replace(at, standIn.size(), value);
    return text;
}

bool IsOneLine(const std::string& text) {
    return std::ranges::count(text, '\n') == 1 && text.ends_with('\n');
}

// Runs the program as a row describes it: on its own server if it asks for one, with no display
// announced but what its variables announce.
class ProgramRun {
public:
    ProgramRun(Server server, const Variables& variables) {
        if (server != Server::None)
            m_server.emplace(
                server == Server::CookieRequired ? XAccess::CookieRequired : XAccess::Open);
        WriteXauthority(m_folder.Path() + "/" + kWrongCookieFile, RandomCookie());
        Environment environment = Environment::WithoutDisplay();
        // Each row names the cookie it gives; none of the machine's may stand in.
        environment.Without("XAUTHORITY");
        for (const auto& [name, value] : variables)
            environment.With(name, Fill(value));
        if (server != Server::None)
            m_windows.emplace(m_server->Display(), m_server->Cookie());
        m_program.emplace(kProgramPath, std::vector<std::string> {}, environment);
    }

    ~ProgramRun() {
        // The program before the server it shows on, so that it is never left without one.
        m_program.reset();
        m_windows.reset();
        m_server.reset();
    }

    std::string Fill(std::string text) const {
        text = Replaced(std::move(text), kFolder, m_folder.Path());
        if (m_server) {
            text = Replaced(std::move(text), kDisplay, m_server->Display());
            text = Replaced(std::move(text), kServerCookie, m_server->AuthorityFile());
        }
        return text;
    }

    ChildProcess& Program() { return *m_program; }
    WindowQueries& Windows() { return *m_windows; }

private:
    ScratchFolder m_folder;
    std::optional<PrivateXServer> m_server;
    std::optional<WindowQueries> m_windows;
    std::optional<ChildProcess> m_program;
};

struct RefusedRow {
    const char* name;
    Server server;
    Variables variables;
    // Parts of the one line: every cause, in the order Qt would meet them.
    std::vector<std::string> causes;
    std::string wayOut;
    // A row that holds only where Qt has no Wayland plugin.
    bool withoutWaylandPlugin = false;
};

void PrintTo(const RefusedRow& row, std::ostream* out) {
    *out << row.name;
}

const std::string kVirtualDisplay = "without a screen, run it in a virtual display: xvfb-run -a ";
const std::string kPluginsItHas = "set QT_QPA_PLATFORM to one that Qt has (";

const RefusedRow kRefusedRows[] = {
    { "NothingSet", Server::None, {},
        { "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)" }, kVirtualDisplay },
    { "DisplayThatDoesNotAnswer", Server::None, { { "DISPLAY", ":187" } },
        { "the display :187 does not answer" }, kVirtualDisplay },
    { "X11ChosenWithoutDisplay", Server::None, { { "QT_QPA_PLATFORM", "xcb" } },
        { "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)" }, kVirtualDisplay },
    { "CookieNeededNoneGiven", Server::CookieRequired,
        { { "DISPLAY", kDisplay }, { "XAUTHORITY", std::string(kFolder) + "/no-such-file" } },
        { std::string("the display ") + kDisplay
            + " refused the connection: Authorization required" },
        kVirtualDisplay },
    { "WrongCookie", Server::CookieRequired,
        { { "DISPLAY", kDisplay },
            { "XAUTHORITY", std::string(kFolder) + "/" + kWrongCookieFile } },
        { std::string("the display ") + kDisplay
            + " refused the connection: Invalid MIT-MAGIC-COOKIE-1 key" },
        kVirtualDisplay },
    { "ScreenThatDoesNotExist", Server::Open, { { "DISPLAY", std::string(kDisplay) + ".5" } },
        { std::string("the display ") + kDisplay + " has no screen 5" }, kVirtualDisplay },
    { "UnknownPlatform", Server::None, { { "QT_QPA_PLATFORM", "bogus" } },
        { "Qt has no platform plugin \"bogus\"" }, kPluginsItHas },
    { "FallbackListOfNoneThatOpens", Server::None,
        { { "QT_QPA_PLATFORM", "bogus;xcb" }, { "DISPLAY", ":187" } },
        { "Qt has no platform plugin \"bogus\"", "the display :187 does not answer" },
        kVirtualDisplay },
    { "WaylandChosenWithoutPlugin", Server::None, { { "QT_QPA_PLATFORM", "wayland" } },
        { "Qt has no platform plugin \"wayland\"" }, kPluginsItHas, true },
    { "WaylandAnnouncedWithoutDisplay", Server::None, { { "WAYLAND_DISPLAY", "wayland-9" } },
        { "Qt has no platform plugin \"wayland\"", "no X display is set (DISPLAY is empty)" },
        kVirtualDisplay, true },
};

class RefusedStartTest : public ::testing::TestWithParam<RefusedRow> { };

TEST_P(RefusedStartTest, EndsWithOneLineNamingTheCauseAndTheWayOut) {
    const RefusedRow& row = GetParam();
    if (row.withoutWaylandPlugin && QtHasWaylandPlugin())
        GTEST_SKIP() << "Qt has a Wayland plugin in " << kQtPlatformPlugins;
    ASSERT_FALSE(std::filesystem::exists(kSilentDisplaySocket))
        << "an X server listens on :187; this test needs a number nobody uses";

    ProgramRun run(row.server, row.variables);
    const ProcessEnd end = run.Program().WaitForExit(kEndTimeout);

    ASSERT_TRUE(end.EndedByItself()) << "the program " << run.Program().Report();
    const std::optional<int> status = end.ExitStatus();
    EXPECT_TRUE(status && *status > 0 && *status < 128)
        << "expected an exit status from 1 to 127; the program " << run.Program().Report();
    const std::string& errors = run.Program().StandardErrorText();
    EXPECT_TRUE(IsOneLine(errors)) << "expected exactly one line on standard error, got:\n"
                                   << errors;
    std::size_t after = 0;
    for (const std::string& cause : row.causes) {
        const std::size_t at = errors.find(run.Fill(cause), after);
        EXPECT_NE(at, std::string::npos)
            << "the cause \"" << run.Fill(cause) << "\" is not named in its place: " << errors;
        after = at == std::string::npos ? after : at;
    }
    EXPECT_THAT(errors, HasSubstr(row.wayOut)) << "the way out is not named";
}

INSTANTIATE_TEST_SUITE_P(Environments, RefusedStartTest, ::testing::ValuesIn(kRefusedRows),
    [](const ::testing::TestParamInfo<RefusedRow>& info) { return info.param.name; });

struct StartsRow {
    const char* name;
    Server server;
    Variables variables;
};

void PrintTo(const StartsRow& row, std::ostream* out) {
    *out << row.name;
}

// Each shows its window on the private server: the platform taken is X11's.
const StartsRow kStartsOnX11Rows[] = {
    { "CookieGiven", Server::CookieRequired,
        { { "DISPLAY", kDisplay }, { "XAUTHORITY", kServerCookie } } },
    { "ScreenThatExists", Server::Open, { { "DISPLAY", std::string(kDisplay) + ".0" } } },
    { "PlatformNamedInCapitals", Server::Open,
        { { "QT_QPA_PLATFORM", "XCB" }, { "DISPLAY", kDisplay } } },
    { "FallbackPastUnknownPlatform", Server::Open,
        { { "QT_QPA_PLATFORM", "bogus;xcb" }, { "DISPLAY", kDisplay } } },
    // Qt tries Wayland first and, where it cannot, X11.
    { "WaylandAnnouncedBesideX11", Server::Open,
        { { "WAYLAND_DISPLAY", "wayland-9" }, { "DISPLAY", kDisplay } } },
};

class StartsOnX11Test : public ::testing::TestWithParam<StartsRow> { };

TEST_P(StartsOnX11Test, ShowsItsWindow) {
    ProgramRun run(GetParam().server, GetParam().variables);
    const auto shown = WaitForProgramWindow(run.Program(), run.Windows(), kWindowTimeout);
    EXPECT_TRUE(std::holds_alternative<XWindow>(shown)) << std::get<std::string>(shown);
}

INSTANTIATE_TEST_SUITE_P(Environments, StartsOnX11Test, ::testing::ValuesIn(kStartsOnX11Rows),
    [](const ::testing::TestParamInfo<StartsRow>& info) { return info.param.name; });

// No window to look for: the program runs until it is killed at the deadline.
TEST(StartsOffscreenTest, FallbackPastUnknownPlatform) {
    ProgramRun run(Server::None, { { "QT_QPA_PLATFORM", "bogus;offscreen" } });
    const ProcessEnd end = run.Program().WaitForExit(kRunningFor);

    EXPECT_FALSE(end.EndedByItself()) << "the program " << run.Program().Report();
    EXPECT_THAT(run.Program().StandardErrorText(), ::testing::Not(HasSubstr("cannot open")));
}

} // namespace
} // namespace lomvera::executable
