#include "engine/http/HttpTexture.h"

#include "engine/base/Log.h"
#include "engine/http/CurlHttpClient.h"
#include "tests/engine/http/LoopbackServer.h"
#include "tests/engine/http/PumpUntil.h"
#include "tests/support/TempDataFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::LoopbackServer;
using test::ReceivedRequest;
using test::ServerReply;

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A w x h picture in one colour, encoded as the extension says.
std::string Picture(int w, int h, const std::string& extension) {
    Texture2D texture(w, h);
    texture.Fill(Color32{200, 40, 90, 255});
    return AsText(extension == ".png" ? texture.EncodeToPNG() : texture.EncodeToJPG(100));
}

struct Pictures : ::testing::Test {
    CurlHttpClient client;
    LoopbackServer server{[](const ReceivedRequest& r) {
        if (r.target == "/wide.png") return ServerReply{.body = Picture(7, 5, ".png")};
        if (r.target == "/tall.jpg") return ServerReply{.body = Picture(3, 9, ".jpg")};
        if (r.target == "/missing.png") return ServerReply{.status = 404, .body = Picture(2, 2, ".png")};
        return ServerReply{.body = "<html>not a picture</html>"};
    }};

    HttpResponse Fetch(const std::string& url) { return test::Fetch(client, HttpRequest::Get(url)); }
};

TEST_F(Pictures, DownloadedAsPngOrJpegBecomeTexturesOfTheirSize) {
    struct Case {
        const char* path;
        int width, height;
    };
    for (const Case& c : {Case{"/wide.png", 7, 5}, Case{"/tall.jpg", 3, 9}}) {
        SCOPED_TRACE(c.path);
        const std::shared_ptr<Texture2D> texture = TextureFromResponse(Fetch(server.Url(c.path)));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        const Color32 pixel = texture->GetPixel32(1, 1);
        EXPECT_NEAR(pixel.r, 200, 4);
        EXPECT_NEAR(pixel.g, 40, 4);
        EXPECT_NEAR(pixel.b, 90, 4);
        EXPECT_EQ(texture->name(), server.Url(c.path));
    }
}

TEST_F(Pictures, ReadFromTheDataFolderBecomeTextures) {
    test::TempDataFolder temp;
    std::ofstream(temp.Path() / "Prev_3.jpg", std::ios::binary) << Picture(6, 4, ".jpg");

    const auto texture = TextureFromResponse(Fetch("file://" + temp.Path().string() + "/Prev_3.jpg"));

    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 6);
    EXPECT_EQ(texture->height(), 4);
}

TEST_F(Pictures, NoTextureComesFromAFailedRequest) {
    // The body is a valid picture, but it came with an error status.
    EXPECT_EQ(TextureFromResponse(Fetch(server.Url("/missing.png"))), nullptr);
    EXPECT_EQ(TextureFromResponse(HttpResponse::NetworkFailure("http://x/", "timed out")), nullptr);
}

TEST_F(Pictures, BytesThatAreNoPictureGiveNoTextureAndOneLogLine) {
    const HttpResponse page = Fetch(server.Url("/page.html"));
    ASSERT_TRUE(page.IsSuccess());
    LogCapture capture;

    EXPECT_EQ(TextureFromResponse(page), nullptr);

    EXPECT_EQ(capture.Count(server.Url("/page.html")), 1);
}

} // namespace
} // namespace engine
