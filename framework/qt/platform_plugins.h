#pragma once

#include <set>
#include <string>

namespace framework::qt {

// The keys, in lower case, of every platform plugin Qt would find, looking where it looks: each
// library path's "platforms" folder (QT_PLUGIN_PATH and Qt's own), QT_QPA_PLATFORM_PLUGIN_PATH,
// the "platforms" folder beside the executable, and the plugins linked in. Only each file's
// metadata is read: no plugin is loaded. Callable before the QApplication exists.
std::set<std::string> PlatformPluginKeys();

// Whether PlatformPluginKeys would hold key (lower case). The file that Qt's own plugin for a key
// has (libq<key>.so, as libqxcb.so) is read first, in each folder; only where none holds the key
// is every plugin read, which costs a millisecond of start-up.
bool HasPlatformPlugin(const std::string& key);

} // namespace framework::qt
