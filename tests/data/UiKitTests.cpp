/*
 * Checks the shared building blocks of the screens: file lookup, number and name formatting, and
 * the nodes made for photos, buttons, figures, slots, pets, particles and scroll hints. Most tests
 * build a node and compare the picture files it shows, from back to front, with the expected list.
 * Where time or touch matters, the node is put on the stage first and the game driver moves the
 * clock or presses.
 */
#include "tests/data/DataTest.h"

namespace pomo::test {
namespace {

class UiKit : public DataTest {
protected:
    /// The file names of the node's shown pictures, back to front.
    std::vector<std::string> picturesOf(const Ref<Node>& node) const
    {
        std::vector<std::string> names;
        // The sprites are found front to back, so each name goes in at the start to reverse them.
        // Sprites without a picture are skipped. For a name without a slash rfind gives npos, and
        // adding 1 wraps to 0, which keeps the whole name.
        for (const Sprite* sprite : game.findAll<Sprite>(node.get())) {
            if (const std::string_view path = sprite->pictureName(); !path.empty())
                names.emplace(names.begin(), path.substr(path.rfind('/') + 1));
        }
        return names;
    }
};

TEST_F(UiKit, AWritableCopyWinsOverThePackage)
{
    EXPECT_EQ(CommUtil::fileName("Tile/", "x.png", false), "Eng/Tile/x.png");
    EXPECT_EQ(CommUtil::fileName("Tile/", "x.png", true), "Tile/x.png");
    store().setLanguage(Language::Korean);
    EXPECT_EQ(CommUtil::fileName("Tile/", "x.png", false), "Kor/Tile/x.png");

    // The copy lies outside the language folder and still wins over the Korean file.
    const std::string copy = files().writablePath() + "Tile/x.png";
    files().write(copy, "");
    EXPECT_EQ(CommUtil::fileName("Tile/", "x.png", false), copy);
}

TEST(Notation, NumbersAddressesAndFileNames)
{
    // 1234.6 is rounded before it is grouped, and the minus sign does not count as a digit, so
    // -700 gets no comma.
    const std::pair<double, const char*> numbers[]{
        {0, "0"}, {999, "999"}, {100000, "100,000"}, {1234.6, "1,235"}, {1234567, "1,234,567"}, {-700, "-700"},
    };
    for (const auto& [number, written] : numbers)
        EXPECT_EQ(CommUtil::commaMake(number), written);

    EXPECT_EQ(CommUtil::UrlEncoding("~x.y-z_ \xEA&"), "~x.y-z_%20%EA%26");
    EXPECT_EQ(profilePictureFile("local-A_1"), "templocal-A_1.png");
    // The file name escapes dots as well as slashes, unlike the address encoding above, so an id
    // with a path in it still makes one plain file name.
    EXPECT_EQ(profilePictureFile("/../x%"), "temp%2F%2E%2E%2Fx%25.png");
}

TEST_F(UiKit, AProfilePhotoIsStockDownloadedOrTheDefault)
{
    const auto stock = Dictionary::of({{"user_id", "NPC"}, {"photo", "npc02.png"}});
    EXPECT_THAT(picturesOf(makeProfilePhoto(*stock)), ElementsAre("npc02.png"));

    const auto person = Dictionary::of({{"user_id", "a/b"}, {"photo", "face0.png"}});
    const std::string download = files().writablePath() + profilePictureFile("a/b");
    // A download that exists but cannot be read as a picture must fall back to the default photo.
    files().write(download, "no picture");
    EXPECT_THAT(picturesOf(makeProfilePhoto(*person)), ElementsAre("defaultProfile.png"));

    Image(40, 21).savePng(download);
    const auto photo = makeProfilePhoto(*person, Size{80, 84});
    // The photo keeps its own size and is scaled to fill the box exactly, by 2 across and 4
    // upwards, so its proportions may change.
    EXPECT_EQ(photo->size(), Size(40, 21));
    EXPECT_EQ(photo->boundingBox().size, Size(80, 84));
}

TEST_F(UiKit, APressedButtonShrinksAboutItsCentre)
{
    const auto layer = game.stage(make<Layer>());
    const auto button = addButton(*layer, picturePath("main/", "popup_btn_close.png"), {100, 200}, {}, 0, 5);
    EXPECT_EQ(findButton(*layer, 5), button.get());

    game.press({100, 200});
    const Rect pressed = game.sprite("popup_btn_close.png")->worldBox();
    // The button shrinks to 0.84 of its size while pressed, and its centre has to stay where the
    // button was placed.
    EXPECT_NEAR(pressed.size.width, 0.84 * button->size().width, 0.01);
    EXPECT_NEAR((pressed.centre() - Vec2(100, 200)).length(), 0, 0.01);
}

TEST_F(UiKit, APictureIsShrunkIntoItsSquareButNeverBlownUp)
{
    const auto picture = make<Sprite>(picturePath("main/", "popup_btn_close.png"));
    const Size own = picture->size();
    const float longest = std::max(own.width, own.height);

    shrinkToFit(*picture, longest / 2);
    EXPECT_FLOAT_EQ(picture->scaleX(), 0.5f);
    // The picture is still at half size here, so the scale must be worked out from its own size
    // and return to 1, neither staying at 0.5 nor growing to 3.
    shrinkToFit(*picture, longest * 3);
    EXPECT_FLOAT_EQ(picture->scaleX(), 1);
}

TEST_F(UiKit, FiguresWearTheirBlanketAndHat)
{
    EXPECT_THAT(picturesOf(CommUtil::pomoMake("base", "none", 1)),
                ElementsAre("pomo_00_orange.png", "pomo_face_none.png", "pomo_face.png"));
    EXPECT_THAT(picturesOf(CommUtil::bossPomoMake("bomb", "crown", 1)),
                ElementsAre("pomo_10_bomb.png", "pomo_face_boss.png", "pomo_acc_crown.png"));

    // A hat name that is not known adds no picture: once the face is removed, only the body is
    // left.
    const auto bare = CommUtil::pomoMake("slip", "../x", 1);
    bare->removeChild(CommUtil::kFaceTag);
    EXPECT_THAT(picturesOf(bare), ElementsAre("pomo_07_slip.png"));

    // The hats repeat when there are more blankets than hats. An empty report afterwards means
    // that each picture used was found.
    for (std::size_t i = 0; i < kBlankets.size(); ++i)
        CommUtil::pomoMakeWithAnimation(kBlankets[i], kHats[i % kHats.size()], 1);
    EXPECT_THAT(game.takeMissing(), IsEmpty());
}

TEST_F(UiKit, AFigureBlinksTwiceInALoop)
{
    game.stage(CommUtil::pomoMakeWithAnimation("orange", "none", 1, Idle::Blink));
    const double start = game.now();
    // The eyes close twice per round, at about 0.48 and 0.8 seconds. The last two samples lie 1.88
    // seconds after the first two and must look the same, which shows the loop.
    const std::pair<double, bool> blinking[]{
        {0.35, false}, {0.48, true}, {0.66, false}, {0.8, true}, {1.5, false}, {2.23, false}, {2.36, true},
    };
    for (const auto& [time, closed] : blinking) {
        // The times count from the start but advance takes a step, so only the part still missing
        // is passed on.
        game.advance(start + time - game.now());
        EXPECT_EQ(game.sprite("pomo_face_blink.png") != nullptr, closed) << time;
        // Exactly one of the two faces may be visible at a time.
        EXPECT_NE(game.sprite("pomo_face.png") != nullptr, closed) << time;
    }
}

TEST_F(UiKit, SlotsShowAnItemAFrameOrALock)
{
    EXPECT_THAT(picturesOf(CommUtil::itemSlotMake("bomb", 1)), ElementsAre("item_slot.png", "item_bomb.png"));
    EXPECT_THAT(picturesOf(CommUtil::itemBlueSlotMake("empty", 1)), ElementsAre("item_slotblue.png"));
    // A word that names no item shows the lock, even an empty or unknown one; only "empty" shows
    // the bare frame.
    for (const char* locked : {"lock", "close", "", "unheard of"})
        EXPECT_THAT(picturesOf(CommUtil::itemSlotMake(locked, 1)), ElementsAre("item_slotLock.png")) << locked;
}

TEST_F(UiKit, PetsAreFoundByNameInBothLanguages)
{
    for (const Language language : {Language::English, Language::Korean}) {
        useLanguage(language);
        // The names come from the loaded language, so the pet data is built again after each
        // switch. Codes start at 0 and picture numbers at 01.
        store().initPetData();
        for (int code = 0; code < kPetKindCount; ++code) {
            const std::string name = store().getStaticData(code)->getText("name");
            EXPECT_THAT(picturesOf(CommUtil::petMake(name, 1)), ElementsAre(fmt::format("pet_cha{:02}.png", code + 1)));
            EXPECT_THAT(picturesOf(CommUtil::levelIconMake(name, 1)),
                        ElementsAre(fmt::format("petch_levelicon{:02}.png", code + 1)));
        }
    }
    EXPECT_THAT(picturesOf(CommUtil::petMake("Nessie")), IsEmpty());
}

TEST_F(UiKit, ParticlesWaitForTheirDelayAndReplaceOnlyTheDefaultTag)
{
    const std::string path = files().writablePath() + "spark.plist";
    // The plist names its texture without a folder, so the picture is put beside it.
    Image(2, 2).savePng(files().writablePath() + "spark.png");
    files().write(path, "<plist><dict><key>texture</key><string>spark.png</string>"
                        "<key>duration</key><real>3</real></dict></plist>");
    const auto layer = game.stage(make<Layer>());

    const auto first = CommUtil::particleMake(*layer, path, 0, -1, {}, 0, false, 5001);
    // Without a tag of its own this effect gets the default one, and the next call takes it off
    // the layer. The first effect stays, although the late one shares its tag 5001.
    const auto untagged = CommUtil::particleMake(*layer, path, 0, -1, {}, 0, false);
    const auto late = CommUtil::particleMake(*layer, path, 0.5f, CommUtil::kFileDuration, {}, 0, true, 5001);
    EXPECT_FALSE(untagged->parent());
    EXPECT_EQ(first->duration(), -1);
    // kFileDuration takes the 3 seconds from the plist, whereas a given duration such as -1
    // overrides them.
    EXPECT_EQ(late->duration(), 3);
    EXPECT_EQ(late->scaleX(), 1.6f);

    // The delay is 0.5 seconds, so the checks at 0.4 and 0.6 lie on either side of it.
    game.advance(0.4);
    EXPECT_TRUE(first->isEmitting());
    EXPECT_FALSE(late->isEmitting());
    game.advance(0.2);
    EXPECT_TRUE(late->isEmitting());
}

// A list of blank cells, each 230 wide. In a view 558 wide, four rows make 920 and can scroll,
// while two make 460 and fit.
class Strip final : public TableSource {
public:
    explicit Strip(int rows) : m_rows(rows) {}
    int rowCount() override { return m_rows; }
    Size rowSize(int) override { return {230, 170}; }
    Ref<TableCell> cellAt(TableView& table, int) override { return table.reusableCell<TableCell>(); }

private:
    int m_rows;
};

TEST_F(UiKit, ScrollHintsShowOnlyAtTheEndsThatGoOn)
{
    const Size view{558, 170};
    const auto layer = game.stage(make<Layer>());
    const auto longStrip = layer->add(make<TableView>(make<Strip>(4), view, TableView::Direction::Horizontal));
    const auto shortStrip = layer->add(make<TableView>(make<Strip>(2), view, TableView::Direction::Horizontal));
    addScrollHints(*longStrip);
    addScrollHints(*shortStrip);
    // The hints are checked only after a frame has passed, here and again after the scroll below.
    game.step();
    EXPECT_THAT(picturesOf(longStrip), ElementsAre("list_edge.png", "list_more.png"));
    EXPECT_THAT(picturesOf(shortStrip), IsEmpty());

    // The offset is 558 less 920, or -362, which is the far end of the strip. Nothing follows on
    // the right, so both hint pictures must now lie in the left half.
    longStrip->setContentOffset({view.width - 4 * 230, 0});
    game.step();
    EXPECT_THAT(picturesOf(longStrip), ElementsAre("list_edge.png", "list_more.png"));
    for (const Sprite* sprite : game.findAll<Sprite>(longStrip.get()))
        EXPECT_LT(sprite->position().x, view.width / 2) << "only the left end goes on";
}

} // namespace
} // namespace pomo::test
