/*
 * Works out which platform Qt would open, using only the environment and probes it is handed.
 * PlatformsToTry lists the names in order, ChoosePlatform puts each through Refusal until one
 * passes, and DescribeRefusals turns the collected failures into one message with a suggestion. A
 * refusal's kind picks the suggestion, while its cause is the text shown.
 */
#include "framework/qt/platform_choice.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <string_view>

namespace framework::qt {

namespace {

// Qt finds platform plugins by key whatever the case; its keys are ASCII.
std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(
        lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsX11(const std::string& key) {
    return key == "xcb";
}

// "wayland", "wayland-egl", ...: every variant talks to a compositor.
bool IsWayland(const std::string& key) {
    return key.starts_with("wayland");
}

std::optional<std::string> X11Refusal(
    const PlatformEnvironment& environment, const PlatformProbes& probes) {
    if (environment.display.empty()) {
        // With both variables empty, one phrase covers both. If WAYLAND_DISPLAY is set, only the X
        // side is reported here.
        if (environment.waylandDisplay.empty())
            return "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)";
        return "no X display is set (DISPLAY is empty)";
    }
    return probes.x11Refusal(environment.display);
}

// Where the Wayland client library looks for its compositor.
std::optional<std::string> WaylandRefusal(
    const PlatformEnvironment& environment, const PlatformProbes& probes) {
    // A connection handed over by the parent cannot be tried without using it up.
    if (!environment.waylandSocket.empty())
        return std::nullopt;
    // A relative name is joined to the runtime directory, so "/run/user/1000" and no
    // WAYLAND_DISPLAY give "/run/user/1000/wayland-0". An absolute name is used as it is and needs
    // no XDG_RUNTIME_DIR.
    const std::string name
        = environment.waylandDisplay.empty() ? "wayland-0" : environment.waylandDisplay;
    std::string path;
    if (name.starts_with('/'))
        path = name;
    else if (environment.runtimeDirectory.empty())
        return "no Wayland compositor can be found (XDG_RUNTIME_DIR is empty)";
    else
        path = environment.runtimeDirectory + "/" + name;
    if (!probes.socketListens(path))
        return "no Wayland compositor listens at " + path;
    return std::nullopt;
}

std::optional<PlatformRefusal> Refusal(const std::string& platform,
    const PlatformEnvironment& environment, const PlatformProbes& probes) {
    // Lookups use the lower-case key, while messages keep the spelling the user gave.
    const std::string key = Lowercase(platform);
    // Comes first: without the plugin, no display would help, and none is probed.
    if (!probes.hasPlugin(key))
        return PlatformRefusal { platform, RefusalKind::NoPlugin,
            "Qt has no platform plugin \"" + platform + "\"" };
    std::optional<std::string> cause;
    // The assignment inside the condition is meant: cause holds a value exactly when the display
    // was refused, and the probe runs only for an X11 key.
    if (IsX11(key) && (cause = X11Refusal(environment, probes)))
        return PlatformRefusal { platform, RefusalKind::NoX11Display, *cause };
    if (IsWayland(key) && (cause = WaylandRefusal(environment, probes)))
        return PlatformRefusal { platform, RefusalKind::NoWaylandCompositor, *cause };
    // Any other platform (offscreen, minimal, vnc, ...) is Qt's to open once it has the plugin.
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty())
            joined += separator;
        joined += text;
    }
    return joined;
}

} // namespace

std::vector<std::string> PlatformsToTry(const PlatformEnvironment& environment) {
    std::vector<std::string> names;
    // A non-empty QT_QPA_PLATFORM replaces the session's names altogether; DISPLAY and the Wayland
    // variables then add none.
    if (!environment.platformChoice.empty()) {
        // "name:options;name:options": Qt takes each name as written, blanks included.
        for (const auto part : environment.platformChoice | std::views::split(';')) {
            const std::string_view entry(part.begin(), part.end());
            // Without a colon, find gives npos and the whole entry is kept. "wayland;;xcb:a=b"
            // yields "wayland", "" and "xcb"; the empty one is dropped below.
            names.emplace_back(entry.substr(0, entry.find(':')));
        }
    } else {
        // A Wayland session type is enough without WAYLAND_DISPLAY, since WaylandRefusal then
        // falls back to "wayland-0".
        if (!environment.waylandDisplay.empty() || environment.sessionType == "wayland")
            names.emplace_back("wayland");
        if (!environment.display.empty())
            names.emplace_back("xcb");
        // Qt's own default on Linux.
        names.emplace_back("xcb");
    }
    // An empty name is passed over; a name tried again would fail again.
    std::vector<std::string> unique;
    for (const std::string& name : names) {
        // Case is ignored and the first spelling wins: "XCB;xcb" leaves "XCB". This also removes
        // the second "xcb" added above when DISPLAY is set.
        const bool seen = std::ranges::any_of(
            unique, [&](const std::string& other) { return Lowercase(other) == Lowercase(name); });
        if (!name.empty() && !seen)
            unique.push_back(name);
    }
    return unique;
}

PlatformChoice ChoosePlatform(
    const PlatformEnvironment& environment, const PlatformProbes& probes) {
    PlatformChoice choice;
    const std::vector<std::string> names = PlatformsToTry(environment);
    // Happens only when QT_QPA_PLATFORM is set but holds no name, as with ";", because the other
    // branch adds "xcb" in any case. A refusal is recorded so that a choice without a platform has
    // a cause to show.
    if (names.empty()) {
        choice.refusals.push_back(
            { "", RefusalKind::NoPlugin, "QT_QPA_PLATFORM names no platform" });
        return choice;
    }
    for (const std::string& name : names) {
        std::optional<PlatformRefusal> refusal = Refusal(name, environment, probes);
        // Later names are not probed, so no connection is tried for a platform that will not be
        // used. Refusals of earlier names stay in the result.
        if (!refusal) {
            choice.platform = name;
            return choice;
        }
        choice.refusals.push_back(std::move(*refusal));
    }
    return choice;
}

std::string DescribeRefusals(const std::vector<PlatformRefusal>& refusals,
    const std::set<std::string>& pluginKeys, const std::string& programName) {
    std::vector<std::string> causes;
    for (const PlatformRefusal& refusal : refusals)
        causes.push_back(refusal.cause);
    const auto any = [&](RefusalKind kind) {
        return std::ranges::any_of(
            refusals, [&](const PlatformRefusal& refusal) { return refusal.kind == kind; });
    };
    // Where X11 is among the names tried, a virtual X display is enough, whatever else failed.
    std::string wayOut;
    // The order of these tests is the order of preference: a refused X11 display decides the
    // advice even if a plugin was missing as well.
    if (any(RefusalKind::NoX11Display))
        wayOut = "without a screen, run it in a virtual display: xvfb-run -a " + programName;
    else if (any(RefusalKind::NoWaylandCompositor))
        wayOut = "run it in a Wayland session, or on X11 in a virtual display: "
                 "QT_QPA_PLATFORM=xcb xvfb-run -a "
            + programName;
    else if (pluginKeys.empty())
        wayOut = "Qt finds no platform plugin at all: see QT_PLUGIN_PATH and Qt's installation";
    else
        wayOut = "set QT_QPA_PLATFORM to one that Qt has ("
            + Joined({ pluginKeys.begin(), pluginKeys.end() }, ", ") + ") or unset it";
    // With nothing set and a program "app": "cannot open the window: no display is set (DISPLAY
    // and WAYLAND_DISPLAY are empty); without a screen, run it in a virtual display: xvfb-run -a
    // app".
    return "cannot open the window: " + Joined(causes, "; ") + "; " + wayOut;
}

} // namespace framework::qt
