/*
 * Feeds command lines to ParseBackendOptions and settings to LoadCipherSettings, and checks what
 * they accept and how they read it. The command line tests go through one helper, which yields no
 * options for a refused line and can hand back the reason.
 */
#include "server/BackendOptions.h"

#include <gtest/gtest.h>

namespace plimmo::server {
namespace {

// Hides the error output that most callers have no use for; a caller that passes reason gets the
// text, whether the parse succeeded or not.
std::optional<BackendOptions> Parse(std::vector<std::string> args, std::string* reason = nullptr) {
    std::string error;
    std::optional<BackendOptions> options = ParseBackendOptions(args, error);
    if (reason) *reason = error;
    return options;
}

TEST(BackendOptions, ReadsTheAddressFolderAndLimits) {
    auto options = Parse({"--listen", "127.0.0.1:0", "--data", "/tmp/d", "--threads", "3", "--max-body",
                          "2048", "--daily-coins", "5", "--set", "backendEncrypted=false"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->host, "127.0.0.1");
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->threads, 3);
    EXPECT_EQ(options->maxBodyBytes, 2048u);
    EXPECT_EQ(options->values.dailyCoins, 5);
    ASSERT_EQ(options->settings.size(), 1u);
    EXPECT_EQ(options->settings[0].first, "backendEncrypted");
    // An IPv6 address needs its brackets to set its own colons apart from the one before the port;
    // the stored host has none, so "[::1]:8080" becomes "::1" and 8080.
    auto v6 = Parse({"--listen", "[::1]:8080", "--data", "d"});
    ASSERT_TRUE(v6);
    EXPECT_EQ(v6->host, "::1");
    EXPECT_EQ(v6->port, 8080);
    auto shared = Parse({"--database", "postgresql://plimmo@127.0.0.1/plimmo"});
    ASSERT_TRUE(shared) << "a database stands in for the data folder";
    EXPECT_EQ(shared->database, "postgresql://plimmo@127.0.0.1/plimmo");
}

TEST(BackendOptions, PlainHttpStaysOnLoopback) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
    };
    const Case cases[] = {
        {{"--listen", "127.0.0.1:1", "--data", "d"}, true},
        {{"--listen", "localhost:1", "--data", "d"}, true},
        {{"--listen", "[::1]:1", "--data", "d"}, true},
        {{"--listen", "0.0.0.0:1", "--data", "d"}, false},
        {{"--listen", "192.0.2.7:1", "--data", "d"}, false},
        {{"--listen", "0.0.0.0:1", "--data", "d", "--cert", "c.pem", "--key", "k.pem"}, true},
        {{"--listen", "0.0.0.0:1", "--data", "d", "--cert", "c.pem"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.args).has_value(), c.accepted) << c.args[1];
}

TEST(BackendOptions, RefusesWhatItCannotRead) {
    // Each row breaks one thing: an empty database address does not count as a store, 70000
    // exceeds the highest port 65535, zero threads and an unknown option are refused, and the last
    // option has no value.
    const std::vector<std::vector<std::string>> cases = {
        {"--listen", "127.0.0.1:1"}, // neither --data nor --database
        {"--listen", "127.0.0.1:1", "--database", ""},
        {"--data", "d", "--listen", "127.0.0.1:70000"}, // port out of range
        {"--data", "d", "--listen", "127.0.0.1"},       // no port
        {"--data", "d", "--threads", "0"},
        {"--data", "d", "--verbose", "yes"},
        {"--data"},
    };
    for (const auto& args : cases) {
        std::string reason;
        EXPECT_FALSE(Parse(args, &reason)) << args.back();
        EXPECT_FALSE(reason.empty());
    }
}

TEST(BackendOptions, TheHeaderKeyIsTheAppsSetting) {
    // A made-up environment with a home folder that should not exist keeps the machine's own
    // settings out of the result.
    engine::Environment env = engine::Environment::FromMap({{"HOME", "/nonexistent"}});
    CipherSettings shipped = LoadCipherSettings(env, {});
    EXPECT_EQ(shipped.headerKey.size(), 16u);
    EXPECT_TRUE(shipped.encrypted);
    CipherSettings overridden =
        LoadCipherSettings(env, {{"backendHeaderKey", "aaaaaaaaaaaaaaaa"}, {"backendEncrypted", "false"}});
    EXPECT_EQ(overridden.headerKey, "aaaaaaaaaaaaaaaa");
    EXPECT_FALSE(overridden.encrypted);
}

} // namespace
} // namespace plimmo::server
