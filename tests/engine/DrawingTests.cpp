/*
 * Builds small scenes and checks them either by sampling colours from a captured screen or by
 * measuring the bounds of what a node records, with no pixels read. Other tests work on pictures
 * alone: reading a size from a header and refusing damaged data. flag() and drawnBounds() go
 * through the global renderer(), so each test that calls them constructs a Driver first. Scene
 * coordinates count y upwards while Image rows count from the top, so a scene position is sampled
 * at screen.height - y.
 */
#include "tests/support/Driver.h"

#include "engine/render/PictureSize.h"
#include "engine/render/Recording.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Progress.h"
#include "engine/scene/RenderTexture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace pomo::test {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// 40 x 40: red above green.
Ref<Texture> flag()
{
    Image image(40, 40);
    // Pixels run row by row from the top, so of the 1600 the first 800 fill the upper 20 rows with
    // red, and pixel 800 starts the green ones.
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = i < image.pixels.size() / 2 ? kRed : kGreen;
    return renderer().makeTexture(image);
}

/// Where a node and its children draw on the canvas, when it stands alone at the origin.
Rect drawnBounds(Node& node)
{
    Recording recording(renderer());
    // The stretch has to be open before the visit, since its bounds are to take in what the visit
    // records.
    recording.beginStretch();
    node.visit(recording, {});
    return recording.stretchBounds();
}

// The single row is 400 wide, twice the 200 x 100 view it is shown in, so half of the blue must be
// cut off by the clip.
struct OneBigRow final : TableSource {
    int rowCount() override { return 1; }
    Size rowSize(int) override { return {400, 100}; }

    Ref<TableCell> cellAt(TableView&, int) override
    {
        auto cell = make<TableCell>();
        cell->add(make<ColorLayer>(kBlue, Size{400, 100}));
        return cell;
    }
};

TEST(Drawing, ThroughSdlWithNoDisplay)
{
    Driver driver({.pixels = true});
    const auto layer = driver.stage(make<ColorLayer>(kBlack));

    // At scale 2 the flag covers 60 to 140 on both axes. A quarter turn clockwise carries its red
    // top to the right, so the samples at x = 135 and x = 65 lie 5 inside opposite edges.
    const auto turned = layer->addAt(make<Sprite>(flag()), {100, 100});
    turned->setRotation(90);
    turned->setScale(2);

    const auto parent = layer->addAt(make<Sprite>(flag()), {300, 100});
    // The parent covers 280 to 320 across and 80 to 120 up; the child starts at that lower left
    // corner and runs on to x = 360. At x = 300 the parent hides it, at x = 350 it shows.
    parent->add(make<ColorLayer>(kBlue, Size{80, 10}), -1);

    layer->addAt(make<ColorLayer>(kBlue, Size{200, 40}), {80, 280});
    // Both flags stand on the blue strip and are sampled in their red half. Added to blue, red
    // gives (255, 0, 255); at opacity 128 it gives 128 parts of red over the 127 of blue that
    // remain.
    layer->addAt(make<Sprite>(flag()), {100, 300})->setBlend(Blend::Additive);
    layer->addAt(make<Sprite>(flag()), {200, 300})->setOpacity(128);

    const auto popup = layer->add(make<Layer>());
    popup->setScale(0.5f);
    // The popup shrinks around (320, 568), where the view's corner stands, so the view covers 320
    // to 420 across and 568 to 618 up. Unclipped, the row would reach x = 520, which is why the
    // sample at x = 425 must be black.
    popup->addAt(make<TableView>(make<OneBigRow>(), Size{200, 100}, TableView::Direction::Horizontal), {320, 568});

    const auto label = layer->addAt(make<Label>("ㅡ", "font/NanumGothicExtraBold.ttf", 200), {320, 900});
    label->setColor(kGreen);
    label->setOutline(kRed, 4);

    layer->addAt(make<Label>("ㅣ", "font/NanumGothicExtraBold.ttf", 200), {160, 640})->setColor(kGreen);

    const auto shadowed = layer->addAt(make<Label>("ㅡ", "font/NanumGothicExtraBold.ttf", 120), {520, 760});
    shadowed->setColor(kGreen);
    shadowed->setShadow(kBlue, {0, -30});

    const auto snapshot = make<RenderTexture>();
    // The capture comes before the sprite that shows it is added, so the snapshot does not contain
    // itself. The part cut out is the flag at (300, 100), whose red half must again be on top.
    snapshot->capture(*layer);
    layer->addAt(make<Sprite>(), {500, 300})
        ->setTexture(snapshot->texture(), snapshot->textureRect(Rect::around({300, 100}, {40, 40})));

    const Image screen = driver.capture();
    const struct {
        const char* what;
        int x, y;
        Color color;
    } expected[] = {
        {"turned clockwise, the top is on the right", 135, 100, kRed},
        {"and the bottom on the left", 65, 100, kGreen},
        {"negative z lies behind the parent", 300, 85, kGreen},
        {"children start at the parent's corner", 350, 85, kBlue},
        {"additive", 100, 310, {255, 0, 255}},
        {"half transparent", 200, 310, {128, 0, 127}},
        {"inside a scaled clip", 415, 590, kBlue},
        {"outside it", 425, 590, kBlack},
        {"a snapshot stands upright", 500, 310, kRed},
    };
    // The differences of the three channels are summed, and up to 3 in all is allowed for rounding
    // in the blending.
    for (const auto& [what, x, y, color] : expected) {
        const Color seen = screen.at(x, screen.height - y);
        EXPECT_LE(std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b), 3) << what;
    }

    // The vowel is one horizontal bar; a missing glyph's box would be crossed twice.
    std::string crossing;
    // Here y is an image row, going down the column through the label's middle. Blended edge
    // pixels equal neither colour and give '\0', so they are passed over.
    for (int y = 100; y < 370; ++y) {
        const Color seen = screen.at(320, y);
        const char ink = seen == kRed ? 'o' : seen == kGreen ? 'f' : '\0';
        // A letter is added only when it differs from the last one, so a run of any length leaves
        // one letter: outline, fill, outline becomes "ofo".
        if (ink && !crossing.ends_with(ink))
            crossing += ink;
    }
    EXPECT_EQ(crossing, "ofo");

    // The shadow keeps its own colour, below the bar.
    std::string downwards;
    for (int y = 850; y > 650; --y) {
        const Color seen = screen.at(520, screen.height - y);
        // White is looked for too, so that a shadow drawn without its tint would add a 'w' and
        // fail the comparison.
        const char ink = seen == kGreen ? 'f' : seen == kBlue ? 's' : seen == kWhite ? 'w' : '\0';
        if (ink && !downwards.ends_with(ink))
            downwards += ink;
    }
    EXPECT_EQ(downwards, "fs");

    // The stroke stands in the middle of its letter's width, from top to bottom.
    for (const int y : {700, 580}) {
        std::vector<int> inked;
        for (int x = 0; x < 320; ++x) {
            if (screen.at(x, screen.height - y) == kGreen)
                inked.push_back(x);
        }
        // Without any green pixel front() and back() would be undefined, so the test has to stop
        // here.
        ASSERT_FALSE(inked.empty()) << y;
        EXPECT_NEAR((inked.front() + inked.back()) / 2, 160, 3) << y;
    }
}

TEST(Space, ATurnedNodesBoxIsTheUprightOneAroundIt)
{
    const Driver driver;
    const auto bar = make<Sprite>(renderer().makeTexture(Image(40, 20)));
    // The upright box of a 40 x 20 bar turned by 30 degrees is 40 cos 30 + 20 sin 30 = 44.64 wide
    // and 40 sin 30 + 20 cos 30 = 37.32 high.
    for (const auto& [degrees, width, height] : {std::tuple{90.0f, 20.0f, 40.0f}, {30, 44.64f, 37.32f}}) {
        bar->setRotation(degrees);
        EXPECT_NEAR(bar->boundingBox().size.width, width, 0.01f) << degrees;
        EXPECT_NEAR(bar->boundingBox().size.height, height, 0.01f) << degrees;
    }
}

// Near the edge of a snapshot, a magnifier's picture keeps the size of the lens and shows what there is in its place.
TEST(Drawing, APartReachingPastItsPictureKeepsItsSizeAndPlace)
{
    const Driver driver;
    const auto lens = make<Sprite>();
    // The part starts 10 left of the picture. Centred on the origin, the lens spans -10 to 10; its
    // left half has no picture to show, so only 0 to 10 is drawn, and it must not be stretched or
    // moved.
    lens->setTexture(renderer().makeTexture(Image(40, 40)), {{-10, 0}, {20, 20}});
    EXPECT_EQ(lens->size(), Size(20, 20));
    EXPECT_EQ(drawnBounds(*lens), (Rect{{0, -10}, {10, 20}}));
}

// An eighth already reaches the corner, and a quarter the side, within the same quarter of the picture.
TEST(Drawing, ARadialGaugeFillsFromTwelveOClockInItsOwnDirection)
{
    const Driver driver;
    for (const auto fill : {Progress::Fill::Clockwise, Progress::Fill::CounterClockwise}) {
        for (const float percent : {12.5f, 25.0f}) {
            const auto gauge = make<Progress>("particle/TileHeaven_particle.png", fill);
            gauge->setPercent(percent);
            const Size size = gauge->size();
            const Rect quarter = drawnBounds(*gauge);
            // The gauge is centred on the origin, so the upper quarter on one side has its centre
            // a quarter of the width and height away. Only the sign of x depends on the direction.
            const float towards = fill == Progress::Fill::Clockwise ? 1 : -1;
            EXPECT_NEAR(quarter.centre().x, towards * size.width / 4, 0.01f) << percent;
            EXPECT_NEAR(quarter.centre().y, size.height / 4, 0.01f) << percent;
            EXPECT_NEAR(quarter.size.width, size.width / 2, 0.01f) << percent;
        }
    }
}

// Fewer than one particle a frame still come, and each lives its life: after half of it they have spread out.
TEST(Drawing, ParticlesComeAtTheirRateAndLiveTheirLife)
{
    Driver driver;
    const std::string folder = files().writablePath();
    Image(4, 4).savePng(folder + "dot.png");
    // The plist names its texture without a folder, and both files are written to the same one
    // before Particles reads them.
    files().write(folder + "burst.plist", "<plist><dict><key>texture</key><string>dot.png</string>"
                                          "<key>count</key><integer>30</integer><key>life</key><real>1</real>"
                                          "<key>speed</key><real>100</real><key>angleVariance</key><real>180</real>"
                                          "<key>startSize</key><real>4</real></dict></plist>");
    const auto layer = driver.stage(make<Layer>());
    const auto burst = layer->addAt(make<Particles>(folder + "burst.plist"), {320, 500});
    // At speed 100 half a second carries the oldest particles about 50 away, in directions spread
    // all around, so a width and height above 40 leaves room for chance.
    driver.advance(0.5);
    const Rect spread = drawnBounds(*burst);
    EXPECT_GT(spread.size.width, 40);
    EXPECT_GT(spread.size.height, 40);
}

TEST(Pictures, TheSizeIsKnownBeforeAnyMemoryIsTaken)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes inside these literals; as plain C strings they would end
    // at the first one.
    constexpr auto kPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\xEA\x60\0\0\0\2"sv;
    constexpr auto kJpeg = "\xFF\xD8\xFF\xE0\0\4ab\xFF\xFF\xC2\0\x11\x08\0\2\xEA\x60"sv;
    for (const std::string_view header : {kPng, kJpeg}) {
        EXPECT_EQ(pictureSize(header), Size(60000, 2));
        // With only the last byte gone the size is incomplete, and the answer must be none instead
        // of a guess.
        EXPECT_FALSE(pictureSize(header.substr(0, header.size() - 1)));
    }
    EXPECT_FALSE(pictureSize("GIF89a\xFF\xFF\xFF\xFF"));
}

TEST(Pictures, ADamagedOneIsRefused)
{
    const TempDir folder;
    const std::string path = folder.path() + "/whole.png";
    Image image(8, 8);
    image.pixels.assign(64, kRed);
    ASSERT_TRUE(image.savePng(path));
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // The whole file has to decode first, so that the refusals below can only come from the
    // damage.
    ASSERT_TRUE(Image::decode(bytes));
    EXPECT_FALSE(Image::decode(bytes.substr(0, 40)));
    // This copy keeps 33 bytes and adds as many 'x' as the file was long, so it is longer than the
    // original and cannot be refused for being short.
    EXPECT_FALSE(Image::decode(bytes.substr(0, 33) + std::string(bytes.size(), 'x')));
}

TEST(Drawing, WhatIsOnScreenNeedsNeitherFilesNorCaches)
{
    Driver driver({.pixels = true});
    const std::string picture = files().writablePath() + "photo.jpg";
    Image image(8, 8);
    image.pixels.assign(64, kRed);
    // PNG data under a .jpg name: the red pixel checked below shows that it loads all the same.
    ASSERT_TRUE(image.savePng(picture));

    const auto layer = driver.stage(make<Layer>());
    layer->addAt(make<Sprite>(picture), {100, 100});
    layer->addAt(make<Label>("Pomo", "font/Anja.ttf", 30), {300, 300});
    const Image before = driver.capture();
    // File and cache both go while sprite and label are on stage, so the next frames can only be
    // drawn from what the nodes themselves still hold.
    std::filesystem::remove(picture);
    textureCache().purge();
    driver.step();
    EXPECT_EQ(before.at(100, before.height - 100), kRed);
    EXPECT_TRUE(driver.capture().pixels == before.pixels);
}

TEST(Labels, WrapAndShrinkIntoTheirBox)
{
    const Driver driver;
    const auto label = make<Label>("A rather long sentence that cannot stand on one line, nor even on three",
                                   "font/NanumGothic.ttf", 26);
    EXPECT_GT(label->size().width, 600);
    // More than 600 wide, the text needs over three lines of 200, too many for a height of 80 at
    // size 26. It therefore has to shrink as well as wrap, while size() reports the box and
    // textRect() the text within it.
    label->setBox({200, 80});
    EXPECT_EQ(label->size(), Size(200, 80));
    EXPECT_LE(label->textRect().size.width, 200);
    EXPECT_LE(label->textRect().size.height, 80);

    // A line break starts a new line; other control characters take no room.
    const Size one = make<Label>("Pomo", "font/NanumGothic.ttf", 26)->size();
    EXPECT_EQ(make<Label>("\x01Pomo\t\nPomo", "font/NanumGothic.ttf", 26)->size(), Size(one.width, 2 * one.height));
}

} // namespace
} // namespace pomo::test
