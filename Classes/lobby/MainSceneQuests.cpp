/*
 * Runs the tutorial, boss and level-up quests as chains of requests, where the callback of one
 * step starts the next on a shared QuestRunner. The tutorial and boss chains first list the
 * quests, then accept the quest, collect its gift or leave it waiting, depending on its state. The
 * level-up chain goes straight through accept, update and gift. A chain opens with begin and calls
 * end when its last step is done. The tutorial chain also decides whether the popup queue moves
 * on.
 */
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

// Each boss has its own quest, so index 2 gives 3002. The id is worked out anew at each step, and
// a chain stays on one quest only while the index does not change.
int bossQuest()
{
    return kFirstBossQuest + CommData::sharedObject().bossPomoGetIndex();
}

// The base is one below 2000 because levels count from 1: level 1 gives 2000 and level 5 gives
// 2004.
int levelQuest()
{
    return kLevelQuestBase + CommData::sharedObject().getUserLevel();
}

} // namespace

// The runner is created on first use and kept as a child of the scene, so all chains share one.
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
    // The queue waits for this chain, so begin also receives popupNext as a way to carry on. The
    // boss and level-up chains pass no such callback.
    quests().begin([this] { tutorialRequestQuestList(); }, [this] { popupNext(); });
}

void MainScene::tutorialRequestQuestList()
{
    quests().list(false, [this] { tutorialQuestListComplete(); });
}

void MainScene::tutorialQuestListComplete()
{
    if (QuestRunner::state(kTutorialQuest) == QuestRunner::kNotAccepted)
        toturialReqeustComplatedQuestList();
    else
        tutorialQuestAccepted();
}

// A quest that looks unaccepted is checked against a second list, asked for with true, and is
// accepted only if it still reads kNotAccepted afterwards.
void MainScene::toturialReqeustComplatedQuestList()
{
    quests().list(true, [this] { toturialCompletedCheckQuestList(); });
}

void MainScene::toturialCompletedCheckQuestList()
{
    if (QuestRunner::state(kTutorialQuest) == QuestRunner::kNotAccepted)
        tutorialAcceptQuest(kTutorialQuest);
    else
        tutorialQuestAccepted();
}

// Paid before, paid now that its match has been played, or still waiting for that match.
void MainScene::tutorialQuestAccepted()
{
    if (QuestRunner::state(kTutorialQuest) == QuestRunner::kFinished) {
        // The run ends before popupNext, because the queue may go on to the boss quest, which
        // begins a run on the same runner.
        quests().end();
        // With this saved, runQueueStep passes over the tutorial from now on.
        saveSetting(setting::kMultiTutorial, true);
        saveSetting(setting::kTutorial, false);
        popupNext();
    } else if (CommData::sharedObject().getTouturialGamePlayChecked()) {
        tutorialQuestRequest();
    } else {
        quests().end();
        popupNext();
    }
}

void MainScene::tutorialAcceptQuest(int questId)
{
    quests().accept(questId, [this] { tutorialCompleteAcceptQuest(); });
}

void MainScene::tutorialCompleteAcceptQuest()
{
    quests().end();
    initTutorial(Tutorial::Main);
}

void MainScene::tutorialQuestRequest()
{
    quests().update(kTutorialQuest, [this] { tutorialQuestUpdateComplete(); });
}

void MainScene::tutorialQuestUpdateComplete()
{
    tutorialRequestQuestGift();
}

void MainScene::tutorialRequestQuestGift()
{
    quests().gift(kTutorialQuest, [this] { tutorialCompleteGetQuestGift(); });
}

void MainScene::tutorialCompleteGetQuestGift()
{
    quests().end();
    saveSetting(setting::kMultiTutorial, true);
    initTutorial(Tutorial::OnlineBattle);
    announceMail();
}

void MainScene::bossPomoRequestQuestList()
{
    quests().begin([this] { quests().list(false, [this] { bossPomoQuestListComplete(); }); });
}

void MainScene::bossPomoQuestListComplete()
{
    if (QuestRunner::state(bossQuest()) == QuestRunner::kNotAccepted)
        bossReqeustCheckQuestList();
    else
        bossQuestAccepted();
}

void MainScene::bossReqeustCheckQuestList()
{
    quests().list(true, [this] { bossCompletedCheckQuestList(); });
}

void MainScene::bossCompletedCheckQuestList()
{
    if (QuestRunner::state(bossQuest()) == QuestRunner::kNotAccepted)
        bossAcceptQuest(bossQuest());
    else
        bossQuestAccepted();
}

// A finished quest just marks the boss as beaten, a win today that is still unpaid goes on to
// update and gift, and without a win the quest stays accepted for a later check.
void MainScene::bossQuestAccepted()
{
    if (QuestRunner::state(bossQuest()) == QuestRunner::kFinished) {
        quests().end();
        markBossBeaten();
    } else if (CommData::sharedObject().getTodayBossPomoCompleted()) {
        bossQuestRequest();
    } else {
        quests().end();
    }
}

void MainScene::bossAcceptQuest(int questId)
{
    quests().accept(questId, [this] { bossCompleteAcceptQuest(); });
}

void MainScene::bossCompleteAcceptQuest()
{
    quests().end();
}

void MainScene::bossQuestRequest()
{
    quests().update(bossQuest(), [this] { bossPomoQuestUpdateComplete(); });
}

void MainScene::bossPomoQuestUpdateComplete()
{
    bossRequestQuestGift();
}

void MainScene::bossRequestQuestGift()
{
    quests().gift(bossQuest(), [this] { bossCompleteGetQuestGift(); });
}

void MainScene::bossCompleteGetQuestGift()
{
    quests().end();
    showMessage(*this, Text::BossBeaten);
    announceMail();
    markBossBeaten();
}

// Sets the flag before the reload. The ranking is fetched again only if the home panel is open, as
// reloadRankNotification checks for it.
void MainScene::markBossBeaten()
{
    CommData::sharedObject().setBossPomoCompleted(true);
    reloadRankNotification();
}

void MainScene::levelupQuestInit()
{
    quests().begin([this] { quests().initialize([this] { completeLevelUpQuestInit(); }); });
}

void MainScene::completeLevelUpQuestInit()
{
    quests().end();
}

// Uses the level at the time of each step, so the level must already be raised when this is
// called.
void MainScene::levelupAccept()
{
    quests().begin([this] { quests().accept(levelQuest(), [this] { completeLevelUpAcceptQuest(); }); });
}

void MainScene::completeLevelUpAcceptQuest()
{
    quests().update(levelQuest(), [this] { completeLevelUpUpdateQuest(); });
}

void MainScene::completeLevelUpUpdateQuest()
{
    quests().gift(levelQuest(), [this] { completeLevelUpGetGift(); });
}

void MainScene::completeLevelUpGetGift()
{
    quests().end();
}

} // namespace pomo
