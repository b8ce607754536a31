#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/Settings.h"
#include "lobby/QuestRunner.h"
#include "lobby_social/MainTutorialLayer.h"

namespace pomo {
namespace {

constexpr int kTutorialQuest = 4000;
constexpr int kFirstBossQuest = 3000;
constexpr int kLevelQuestBase = 1999;

} // namespace

QuestRunner& MainScene::quests()
{
    if (!m_quests)
        m_quests = add(make<QuestRunner>());
    return *m_quests;
}

void MainScene::initTutorial(Tutorial kind)
{
    add(MainTutorialLayer::create(kind), LobbyZ::Announcement, LobbyTag::Tutorial);
}

// A tutorial leads into a match, so the queue does not go on behind it.
void MainScene::tutorialCheck()
{
    const auto finished = [this] {
        saveSetting(setting::kMultiTutorial, true);
        saveSetting(setting::kTutorial, false);
        popupNext();
    };
    quests().check({.questId = kTutorialQuest,
                    .isAchieved = [] { return CommData::sharedObject().getTouturialGamePlayChecked(); },
                    .onAccepted = [this] { initTutorial(Tutorial::Main); },
                    .onRewarded = [this] { tutorialCompleteGetQuestGift(); },
                    .onFinished = finished,
                    .onOpen = [this] { popupNext(); }});
}

void MainScene::tutorialCompleteGetQuestGift()
{
    saveSetting(setting::kMultiTutorial, true);
    initTutorial(Tutorial::OnlineBattle);
    announceMail();
}

void MainScene::bossPomoRequestQuestList()
{
    quests().check({.questId = kFirstBossQuest + CommData::sharedObject().bossPomoGetIndex(),
                    .isAchieved = [] { return CommData::sharedObject().getTodayBossPomoCompleted(); },
                    .onRewarded = [this] { bossCompleteGetQuestGift(); },
                    .onFinished = [this] { markBossBeaten(); }});
}

void MainScene::bossCompleteGetQuestGift()
{
    showMessage(*this, Text::BossBeaten);
    announceMail();
    markBossBeaten();
}

void MainScene::markBossBeaten()
{
    CommData::sharedObject().setBossPomoCompleted(true);
    reloadRankNotification();
}

void MainScene::levelupQuestInit()
{
    quests().initialize();
}

void MainScene::levelupAccept()
{
    quests().acceptAndClaim(kLevelQuestBase + CommData::sharedObject().getUserLevel());
}

} // namespace pomo
