// Platform plugins are found where Qt looks for them, by their metadata alone. The declaring
// plugins the build makes sit beside this executable and in a folder named by the environment.
#include "framework/qt/platform_plugins.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace framework::qt {
namespace {

constexpr const char* kElsewhere = LOMVERA_PLUGINS_ELSEWHERE;

struct VariableRow {
    const char* name;
    // Nothing: neither variable is set.
    const char* variable;
    std::string value;
    bool findsElsewhere;
};

void PrintTo(const VariableRow& row, std::ostream* out) {
    *out << row.name;
}

const VariableRow kVariableRows[] = {
    { "NeitherVariable", nullptr, "", false },
    { "QtPluginPath", "QT_PLUGIN_PATH", kElsewhere, true },
    { "QtPluginPathAmongOthers", "QT_PLUGIN_PATH", std::string("/nonexistent:") + kElsewhere,
        true },
    { "PlatformPluginPath", "QT_QPA_PLATFORM_PLUGIN_PATH", std::string(kElsewhere) + "/platforms",
        true },
};

// Qt reads the library paths once per process; ctest runs every test in a process of its own.
class PlatformPluginKeysTest : public ::testing::TestWithParam<VariableRow> {
protected:
    void SetUp() override {
        unsetenv("QT_PLUGIN_PATH");
        unsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
        if (GetParam().variable)
            setenv(GetParam().variable, GetParam().value.c_str(), 1);
    }
};

TEST_P(PlatformPluginKeysTest, FindsThePluginsInTheFoldersNamed) {
    const std::set<std::string> keys = PlatformPluginKeys();
    EXPECT_EQ(keys.contains("lomvera-elsewhere"), GetParam().findsElsewhere);
}

TEST_P(PlatformPluginKeysTest, FindsThePluginBesideTheExecutableInLowerCase) {
    EXPECT_TRUE(PlatformPluginKeys().contains("lomvera-beside"));
}

TEST_P(PlatformPluginKeysTest, FindsQtsOwn) {
    // The tests of the realisation run on it, so every Qt that runs them has it.
    EXPECT_TRUE(PlatformPluginKeys().contains("offscreen"));
}

TEST_P(PlatformPluginKeysTest, PassesOverPluginsOfOtherInterfaces) {
    EXPECT_FALSE(PlatformPluginKeys().contains("lomvera-image-format"));
}

TEST_P(PlatformPluginKeysTest, HasPluginAgreesWithTheWholeScan) {
    const std::set<std::string> keys = PlatformPluginKeys();
    // Found by its file's name, by the scan, in another folder, by a file named after another key,
    // of another interface, and not at all.
    for (const char* key :
        { "lomvera-named", "lomvera-beside", "lomvera-elsewhere", "lomvera-other",
            "lomvera-misnamed", "lomvera-image-format", "offscreen", "bogus", "../platforms/x" }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(HasPlatformPlugin(key), keys.contains(key));
    }
    EXPECT_TRUE(HasPlatformPlugin("lomvera-named"));
    EXPECT_TRUE(HasPlatformPlugin("lomvera-other"));
    EXPECT_FALSE(HasPlatformPlugin("lomvera-misnamed"));
}

INSTANTIATE_TEST_SUITE_P(Variables, PlatformPluginKeysTest, ::testing::ValuesIn(kVariableRows),
    [](const ::testing::TestParamInfo<VariableRow>& info) { return info.param.name; });

} // namespace
} // namespace framework::qt
