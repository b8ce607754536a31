/*
 * Checks two image downloaders against a test server that is bound to a driver. Requests are made
 * first, driver.step then lets the answers come in, and only after that are posted names, stored
 * files and delegate calls examined. The batch downloader is a shared object that posts once when
 * its set count of requests is answered, while the notice downloader reports to a delegate, here
 * the fixture itself.
 */
#include "net/DownLoadImage.h"
#include "net/ImageDownloader.h"
#include "net/Notifications.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

namespace pomo::test {
namespace {

class DownloadTest : public testing::Test, public DownLoadImageDelegate {
protected:
    static std::optional<std::string> stored(const std::string& name)
    {
        return files().read(files().writablePath() + name);
    }

    static void store(const std::string& name, std::string_view bytes)
    {
        // A failed ASSERT leaves only this helper, so the calling test still runs on.
        ASSERT_TRUE(files().write(files().writablePath() + name, bytes));
    }

    void onImageDownloadComplete() override { ++completions; }

    // Order matters here: the server is built on the driver and the addresses come from the
    // server, so each must be declared after what it uses.
    Driver driver;
    TestServer server{driver};
    const std::string picture = server.endpoints().httpUrl("/profile/sample-ann.png");
    const std::string notFound = server.endpoints().httpUrl("/nothing");
    int completions = 0;
};

TEST_F(DownloadTest, ABatchPostsOnceWhenEveryRequestIsAnsweredWellOrBadly)
{
    store("old.png", "as it was");
    // A plain file of this name makes "file/unwritable.png" impossible to write, because its
    // parent is no directory.
    store("file", "in the way");
    ImageDownloader& downloader = ImageDownloader::sharedObject();
    downloader.setQueType(PictureBatch::GameFriends);
    // The four requests below leave the batch one short of 5, so nothing may be posted until b.png
    // is answered.
    downloader.setQueMaxCount(5);
    downloader.SendHttpRequest(picture, "a.png");
    downloader.SendHttpRequest(notFound, "old.png");
    downloader.SendHttpRequest("file:///etc/passwd", "local.png");
    downloader.SendHttpRequest(picture, "file/unwritable.png");
    driver.step(2);
    EXPECT_TRUE(driver.posted().empty());

    // Those who hear of the batch draw its pictures at once, the last one too.
    const Owner drawer;
    bool lastDrawn = false;
    notifications().observe(drawer, note::kCompletedFetchImgGameFriends,
                            [&](const Value&) { lastDrawn = stored("b.png").has_value(); });
    downloader.SendHttpRequest(picture, "b.png");
    // This sixth request lies beyond the count and must not bring a second post.
    downloader.SendHttpRequest(picture, "surplus.png");
    driver.step(2);
    EXPECT_EQ(driver.posted(), std::vector<std::string>{note::kCompletedFetchImgGameFriends});
    EXPECT_TRUE(lastDrawn);
    EXPECT_EQ(ImageDownloader::getSpriteFromWriteablePath("a.png")->pictureName(), "a.png");
    EXPECT_EQ(stored("old.png"), "as it was");
    EXPECT_FALSE(stored("local.png"));
}

TEST_F(DownloadTest, AnAnswerFromBeforeALogoutIsDropped)
{
    ImageDownloader::sharedObject().SendHttpRequest(picture, "late.png");
    ImageDownloader::resetObject();
    // With a count of 1, a post would show that the old answer was counted in the new batch.
    ImageDownloader::sharedObject().setQueMaxCount(1);
    driver.step(2);
    EXPECT_TRUE(driver.posted().empty());
}

TEST_F(DownloadTest, ABadFileGivesTheStockPictureAndAMissingOneNone)
{
    store("bad.png", "not a picture");
    EXPECT_TRUE(ImageDownloader::getSpriteFromWriteablePath("bad.png")->pictureName().ends_with("defaultProfile.png"));
    EXPECT_FALSE(ImageDownloader::getSpriteFromWriteablePath("missing.png"));
}

TEST_F(DownloadTest, ANoticeImageIsReportedOnlyOnceItIsWritten)
{
    store("file", "in the way");
    DownLoadImage& download = DownLoadImage::Instance();
    download.delegate = this;
    download.ImageDownload(notFound, "notices/missing.png");
    download.ImageDownload(picture, "file/unwritable.png");
    driver.step(2);
    EXPECT_EQ(completions, 0);

    download.ImageDownload(picture, "notices/welcome.png");
    driver.step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(stored("notices/welcome.png"));
}

} // namespace
} // namespace pomo::test
