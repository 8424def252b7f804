/*
 * Starts a program as a child process, follows the X events until the server reports the first
 * damage to the window that the program mapped, and takes a figure at that moment. Measure and
 * CountInstructions both run through RunToFirstFrame and differ in the handler they pass: one
 * stops the child and reads its time and peak memory, the other ends valgrind and reads its
 * profile. Prepare has to succeed before either, since it learns the event number by which damage
 * is recognised. Event waiting, damage objects and window grabs all share the watch's one
 * connection.
 */
#include "bench/startup/startup_probe.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <vector>

namespace lomvera::bench {

namespace {

// Pixels run row by row from the top left. A failed grab leaves the picture at 0x0 with no pixels,
// which CheckFrame tests for.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB
};

// What the server holds in window now, at depth 24 with 32 bits a pixel.
Picture GrabWindow(xcb_connection_t* connection, xcb_window_t window) {
    Picture picture;
    auto geometry
        = Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return picture;
    auto image = Own(xcb_get_image_reply(connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width,
            geometry->height, ~0u),
        nullptr));
    // Widened before the multiplication, as two 16-bit sides can overflow an int. A 100x50 window
    // must come back as exactly 20000 bytes, or the copy below would read the wrong amount.
    const std::size_t count = std::size_t(geometry->width) * geometry->height;
    if (!image || image->depth != 24
        || std::size_t(xcb_get_image_data_length(image.get())) != count * 4)
        return picture;
    picture.width = geometry->width;
    picture.height = geometry->height;
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    picture.pixels.assign(data, data + count);
    // At depth 24 the top byte is padding with no defined value; left in, it could make equal
    // colours compare as different.
    for (std::uint32_t& pixel : picture.pixels)
        pixel &= 0xffffff;
    return picture;
}

// Binary PPM takes three bytes a pixel, red first: 0x00336699 is written as 33 66 99.
void WritePpm(const Picture& picture, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    for (std::uint32_t pixel : picture.pixels) {
        const char rgb[3] = { char(pixel >> 16), char(pixel >> 8), char(pixel) };
        file.write(rgb, 3);
    }
}

} // namespace

std::optional<double> ReadProfileTotal(const std::string& path) {
    std::ifstream profile(path);
    std::string line;
    while (std::getline(profile, line)) {
        // rfind from position 0 matches only at the start of the line. strtod then skips blanks
        // and stops after the first number, so "summary: 5000 70" gives 5000.
        if (line.rfind("summary:", 0) == 0)
            return std::strtod(line.c_str() + 8, nullptr);
    }
    return std::nullopt;
}

// The kernel drops the Vm lines once a process has exited, so this has to be read while the child
// is stopped, not after its kill. "VmHWM:   51234 kB" gives 51234.
long PeakResidentKiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

StartupProbe::StartupProbe(TopLevelWatch& watch)
    : m_watch(watch)
    , m_connection(watch.Connection()) { }

bool StartupProbe::Prepare(std::string& error) {
    // This reply belongs to the connection's cache and must not be freed, hence no Own around it.
    const xcb_query_extension_reply_t* extension
        = xcb_get_extension_data(m_connection, &xcb_damage_id);
    // The server refuses a client's other DAMAGE requests until the client has negotiated a
    // version.
    auto version = Own(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
    if (!extension || !extension->present || !version) {
        error = "the X server has no DAMAGE extension";
        return false;
    }
    // The server assigns an extension's event numbers at run time, so the number can't be a
    // constant.
    m_damageNotify = extension->first_event + XCB_DAMAGE_NOTIFY;
    return true;
}

bool StartupProbe::RunToFirstFrame(const std::vector<std::string>& command, double timeoutSeconds,
    const FrameHandler& atFirstFrame, std::string& error) {
    // Events left from the previous run would otherwise be taken for this program's.
    m_watch.DropQueuedEvents();
    // Damage is watched from each top-level window's creation on: created at its map, it could
    // come after the first frame.
    std::map<xcb_window_t, xcb_damage_damage_t> damages;
    auto watchDamage = [&](xcb_window_t window) {
        const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
        // NON_EMPTY reports only when the damage goes from empty to non-empty. Nothing here
        // subtracts from it, so a window reports its first drawing and then stays quiet.
        xcb_damage_create(m_connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // Left in xcb's buffer, the request could reach the server after the program has drawn.
        xcb_flush(m_connection);
        damages.emplace(window, damage);
    };
    auto forgetDamage = [&] {
        // Those of windows already gone answer with errors, which the next run drops.
        for (const auto& [window, damage] : damages)
            xcb_damage_destroy(m_connection, damage);
        xcb_flush(m_connection);
    };

    ChildProcess child;
    const auto start = Clock::now();
    if (!child.Start(command, { .platform = "xcb", .quiet = true }, error))
        return false;
    // One deadline for the whole run, counted from the start; events that arrive do not extend it.
    const auto deadline = After(start, timeoutSeconds);
    xcb_window_t window = XCB_WINDOW_NONE;
    while (auto event = m_watch.NextEvent(deadline, child, error)) {
        // The top bit only marks an event sent by another client.
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(*event);
            if (created.parent == m_watch.Root() && !created.override_redirect)
                watchDamage(created.window);
            continue;
        }
        // The first window matched to the child is kept for the rest of the run; damage to its
        // other windows is passed over below.
        if (!window) {
            if (auto mapped = m_watch.MappedWindowOf(*event, child.Pid())) {
                window = *mapped;
                // Covers a window that got no damage object at its creation, without making a
                // second one for those that did.
                if (!damages.count(window))
                    watchDamage(window);
            }
            continue;
        }
        if (type != m_damageNotify
            || reinterpret_cast<const xcb_damage_notify_event_t&>(*event).drawable != window)
            continue;
        // The clock is read before the handler runs, so stopping the child or grabbing its window
        // adds nothing to the time.
        const FirstFrame frame { Clock::now() - start, window,
            reinterpret_cast<const xcb_damage_notify_event_t&>(*event).area };
        const bool handled = atFirstFrame(child, frame, error);
        child.Kill();
        forgetDamage();
        return handled;
    }
    forgetDamage();
    // The prefix tells how far the program got; the reason after it comes from NextEvent.
    error = std::string(window ? "drew no frame into its window: " : "mapped no window: ") + error;
    return false;
}

std::optional<StartupSample> StartupProbe::Measure(
    const std::string& command, double timeoutSeconds, std::string& error) {
    StartupSample sample {};
    const bool measured = RunToFirstFrame(
        { command }, timeoutSeconds,
        [&](ChildProcess& child, const FirstFrame& frame, std::string& why) {
            // Stopped first, so that what it uses after its first frame does not count.
            if (!child.Stop()) {
                why = "could not stop it at its first frame";
                return false;
            }
            if (!m_checkDirectory.empty())
                CheckFrame(child, frame.window, frame.damaged);
            sample.seconds = std::chrono::duration<double>(frame.after).count();
            sample.peakResidentKiB = PeakResidentKiB(child.Pid());
            if (sample.peakResidentKiB < 0) {
                why = "no VmHWM for the stopped process";
                return false;
            }
            return true;
        },
        error);
    return measured ? std::optional(sample) : std::nullopt;
}

std::optional<double> StartupProbe::CountInstructions(
    const std::string& command, double timeoutSeconds, std::string& error) {
    const std::string profile = m_scratchDirectory + "/callgrind.out";
    // A profile left from an earlier run could otherwise be read as this one's if valgrind wrote
    // none.
    std::remove(profile.c_str());
    std::optional<double> instructions;
    // The result can be ignored: instructions stays empty unless the handler ran and found a
    // total. Valgrind runs the program inside its own process, so the window still matches the
    // child's pid.
    RunToFirstFrame(
        { "valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile, command },
        timeoutSeconds,
        [&](ChildProcess& child, const FirstFrame&, std::string& why) {
            // Valgrind ends a program killed by SIGTERM as the signal asks, and writes its
            // profile on the way out.
            child.Terminate();
            // The full timeout starts anew here, so with 300 s a call can take up to about 600 s.
            if (!child.WaitForExit(timeoutSeconds)) {
                why = "valgrind did not end after SIGTERM";
                return false;
            }
            instructions = ReadProfileTotal(profile);
            if (!instructions)
                why = "valgrind wrote no callgrind profile with a summary";
            return instructions.has_value();
        },
        error);
    // Done on failure too, since the harness removes its scratch folder with rmdir, which needs it
    // empty.
    std::remove(profile.c_str());
    return instructions;
}

// Expects the child stopped at its first frame. It lets the child run for a second between the two
// grabs, then stops it again for the caller.
void StartupProbe::CheckFrame(
    ChildProcess& child, xcb_window_t window, const xcb_rectangle_t& damaged) {
    const Picture first = GrabWindow(m_connection, window);
    child.Continue();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Picture settled = GrabWindow(m_connection, window);
    child.Stop();
    const int check = ++m_checks;
    // Equal counts keep the loop below within both pictures; a window resized in that second is
    // usually reported here instead of compared.
    if (first.pixels.empty() || settled.pixels.size() != first.pixels.size()) {
        std::printf("frame check %d: could not read the window\n", check);
        return;
    }
    std::size_t differing = 0;
    for (std::size_t i = 0; i < first.pixels.size(); ++i)
        differing += first.pixels[i] != settled.pixels[i];
    // A count of 1 means that the first frame was a single plain fill.
    const std::set<std::uint32_t> colours(first.pixels.begin(), first.pixels.end());
    std::printf("frame check %d: damage %dx%d at %d,%d; at the first frame the %dx%d window holds "
                "%zu colours, and %zu of its pixels differ from what it holds a second later\n",
        check, damaged.width, damaged.height, damaged.x, damaged.y, first.width, first.height,
        colours.size(), differing);
    const std::string stem = m_checkDirectory + "/frame-" + std::to_string(check);
    WritePpm(first, stem + "-first.ppm");
    WritePpm(settled, stem + "-settled.ppm");
}

} // namespace lomvera::bench
