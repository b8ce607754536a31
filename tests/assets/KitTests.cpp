/*
 * Draws pictures through the kit and checks properties of the resulting pixels or bytes, with no
 * stored reference images to compare against. Sheets are packed and rebuilt frame by frame,
 * captions and piece frames are searched for ink on their border, and a package is written twice
 * into a temporary folder so that its files can be compared.
 */
#include "art/characters/PieceAnimations.h"
#include "kit/Sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

// Fontconfig stores pointers as offsets, so the leak checker takes its live patterns for lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace art {
namespace {

// Ink on the outermost row or column is taken as the sign that a drawing ran over. In an image 122
// wide, ink that starts at 1 and is 120 wide ends at 121 and passes; one pixel more touches.
bool touchesEdge(const Image& image)
{
    const Area ink = image.inkedArea();
    return ink.x == 0 || ink.y == 0 || ink.x + ink.w == image.width || ink.y + ink.h == image.height;
}

TEST(Sheet, EveryFrameComesBackAsItWasDrawnAndEqualOnesShareAnArea)
{
    constexpr int kShapes = 40;
    std::vector<Image> pictures;
    // Pictures 3 and 43 both get shape 3, with the same size and colour, and differ only in the
    // first coordinate of the box, -7 against 9. That is why their frames are later expected to
    // share one area.
    for (int i = 0; i < 2 * kShapes; ++i) {
        const int shape = i % kShapes;
        const Box where{i < kShapes ? -7.0 : 9.0, 5, 4 + 60 * noise(shape), 4 + 60 * noise(shape, 1)};
        pictures.push_back(render({100, 90}, at(where, Fill{kRed.lighter(noise(shape, 2)), 2})));
    }
    // A picture without ink must still get a frame and come back blank.
    pictures.push_back(render({100, 90}, {}));

    const Sheet sheet = pack(pictures);

    ASSERT_EQ(sheet.frames.size(), pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        const SheetFrame& frame = sheet.frames[i];
        Image restored({100, 90});
        // The sheet holds only a crop, so the frame's offset is needed to put it back in place on
        // a blank canvas of the full size.
        restored.paste(sheet.image.cropped(frame.area), frame.left, frame.top);
        EXPECT_TRUE(restored == pictures[i]) << "frame " << i;
    }
    for (int i = 0; i < kShapes; ++i)
        EXPECT_TRUE(sheet.frames[i].area == sheet.frames[i + kShapes].area) << "frame " << i;
}

TEST(Caption, StaysInsideItsBoxAndLosesNoLetters)
{
    // The inset leaves a border one pixel wide around a box of 120 by 60, so ink on that border
    // has left the box.
    for (const char* text :
         {"OK", "Unbreakablewordthatisfartoolong", "긴 문장은 줄을 바꾸고\n그래도 넘치면 작아집니다"}) {
        EXPECT_FALSE(touchesEdge(render({122, 62}, inset(1, Caption{text, 60})))) << text;
        EXPECT_FALSE(touchesEdge(render({122, 62}, inset(1, Headline{text})))) << text;
    }
    const Image longLine = render({600, 30}, Caption{"A line long enough to run far past any scratch surface"});
    EXPECT_GT(longLine.inkedArea().w, 550);
}

TEST(Package, DrawsEachLanguageWithTheSameBytesEveryTimeAndNamesAFaultyPicture)
{
    const auto root = std::filesystem::temp_directory_path() / ("pomo-kit-" + std::to_string(getpid()));
    // A file that cannot be opened reads as an empty string, and two of those would compare equal.
    // The check for the PNG signature rules that out.
    const auto bytes = [&](const char* path) {
        return (std::ostringstream() << std::ifstream(root / path).rdbuf()).str();
    };
    for (const char* run : {"first", "second"})
        Package(root / run)
            .folder("ui/")
            .add({
                {"words.png", {160, 60}, Button{.caption = {"Buy", "구매"}, .icon = ItemIcon{"bomb"}}},
                {"wordless.png", {60, 60}, Pomo{}},
            });

    EXPECT_TRUE(bytes("first/Eng/ui/wordless.png").starts_with("\x89PNG"));
    EXPECT_TRUE(bytes("first/Eng/ui/wordless.png") == bytes("first/Kor/ui/wordless.png"));
    EXPECT_TRUE(bytes("first/Eng/ui/words.png") != bytes("first/Kor/ui/words.png"));
    EXPECT_TRUE(bytes("first/Kor/ui/words.png") == bytes("second/Kor/ui/words.png"));
    try {
        Package(root).shared("").add({{"tofu.png", {60, 60}, Caption{"ก"}}});
        ADD_FAILURE() << "a letter that the font lacks was drawn";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("tofu.png")) << error.what();
    }
    std::filesystem::remove_all(root);
}

TEST(PieceArt, NoPoseIsCutOffByItsFrame)
{
    const Pomo layers[] = {bodyLayer(Skin::Player), hatLayer("crown"), hatLayer("helmet"), hatLayer("pirateHat")};
    for (const Pomo& layer : layers)
        for (const Animations& animations : {pieceMoves(), pieceReactions()})
            for (const Picture& frame : pieceFrames(layer.hat, animations, layer))
                EXPECT_FALSE(touchesEdge(render(frame.size, frame.drawing))) << frame.name;
}

} // namespace
} // namespace art
