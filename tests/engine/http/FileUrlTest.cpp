#include "engine/http/CurlHttpClient.h"
#include "tests/engine/http/PumpUntil.h"
#include "tests/support/TempDataFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace engine {
namespace {

using test::Fetch;
using test::PumpUntil;
using ::testing::HasSubstr;

struct FileAddresses : ::testing::Test {
    test::TempDataFolder temp;
    const std::string folder = temp.Path().string();
    // Bytes a text reader would trip over: a NUL and a lone CR.
    const std::string picture = std::string("\x89PNG\r\0\x1a", 7) + std::string(100, 'p');

    FileAddresses() {
        std::ofstream(temp.Path() / "Prev_1.jpg", std::ios::binary) << picture;
        std::filesystem::create_directories(temp.Path() / "sub");
    }

    std::string Url(const std::string& name) const { return "file://" + folder + "/" + name; }
};

TEST_F(FileAddresses, ReadTheWholeFileAsASuccessWithoutStatus) {
    CurlHttpClient client;
    HttpOperation op = client.Send(HttpRequest::Get(Url("Prev_1.jpg")));
    EXPECT_FALSE(op.IsDone()) << "answers come from a pump, also for files";
    ASSERT_TRUE(PumpUntil(client, [&] { return op.IsDone(); }));

    for (const char* scheme : {"file://", "FILE://"}) {
        const HttpResponse response = Fetch(client, HttpRequest::Get(scheme + folder + "/Prev_1.jpg"));
        EXPECT_TRUE(response.IsSuccess()) << response.error;
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.text(), picture);
    }
}

struct RefusedCase {
    std::string name;
    std::string url;
    const char* error;
};

TEST_F(FileAddresses, FailAsNetworkErrorsWhenNothingSafeCanBeRead) {
    ASSERT_EQ(::mkfifo((temp.Path() / "pipe").c_str(), 0600), 0);
    const RefusedCase cases[] = {
        {"missing", "file://" + folder + "/Prev_2.jpg", "No such file"},
        {"folder", "file://" + folder + "/sub", "not a regular file"},
        // Opening a pipe that nobody writes to would block the frame.
        {"pipe", "file://" + folder + "/pipe", "not a regular file"},
        {"relative", "file://Prev_1.jpg", "absolute path"},
        {"host name", "file://localhost" + folder + "/Prev_1.jpg", "absolute path"},
        {"parent folder", "file://" + folder + "/sub/../Prev_1.jpg", "\"..\""},
        {"NUL", "file://" + folder + std::string("/Prev_1.jpg\0.txt", 15), "NUL"},
    };
    CurlHttpClient client;
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResponse response = Fetch(client, HttpRequest::Get(c.url));
        EXPECT_TRUE(response.IsNetworkError());
        EXPECT_THAT(response.error, HasSubstr(c.error));
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(FileAddresses, AreOnlyReadNeverPosted) {
    CurlHttpClient client;
    const HttpResponse response = Fetch(client, HttpRequest::Post(Url("Prev_1.jpg"), "x"));
    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_THAT(response.error, HasSubstr("only read"));
}

TEST_F(FileAddresses, KeepToTheReplySizeLimit) {
    CurlHttpClient client(CurlHttpClient::Options{.maxReplyBytes = picture.size() - 1});
    const HttpResponse tooBig = Fetch(client, HttpRequest::Get(Url("Prev_1.jpg")));
    EXPECT_TRUE(tooBig.IsNetworkError());
    EXPECT_THAT(tooBig.error, HasSubstr("larger than"));

    CurlHttpClient exact(CurlHttpClient::Options{.maxReplyBytes = picture.size()});
    EXPECT_TRUE(Fetch(exact, HttpRequest::Get(Url("Prev_1.jpg"))).IsSuccess());
}

} // namespace
} // namespace engine
