/*
 * Replaces the screen with plain records that a test can read back. Requests to open addresses and
 * to show or close windows are noted in members, and the accessors expose them. Pictures go the
 * other way: a test registers a name and size first, and LoadPicture then finds them.
 */
#pragma once

#include "framework/desktop/platform.h"
#include "framework/runtime/event_loop.h"

#include <map>
#include <string>
#include <vector>

namespace framework {

// The realisation for tests: no widgets, a headless event loop, opened addresses recorded, and
// picture resources that a test provides. Linked in place of Qt's.
class HeadlessPlatform : public Platform {
public:
    void Initialise(const PlatformSettings& settings) override;
    // The narrower return type gives a test the headless loop without a cast.
    HeadlessEventLoop& Loop() override { return m_loop; }
    void ShowWindow(Window& window) override;
    void CloseWindow(Window& window) override;
    void OpenUrl(const std::string& url) override { m_openedUrls.push_back(url); }
    Ref<Picture> LoadPicture(const std::string& name) override;

    bool IsInitialised() const { return m_initialised; }
    const PlatformSettings& Settings() const { return m_settings; }
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    // The pointers do not own their windows, so an entry may be followed only while its window
    // lives. CloseWindow takes it out.
    const std::vector<const Window*>& ShownWindows() const { return m_shownWindows; }
    std::size_t ClosedWindowCount() const { return m_closedWindows; }

    void AddPictureResource(const std::string& name, std::int64_t width, std::int64_t height);
    std::size_t PictureLoadCount(const std::string& name) const;

private:
    bool m_initialised = false;
    PlatformSettings m_settings;
    HeadlessEventLoop m_loop;
    std::vector<std::string> m_openedUrls;
    std::vector<const Window*> m_shownWindows;
    std::size_t m_closedWindows = 0;
    // Width, then height, by resource name.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> m_pictures;
    // Also holds names for which no picture was registered.
    std::map<std::string, std::size_t> m_loadCounts;
};

// The same object as DefaultPlatform returns, so a test can prepare here what the code under test
// will meet there.
HeadlessPlatform& TheHeadlessPlatform();

} // namespace framework
