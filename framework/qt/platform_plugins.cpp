/*
 * Finds out which platform plugins Qt has by reading the metadata of plugin files and of plugins
 * linked in, without creating a QApplication. PlatformFolders gathers the folders to search, and
 * AddKeys takes the keys out of one plugin's metadata. HasPlatformPlugin tries the likely file
 * first and scans everything only if that fails; PlatformPluginKeys always scans everything.
 * Nothing is cached, so each call looks at the disk again.
 */
#include "framework/qt/platform_plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QStaticPlugin>
#include <QStringList>

namespace framework::qt {

namespace {

// The interface a platform plugin's factory declares; Qt passes over any plugin of another.
constexpr QLatin1StringView kPlatformInterface(
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3");

void AddKeys(const QJsonObject& metaData, std::set<std::string>& keys) {
    // A file that is no Qt plugin has empty metadata, so its IID reads as an empty string and it
    // adds no keys.
    if (metaData.value(QLatin1StringView("IID")).toString() != kPlatformInterface)
        return;
    const QJsonArray pluginKeys = metaData.value(QLatin1StringView("MetaData"))
                                      .toObject()
                                      .value(QLatin1StringView("Keys"))
                                      .toArray();
    // Keys are stored in lower case, so callers must ask with a lower-case key.
    for (const QJsonValue& key : pluginKeys)
        keys.insert(key.toString().toLower().toStdString());
}

QStringList PlatformFolders() {
    QStringList folders;
    // Before the QApplication exists the list lacks the executable's own folder.
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QLatin1StringView("/platforms");
    const QString pluginPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!pluginPath.isEmpty())
        folders << pluginPath;
    // The link leads to the running executable, whose folder is then used. If it cannot be read,
    // the target is empty and the folder is left out.
    const QFileInfo executable(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    if (!executable.filePath().isEmpty())
        folders << executable.absolutePath() + QLatin1StringView("/platforms");
    folders.removeDuplicates();
    return folders;
}

// The keys of the platform plugin in file, if it is one.
std::set<std::string> KeysOf(const QString& file) {
    std::set<std::string> keys;
    // Reading the metadata does not load the plugin, so none of its code runs.
    AddKeys(QPluginLoader(file).metaData(), keys);
    return keys;
}

// The keys of every platform plugin in folders, and of those linked in.
std::set<std::string> KeysIn(const QStringList& folders) {
    std::set<std::string> keys;
    for (const QString& folder : folders) {
        const QDir directory(folder);
        // A folder that does not exist lists no files, so it needs no check of its own.
        for (const QString& name : directory.entryList(QDir::Files)) {
            // Judges by the file name alone; whether the file really is a platform plugin is
            // settled by its metadata.
            if (QLibrary::isLibrary(name))
                keys.merge(KeysOf(directory.filePath(name)));
        }
    }
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        AddKeys(plugin.metaData(), keys);
    return keys;
}

} // namespace

bool HasPlatformPlugin(const std::string& key) {
    const QStringList folders = PlatformFolders();
    // A key with a slash would make the file name below point into another folder, so it goes
    // straight to the full scan, which compares declared keys only.
    if (key.find('/') == std::string::npos) {
        const QString fileName
            = QLatin1StringView("libq") + QString::fromStdString(key) + QLatin1StringView(".so");
        for (const QString& folder : folders) {
            const QString file = folder + QLatin1Char('/') + fileName;
            // For "xcb" the file is libqxcb.so. Its name is only a hint: the plugin must also
            // declare the key.
            if (QFileInfo::exists(file) && KeysOf(file).contains(key))
                return true;
        }
    }
    // Still needed after a miss, since a plugin can declare keys its file name does not show, and
    // one linked in has no file here.
    return KeysIn(folders).contains(key);
}

std::set<std::string> PlatformPluginKeys() {
    return KeysIn(PlatformFolders());
}

} // namespace framework::qt
