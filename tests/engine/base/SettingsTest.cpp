/*
 * Checks how settings are layered from a defaults file, a user file, environment variables and
 * explicit assignments, and how bad input is reported. The fixture gives each test its own two
 * paths in a temporary folder, and its Load passes them with an environment map and a list of
 * overrides to one Settings object, which a test may load again after rewriting a file. Where the
 * log matters, a LogCapture counts the lines. The last tests need no fixture and cover name
 * conversion, assignment parsing, the user path and the shipped defaults.
 */
#include "engine/base/Settings.h"

#include "engine/base/Log.h"
#include "tests/support/TempDataFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    // Writes only the defaults, so a plain Load() also shows that a missing user file is accepted.
    // The JSON type of each value matters, as later tests expect text to be read by it.
    void SetUp() override {
        Write(defaults, R"({"backendBaseUrl": "https://default", "backendHeaderKey": "", "ntpTimeoutMs": 3000,
                            "volume": 0.5, "analyticsEnabled": true})");
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next Load, and opening it replaces the earlier content.
    void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    bool Load(const std::map<std::string, std::string, std::less<>>& env = {},
              const std::vector<Settings::Assignment>& overrides = {}) {
        return settings.Load(defaults, user, Environment::FromMap(env), overrides);
    }

    // Must stay declared before the two paths: members are initialised in declaration order, and
    // both paths are built from temp.Path().
    test::TempDataFolder temp;
    fs::path defaults = temp.Path() / "defaults.json";
    fs::path user = temp.Path() / "user.json";
    Settings settings;
};

TEST_F(SettingsTest, EachLayerOverridesTheOneBefore) {
    ASSERT_TRUE(Load());
    EXPECT_EQ(settings.GetString("backendBaseUrl"), "https://default");

    Write(user, R"({"backendBaseUrl": "https://user", "ntpTimeoutMs": 1000})");
    ASSERT_TRUE(Load());
    EXPECT_EQ(settings.GetString("backendBaseUrl"), "https://user");
    EXPECT_EQ(settings.GetInt("ntpTimeoutMs"), 1000);

    ASSERT_TRUE(Load({{"PLIMMO_BACKEND_BASE_URL", "https://env"}}));
    EXPECT_EQ(settings.GetString("backendBaseUrl"), "https://env");
    // A layer replaces only the names it holds, so the user file's 1000 still shows beneath the
    // environment.
    EXPECT_EQ(settings.GetInt("ntpTimeoutMs"), 1000);

    // Two assignments to one name: the later one wins, over the first as well as over the
    // environment.
    ASSERT_TRUE(Load({{"PLIMMO_BACKEND_BASE_URL", "https://env"}},
                     {{"backendBaseUrl", "https://first"}, {"backendBaseUrl", "https://flag"}}));
    EXPECT_EQ(settings.GetString("backendBaseUrl"), "https://flag");
    EXPECT_EQ(settings.GetInt("ntpTimeoutMs"), 1000);
    EXPECT_EQ(settings.GetFloat("volume"), 0.5f);
}

TEST_F(SettingsTest, TextOverridesAreReadAsTheTypeOfTheDefault) {
    LogCapture log;
    ASSERT_TRUE(Load({{"PLIMMO_NTP_TIMEOUT_MS", "250"}, {"PLIMMO_ANALYTICS_ENABLED", "false"}},
                     {{"volume", "0.25"}}));
    EXPECT_EQ(settings.GetInt("ntpTimeoutMs"), 250);
    // The fallback is true, so false can only come from the stored value.
    EXPECT_FALSE(settings.GetBool("analyticsEnabled", true));
    EXPECT_EQ(settings.GetFloat("volume"), 0.25f);
    EXPECT_TRUE(log.Lines().empty());

    // Each text is unfit for the type of its default: 12.5 is no integer, and inf is refused
    // although a float could hold it.
    const std::pair<const char*, const char*> unreadable[] = {
        {"ntpTimeoutMs", "soon"},      {"ntpTimeoutMs", "12.5"}, {"ntpTimeoutMs", ""},
        {"analyticsEnabled", "maybe"}, {"volume", "loud"},       {"volume", "inf"},
    };
    for (const auto& [name, text] : unreadable)
        EXPECT_FALSE(settings.Set(name, text)) << name << "=" << text;
    EXPECT_EQ(log.Lines().size(), std::size(unreadable));
    EXPECT_TRUE(log.Contains("ntpTimeoutMs from Set must be an integer, not \"soon\""));
    // The six refused calls leave the values from the load in place.
    EXPECT_EQ(settings.GetInt("ntpTimeoutMs"), 250);
    EXPECT_FALSE(settings.GetBool("analyticsEnabled", true));
    EXPECT_EQ(settings.GetFloat("volume"), 0.25f);
}

TEST_F(SettingsTest, GettersAnswerTheFallbackForMissingNamesAndOtherTypes) {
    ASSERT_TRUE(Load());
    EXPECT_EQ(settings.GetString("nope", "fb"), "fb");
    EXPECT_EQ(settings.GetString("ntpTimeoutMs", "fb"), "fb");
    EXPECT_EQ(settings.GetInt("backendBaseUrl", 7), 7);
    // volume holds 0.5, and GetInt gives the fallback instead of cutting it to 0. The other way
    // round, the integer 3000 does widen to a float.
    EXPECT_EQ(settings.GetInt("volume", 7), 7);
    EXPECT_EQ(settings.GetFloat("ntpTimeoutMs"), 3000.0f);
    EXPECT_TRUE(settings.GetBool("ntpTimeoutMs", true));
    // The names keep the order of the defaults file; sorted, analyticsEnabled would come first.
    EXPECT_EQ(settings.Names(), (std::vector<std::string>{"backendBaseUrl", "backendHeaderKey",
                                                          "ntpTimeoutMs", "volume", "analyticsEnabled"}));
}

TEST_F(SettingsTest, UnknownNamesAndBadFilesAreReportedAndSkipped) {
    // The first name ends in a capital i, not a small L, so it is unknown. The number 1 is not
    // taken for a boolean, while the whole number 2 is accepted for the fractional volume.
    Write(user, R"({"backendBaseUrI": "typo", "ntpTimeoutMs": "x", "analyticsEnabled": 1, "volume": 2})");
    LogCapture log;
    ASSERT_TRUE(Load({}, {{"ntpTimeout", "5"}}));
    EXPECT_EQ(log.Count("unknown setting \"backendBaseUrI\""), 1);
    EXPECT_EQ(log.Count("unknown setting \"ntpTimeout\" from --set"), 1);
    EXPECT_EQ(log.Count("ntpTimeoutMs from " + user.string() + " must be an integer"), 1);
    EXPECT_EQ(log.Count("analyticsEnabled from " + user.string() + " must be true or false"), 1);
    EXPECT_EQ(settings.GetInt("ntpTimeoutMs"), 3000);
    EXPECT_EQ(settings.GetFloat("volume"), 2.0f);

    log.Clear();
    Write(user, "{ not json");
    ASSERT_TRUE(Load());
    EXPECT_EQ(log.Count("is not a JSON object"), 1);
    EXPECT_EQ(settings.GetString("backendBaseUrl"), "https://default");

    log.Clear();
    // Without the defaults Load fails, and the values loaded a moment ago are gone too, so the
    // getter below gives its fallback.
    fs::remove(defaults);
    EXPECT_FALSE(Load());
    EXPECT_EQ(log.Count("cannot open"), 1);
    EXPECT_FALSE(settings.Has("backendBaseUrl"));
    EXPECT_EQ(settings.GetInt("ntpTimeoutMs", 42), 42);
}

TEST_F(SettingsTest, ValuesOfKeysAndPasswordsNeverReachTheLog) {
    // The defaults are all integers, so each of the four texts below is refused and logged, which
    // is where a value could slip into a message.
    Write(defaults, R"({"backendHeaderKey": 0, "profilePassword": 0, "serverKeyId": 0, "ntpTimeoutMs": 0})");
    LogCapture log;
    ASSERT_TRUE(Load(
        {{"PLIMMO_BACKEND_HEADER_KEY", "hunter2-env"}},
        {{"profilePassword", "hunter2-flag"}, {"serverKeyId", "hunter2-id"}, {"ntpTimeoutMs", "visible"}}));
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Count("hunter2"), 0);
    EXPECT_EQ(log.Count("backendHeaderKey"), 1);
    EXPECT_EQ(log.Count("profilePassword"), 1);
    EXPECT_TRUE(log.Contains("\"visible\""));
    EXPECT_TRUE(Settings::IsSecretName("APIKEY"));
    EXPECT_FALSE(Settings::IsSecretName("ntpServer"));
}

TEST(Settings, EnvironmentNamesSplitCamelCaseWithUnderscores) {
    // The cases fix where a word starts. Digits stay with the word before them, as in SHA256_KEY,
    // and the last capital of a run opens the next word, so baseURLPath splits into BASE, URL and
    // PATH.
    const std::pair<const char*, const char*> cases[] = {
        {"backendBaseUrl", "PLIMMO_BACKEND_BASE_URL"},
        {"ntpTimeoutMs", "PLIMMO_NTP_TIMEOUT_MS"},
        {"analyticsEnabled", "PLIMMO_ANALYTICS_ENABLED"},
        {"remoteConfigSource", "PLIMMO_REMOTE_CONFIG_SOURCE"},
        {"ntpServer", "PLIMMO_NTP_SERVER"},
        {"sha256Key", "PLIMMO_SHA256_KEY"},
        {"baseURLPath", "PLIMMO_BASE_URL_PATH"},
        {"x", "PLIMMO_X"},
    };
    for (const auto& [name, variable] : cases)
        EXPECT_EQ(Settings::EnvironmentName(name), variable);
}

TEST(Settings, AssignmentsSplitAtTheFirstEqualsSign) {
    EXPECT_EQ(Settings::ParseAssignment("a=b=c"), (Settings::Assignment{"a", "b=c"}));
    // An empty value is a valid assignment, but an empty name is not.
    EXPECT_EQ(Settings::ParseAssignment("a="), (Settings::Assignment{"a", ""}));
    EXPECT_FALSE(Settings::ParseAssignment("=b"));
    EXPECT_FALSE(Settings::ParseAssignment("ab"));
}

TEST(Settings, TheUserFileLivesInTheConfigFolder) {
    EXPECT_EQ(Settings::DefaultUserPath(Environment::FromMap({{"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}})),
              fs::path("/c/plimmo/settings.json"));
    EXPECT_EQ(Settings::DefaultUserPath(Environment::FromMap({{"HOME", "/h"}})),
              fs::path("/h/.config/plimmo/settings.json"));
}

TEST(Settings, TheShippedDefaultsHoldEverySetting) {
    Settings settings;
    LogCapture log;
    ASSERT_TRUE(settings.Load(fs::path(PLIMMO_SOURCE_DIR) / "resources/settings.json", {},
                              Environment::FromMap({}), {}));
    // The fallback is a text no setting is expected to hold, so getting it back means that the
    // name is missing or its value is not text. An empty text passes.
    for (const char* name : {"backendBaseUrl", "backendHeaderKey", "profilePassword", "countryLookupUrl",
                             "remoteConfigSource", "ntpServer"})
        EXPECT_TRUE(settings.GetString(name, "\x01") != "\x01") << name << " should be text";
    EXPECT_EQ(settings.GetString("ntpServer"), "pool.ntp.org");
    EXPECT_EQ(settings.GetInt("ntpTimeoutMs"), 3000);
    EXPECT_TRUE(settings.GetBool("analyticsEnabled"));
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
} // namespace engine
