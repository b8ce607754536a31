/*
 * Prepares a match: empties the caches, shows a tip and a spinner, and loads the pictures that
 * both players' outfits and the match itself need. `loadingChain` requests one picture and is
 * called again when it has arrived, until the list is used up and the match scene replaces this
 * one. The outfits are read from CommData, so they must be set before this scene is made.
 */
#include "net/startup/Loading.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "data/Screens.h"
#include "data/Ui.h"
#include "data/ui/Spinner.h"

namespace pomo {
namespace {

enum class Z { Background = 0, Decoration = 2, Tip = 59 };

constexpr int kTipTag = 9648;
constexpr float kTipWidth = 440;
constexpr char kFolder[] = "loading/";

// Both are parts of file names, not whole ones.
struct Outfit {
    std::string blanket;
    std::string hat;
};

// Blanket "a" and hat "b" give the body, "a.png", "a2.png" and "decob.png"; without a hat the last
// is left out.
void addPieceSheets(std::vector<std::string>& paths, std::string_view body, const Outfit& outfit)
{
    constexpr char kPieceFolder[] = "Chracter/";
    paths.push_back(sharedPath(kPieceFolder, body));
    paths.push_back(sharedPath(kPieceFolder, outfit.blanket + ".png"));
    paths.push_back(sharedPath(kPieceFolder, outfit.blanket + "2.png"));
    if (outfit.hat != hat::kNone)
        paths.push_back(sharedPath(kPieceFolder, "deco" + outfit.hat + ".png"));
}

void addHudSheets(std::vector<std::string>& paths, const std::string& side, const Outfit& outfit)
{
    // For side "player", blanket "a" and hat "b" these are "hud_body_player.png", "hud_a.png" and
    // "hud_b.png". A layer equal to `hat::kNone` has no picture and is skipped.
    for (const std::string& layer : {"body_" + side, outfit.blanket, outfit.hat}) {
        if (layer != hat::kNone)
            paths.push_back(sharedPath("hudsprite/", "hud_" + layer + ".png"));
    }
}

} // namespace

Ref<Scene> Loading::scene()
{
    return make<Scene>(make<Loading>());
}

// With two hats the list has 18 entries: four piece sheets and three HUD sheets for each side, and
// four for the match. Outfits that are alike put the same path in twice, which costs the chain
// just one more step.
std::vector<std::string> Loading::matchPictures()
{
    const CommData& data = CommData::sharedObject();
    const Ref<Dictionary> opponent = data.getEnemyDic();
    const Outfit player{data.getPlayerBlanket(), data.getPlayerPomo()};
    const Outfit enemy{opponent->getText(key::kBlanketType), opponent->getText(key::kPomoType)};

    std::vector<std::string> paths;
    addPieceSheets(paths, "bodyPlayer.png", player);
    addPieceSheets(paths, "enemyPlayer.png", enemy);
    addHudSheets(paths, "player", player);
    addHudSheets(paths, "enemy", enemy);
    paths.push_back(picturePath("roll/", "dicesheet.png"));
    paths.push_back(picturePath("hud/", "flipani.png"));
    paths.push_back(picturePath("hud/", "strongSteam.png"));
    paths.push_back(sharedPath("hud/", "RectLightSheet.png"));
    return paths;
}

Loading::Loading()
{
    // Both caches are emptied before this scene makes its first picture, or its own background
    // would be thrown out with the rest.
    frameCache().purge();
    textureCache().purge();
    addAt(makePicture(kFolder, "loading_bg.png"), kCanvasCentre, Z::Background);
    CommSnd::sharedObject().voicePlayOneOf({"vo_setting_06_01_b", "vo_setting_06_02_a"});

    after("spinner", 0, [this] { addAt(makeSpinner(), fromCentre(0, 47), Z::Decoration); });
    after("tip", 0, [this] { showTip(); });
    after("chain", 0, [this] {
        m_pictures = matchPictures();
        loadingChain();
    });
}

void Loading::showTip()
{
    addAt(makePicture(kFolder, "loading_tip.png"), fromCentre(0, -402), Z::Decoration);
    addAt(makeLabel(CommData::getTips(), Font::Bold, 26), fromCentre(0, -414), Z::Tip, kTipTag)
        ->setBox({kTipWidth, 0}, Align::Centre, VAlign::Centre);
}

void Loading::loadingChain()
{
    // `m_step` counts the requests made. With three pictures, calls one to three request 0, 1 and
    // 2, and the fourth finds 3 == 3 and schedules the match. The index moves on before the
    // request is made, so the callback finds the next picture waiting. An empty list leads
    // straight to the match.
    if (m_step == m_pictures.size())
        after("match", 0, [this] { loadingCallback(); });
    else
        textureCache().loadAsync(*this, m_pictures[m_step++], [this] { loadingChainCallback(); });
}

void Loading::gameSceneLoad()
{
    director().replaceScene(scenes().match());
}

} // namespace pomo
