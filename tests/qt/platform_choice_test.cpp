// The platform Qt would take, decided from the environment, the plugins Qt has and what answers,
// with the display and the compositor played by fakes.
#include "framework/qt/platform_choice.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace framework::qt {
namespace {

// The plugins a Machine has unless its row says otherwise. Wayland is not among them, so rows that
// need it to open give kWithWayland or a set of their own.
const std::set<std::string> kQtsOwnKeys { "minimal", "offscreen", "vnc", "xcb" };
const std::set<std::string> kWithWayland { "minimal", "offscreen", "vnc", "wayland", "xcb" };

// The X displays that open and the sockets a compositor listens at; nothing else answers.
struct Machine {
    std::set<std::string> pluginKeys = kQtsOwnKeys;
    std::set<std::string> openDisplays {};
    std::set<std::string> listeningSockets {};

    // The three probes capture this and read the sets when called, so the Machine must outlive
    // them. The tests call this on the row itself, which lives through the whole test.
    PlatformProbes Probes() const {
        return {
            .hasPlugin = [this](const std::string& key) { return pluginKeys.contains(key); },
            .x11Refusal = [this](const std::string& display) -> std::optional<std::string> {
                // No value means that the display opened; a text is the reason it did not, and the
                // refusal tests expect to find it unchanged as the cause.
                if (openDisplays.contains(display))
                    return std::nullopt;
                return "the display " + display + " does not answer";
            },
            .socketListens
            = [this](const std::string& path) { return listeningSockets.contains(path); },
        };
    }
};

// Only the environment counts here: PlatformsToTry gets no probes, so the expected names may
// include platforms that no plugin provides.
struct ListRow {
    const char* name;
    PlatformEnvironment environment;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its reports
// instead of the raw bytes of the struct.
void PrintTo(const ListRow& row, std::ostream* out) {
    *out << row.name;
}

// Without a choice, xcb is always on the list, and wayland comes before it when a Wayland display
// or a Wayland session is announced; an x11 session does not take it off again. A choice replaces
// all that. It is split at semicolons, empty entries are dropped, and options after a colon are
// cut off. Repeats are found without regard to case: "xcb;XCB:x;offscreen" gives xcb, then
// offscreen. Blanks belong to the name, so " xcb" is a different platform from "xcb".
const ListRow kListRows[] = {
    { "NothingAnnounced", {}, { "xcb" } },
    { "X11Announced", { .display = ":0" }, { "xcb" } },
    { "WaylandDisplayAnnounced", { .waylandDisplay = "wayland-1" }, { "wayland", "xcb" } },
    { "WaylandSession", { .sessionType = "wayland" }, { "wayland", "xcb" } },
    { "X11SessionWithWaylandDisplay", { .waylandDisplay = "wayland-1", .sessionType = "x11" },
        { "wayland", "xcb" } },
    { "BothAnnounced", { .display = ":0", .waylandDisplay = "wayland-1" }, { "wayland", "xcb" } },
    { "ChoiceWithOptions", { .platformChoice = "vnc:size=800x600:depth=24" }, { "vnc" } },
    { "ChoiceOverSession", { .platformChoice = "xcb", .waylandDisplay = "wayland-1" }, { "xcb" } },
    { "FallbackList", { .platformChoice = "bogus;offscreen" }, { "bogus", "offscreen" } },
    { "EmptyEntriesPassedOver", { .platformChoice = ";offscreen;" }, { "offscreen" } },
    { "BlanksKeptAsQtKeepsThem", { .platformChoice = "bogus; xcb" }, { "bogus", " xcb" } },
    { "RepeatedNameOnce", { .platformChoice = "xcb;XCB:x;offscreen" }, { "xcb", "offscreen" } },
};

class PlatformsToTryTest : public ::testing::TestWithParam<ListRow> { };

TEST_P(PlatformsToTryTest, AreQtsNamesInQtsOrder) {
    EXPECT_EQ(PlatformsToTry(GetParam().environment), GetParam().expected);
}

// The row's name becomes part of the test's name, so it must be unique in its table and made of
// letters, digits and underscores only. The same goes for the tables below.
INSTANTIATE_TEST_SUITE_P(Environments, PlatformsToTryTest, ::testing::ValuesIn(kListRows),
    [](const ::testing::TestParamInfo<ListRow>& info) { return info.param.name; });

// A row of which one platform must open; expected is the name as ChoosePlatform returns it,
// without options.
struct OpensRow {
    const char* name;
    PlatformEnvironment environment;
    Machine machine;
    std::string expected;
};

void PrintTo(const OpensRow& row, std::ostream* out) {
    *out << row.name;
}

// The first name on the list that passes its probes wins, even if a later one would open too. The
// name keeps its spelling: "Offscreen" comes back with its capital, although the plugin is known
// as "offscreen". For Wayland the socket path is the runtime directory plus the display name, so
// /run/user/7 and wayland-1 give /run/user/7/wayland-1. The name defaults to wayland-0, an
// absolute path is taken as it stands, and a connection handed over in waylandSocket needs no
// listening socket at all.
const OpensRow kOpensRows[] = {
    { "X11DisplayThatOpens", { .display = ":5" }, { .openDisplays = { ":5" } }, "xcb" },
    { "X11Screen", { .display = ":5.0" }, { .openDisplays = { ":5.0" } }, "xcb" },
    { "OffscreenChosen", { .platformChoice = "offscreen" }, {}, "offscreen" },
    { "ChosenInCapitals", { .platformChoice = "Offscreen" }, {}, "Offscreen" },
    { "ChosenWithOptions", { .platformChoice = "vnc:size=800x600" }, {}, "vnc" },
    { "FallbackPastMissingPlugin", { .platformChoice = "bogus;offscreen" }, {}, "offscreen" },
    { "FallbackPastSilentX11", { .platformChoice = "xcb;offscreen", .display = ":187" }, {},
        "offscreen" },
    { "FallbackPastUnsetX11", { .platformChoice = "xcb;minimal" }, {}, "minimal" },
    { "FirstThatOpensTaken", { .platformChoice = "offscreen;xcb", .display = ":5" },
        { .openDisplays = { ":5" } }, "offscreen" },
    { "WaylandCompositorListening",
        { .waylandDisplay = "wayland-1", .runtimeDirectory = "/run/user/7" },
        { .pluginKeys = kWithWayland, .listeningSockets = { "/run/user/7/wayland-1" } },
        "wayland" },
    { "WaylandDefaultSocket", { .sessionType = "wayland", .runtimeDirectory = "/run/user/7" },
        { .pluginKeys = kWithWayland, .listeningSockets = { "/run/user/7/wayland-0" } },
        "wayland" },
    { "WaylandSocketByAbsolutePath",
        { .platformChoice = "wayland", .waylandDisplay = "/tmp/compositor" },
        { .pluginKeys = kWithWayland, .listeningSockets = { "/tmp/compositor" } }, "wayland" },
    { "WaylandConnectionHandedOver", { .platformChoice = "wayland", .waylandSocket = "3" },
        { .pluginKeys = kWithWayland }, "wayland" },
    { "WaylandVariantListening",
        { .platformChoice = "wayland-egl",
            .waylandDisplay = "wayland-1",
            .runtimeDirectory = "/run/user/7" },
        { .pluginKeys = { "wayland-egl" }, .listeningSockets = { "/run/user/7/wayland-1" } },
        "wayland-egl" },
    { "X11AfterMissingWaylandPlugin", { .display = ":5", .waylandDisplay = "wayland-1" },
        { .openDisplays = { ":5" } }, "xcb" },
    { "X11AfterSilentCompositor",
        { .display = ":5", .waylandDisplay = "wayland-1", .runtimeDirectory = "/run/user/7" },
        { .pluginKeys = kWithWayland, .openDisplays = { ":5" } }, "xcb" },
};

class PlatformOpensTest : public ::testing::TestWithParam<OpensRow> { };

TEST_P(PlatformOpensTest, IsTheOneQtTakes) {
    const PlatformChoice choice
        = ChoosePlatform(GetParam().environment, GetParam().machine.Probes());
    EXPECT_EQ(choice.platform.value_or("(none)"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, PlatformOpensTest, ::testing::ValuesIn(kOpensRows),
    [](const ::testing::TestParamInfo<OpensRow>& info) { return info.param.name; });

// A row of which nothing opens; causes has the reasons in the order the names were tried.
struct RefusedRow {
    const char* name;
    PlatformEnvironment environment;
    Machine machine;
    std::vector<std::string> causes;
};

void PrintTo(const RefusedRow& row, std::ostream* out) {
    *out << row.name;
}

// The plugin is asked for before the display: with :5 open but no xcb plugin, the missing plugin
// is the cause. An explicit choice has no fallback of its own, so "wayland" fails even where X11
// would open. An empty DISPLAY is worded in two ways: both variables are named when neither is
// set, but only DISPLAY when a Wayland display was announced. A list such as ";" yields no name to
// try and still gives one cause, so that the message is never without a reason.
const RefusedRow kRefusedRows[] = {
    { "NothingAnnounced", {}, {}, { "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)" } },
    { "X11ChosenWithoutDisplay", { .platformChoice = "xcb" }, {},
        { "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)" } },
    { "X11DisplaySilent", { .display = ":187" }, {}, { "the display :187 does not answer" } },
    { "X11PluginMissing", { .display = ":5" },
        { .pluginKeys = { "offscreen" }, .openDisplays = { ":5" } },
        { "Qt has no platform plugin \"xcb\"" } },
    { "UnknownPlatform", { .platformChoice = "bogus" }, {},
        { "Qt has no platform plugin \"bogus\"" } },
    { "NameWithBlank", { .platformChoice = "bogus; offscreen" }, {},
        { "Qt has no platform plugin \"bogus\"", "Qt has no platform plugin \" offscreen\"" } },
    { "NoneOfTheListOpens", { .platformChoice = "bogus;xcb:opt", .display = ":187" }, {},
        { "Qt has no platform plugin \"bogus\"", "the display :187 does not answer" } },
    { "ListOfNothing", { .platformChoice = ";" }, {}, { "QT_QPA_PLATFORM names no platform" } },
    { "WaylandChosenWithoutPlugin", { .platformChoice = "wayland", .display = ":5" },
        { .openDisplays = { ":5" } }, { "Qt has no platform plugin \"wayland\"" } },
    { "WaylandAnnouncedWithoutPluginOrX11", { .waylandDisplay = "wayland-9" }, {},
        { "Qt has no platform plugin \"wayland\"", "no X display is set (DISPLAY is empty)" } },
    { "WaylandCompositorSilent",
        { .platformChoice = "wayland",
            .waylandDisplay = "wayland-9",
            .runtimeDirectory = "/run/user/7" },
        { .pluginKeys = kWithWayland, .listeningSockets = { "/run/user/7/wayland-1" } },
        { "no Wayland compositor listens at /run/user/7/wayland-9" } },
    { "WaylandWithoutRuntimeDirectory", { .platformChoice = "wayland" },
        { .pluginKeys = kWithWayland },
        { "no Wayland compositor can be found (XDG_RUNTIME_DIR is empty)" } },
};

class PlatformRefusedTest : public ::testing::TestWithParam<RefusedRow> { };

TEST_P(PlatformRefusedTest, NamesTheCauseOfEachNameTried) {
    const PlatformChoice choice
        = ChoosePlatform(GetParam().environment, GetParam().machine.Probes());
    // The streamed text is evaluated only when the check fails, and then the platform has a value
    // to read.
    EXPECT_FALSE(choice.platform) << "took " << *choice.platform;
    // Only the wording is compared; each refusal's kind matters for the advice, which the message
    // tests cover.
    std::vector<std::string> causes;
    for (const PlatformRefusal& refusal : choice.refusals)
        causes.push_back(refusal.cause);
    EXPECT_EQ(causes, GetParam().causes);
}

INSTANTIATE_TEST_SUITE_P(Environments, PlatformRefusedTest, ::testing::ValuesIn(kRefusedRows),
    [](const ::testing::TestParamInfo<RefusedRow>& info) { return info.param.name; });

// The refusals are written by hand, so the message is tested apart from the choice that normally
// produces them. pluginKeys is what the advice can offer in place of a missing plugin.
struct MessageRow {
    const char* name;
    std::vector<PlatformRefusal> refusals;
    std::set<std::string> pluginKeys;
    const char* expected;
};

void PrintTo(const MessageRow& row, std::ostream* out) {
    *out << row.name;
}

// Each constant pairs a kind with a cause. The cause goes into the message word for word, and the
// kind decides which advice follows.
const PlatformRefusal kSilentX11 { "xcb", RefusalKind::NoX11Display,
    "the display :187 does not answer" };
const PlatformRefusal kMissingBogus { "bogus", RefusalKind::NoPlugin,
    "Qt has no platform plugin \"bogus\"" };
const PlatformRefusal kSilentCompositor { "wayland", RefusalKind::NoWaylandCompositor,
    "no Wayland compositor listens at /run/user/7/wayland-0" };

// The causes come first, in order and parted by semicolons, then one piece of advice. A silent X11
// display decides it whenever it is among the refusals: the way out is xvfb-run, even beside a
// missing plugin or a silent compositor. A compositor alone gets the same command with
// QT_QPA_PLATFORM=xcb in front, as Qt might otherwise try Wayland again. A missing plugin alone
// lists the plugins there are, in the set's sorted order, or points to the installation when there
// are none.
const MessageRow kMessageRows[] = {
    { "X11DisplayMissing", { kSilentX11 }, kQtsOwnKeys,
        "cannot open the window: the display :187 does not answer; without a screen, run it in a "
        "virtual display: xvfb-run -a build/lomvera" },
    { "PluginMissing", { kMissingBogus }, { "offscreen", "xcb" },
        "cannot open the window: Qt has no platform plugin \"bogus\"; set QT_QPA_PLATFORM to one "
        "that Qt has (offscreen, xcb) or unset it" },
    { "PluginAndX11DisplayMissing", { kMissingBogus, kSilentX11 }, kQtsOwnKeys,
        "cannot open the window: Qt has no platform plugin \"bogus\"; the display :187 does not "
        "answer; without a screen, run it in a virtual display: xvfb-run -a build/lomvera" },
    { "WaylandCompositorMissing", { kSilentCompositor }, kWithWayland,
        "cannot open the window: no Wayland compositor listens at /run/user/7/wayland-0; run it "
        "in a Wayland session, or on X11 in a virtual display: QT_QPA_PLATFORM=xcb xvfb-run -a "
        "build/lomvera" },
    { "WaylandCompositorAndX11DisplayMissing", { kSilentCompositor, kSilentX11 }, kWithWayland,
        "cannot open the window: no Wayland compositor listens at /run/user/7/wayland-0; the "
        "display :187 does not answer; without a screen, run it in a virtual display: xvfb-run "
        "-a build/lomvera" },
    { "NoPluginsAtAll", { kMissingBogus }, {},
        "cannot open the window: Qt has no platform plugin \"bogus\"; Qt finds no platform "
        "plugin at all: see QT_PLUGIN_PATH and Qt's installation" },
};

class RefusalMessageTest : public ::testing::TestWithParam<MessageRow> { };

// The last argument is the program as it was called; it ends the suggested command, so that the
// line can be copied and run.
TEST_P(RefusalMessageTest, NamesEveryCauseAndTheWayOut) {
    EXPECT_EQ(DescribeRefusals(GetParam().refusals, GetParam().pluginKeys, "build/lomvera"),
        GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalMessageTest, ::testing::ValuesIn(kMessageRows),
    [](const ::testing::TestParamInfo<MessageRow>& info) { return info.param.name; });

} // namespace
} // namespace framework::qt
