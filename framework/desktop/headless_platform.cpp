/*
 * Records what the desktop layer asks for and answers picture requests from a table filled
 * beforehand. Both platform functions at the end hand out one shared object, so its records build
 * up across all its users in the process.
 */
#include "framework/desktop/headless_platform.h"

#include "framework/runtime/create.h"

#include <algorithm>

namespace framework {

void HeadlessPlatform::Initialise(const PlatformSettings& settings) {
    m_settings = settings;
    m_initialised = true;
}

void HeadlessPlatform::ShowWindow(Window& window) {
    m_shownWindows.push_back(&window);
}

// The count rises even for a window that was never shown, while the erase removes every entry for
// this window.
void HeadlessPlatform::CloseWindow(Window& window) {
    ++m_closedWindows;
    std::erase(m_shownWindows, &window);
}

Ref<Picture> HeadlessPlatform::LoadPicture(const std::string& name) {
    // Counted before the lookup, so a request for an unknown name counts as well.
    ++m_loadCounts[name];
    auto found = m_pictures.find(name);
    if (found == m_pictures.end())
        return nullptr;
    // Each call makes a new picture with the registered size and no pixel data, so its Data() is
    // null.
    return New<Picture>(found->second.first, found->second.second, nullptr);
}

void HeadlessPlatform::AddPictureResource(
    const std::string& name, std::int64_t width, std::int64_t height) {
    m_pictures[name] = { width, height };
}

std::size_t HeadlessPlatform::PictureLoadCount(const std::string& name) const {
    auto found = m_loadCounts.find(name);
    return found == m_loadCounts.end() ? 0 : found->second;
}

HeadlessPlatform& TheHeadlessPlatform() {
    // Built on the first call, so it is ready however early that call comes.
    static HeadlessPlatform platform;
    return platform;
}

Platform& DefaultPlatform() {
    return TheHeadlessPlatform();
}

} // namespace framework
