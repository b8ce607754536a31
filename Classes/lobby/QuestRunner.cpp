#include "lobby/QuestRunner.h"

#include "data/CommData.h"

namespace pomo {
namespace {

constexpr int kNotAccepted = 0;
constexpr int kFinished = 2;

} // namespace

void QuestRunner::initialize()
{
    enqueue({[this] {
        ask({.send = &CommNet::requestQuestInit,
             .commands = {Command::QuestInit, Command::QuestList},
             .reply = note::kCompletedQuestList,
             .onReply = [this] { finish(); }});
    }});
}

void QuestRunner::check(Check check)
{
    enqueue({[this, check] { lookUp(check, false); }, check.onOpen});
}

void QuestRunner::acceptAndClaim(int questId)
{
    enqueue({[this, questId] { accept(questId, [this, questId] { claim(questId, [this] { finish(); }); }); }});
}

void QuestRunner::enqueue(Errand errand)
{
    m_errands.push_back(std::move(errand));
    if (m_errands.size() == 1)
        m_errands.front().start();
}

void QuestRunner::finish(const Then& then)
{
    m_errands.pop_front();
    if (!m_errands.empty())
        m_errands.front().start();
    if (then)
        then();
}

void QuestRunner::ask(Exchange exchange)
{
    exchange.indicator = Indicator::None;
    exchange.onFailure = [this, giveUp = m_errands.front().onFailure] { finish(giveUp); };
    request(*this, std::move(exchange));
}

// The ordinary list leaves finished quests out, so a quest that it lacks may be either new or finished.
void QuestRunner::lookUp(const Check& check, bool amongFinished)
{
    const auto decide = [this, check, amongFinished] {
        const int state = CommData::sharedObject().getServerQuestStateAtQuestId(check.questId);
        logDebug("quest {}: progress {}, state {}", check.questId,
                 CommData::sharedObject().getServerQuestProgressAtQuestId(check.questId), state);
        if (state == kNotAccepted && !amongFinished)
            lookUp(check, true);
        else if (state == kNotAccepted)
            accept(check.questId, [this, then = check.onAccepted] { finish(then); });
        else if (state == kFinished)
            finish(check.onFinished);
        else if (check.isAchieved())
            claim(check.questId, [this, then = check.onRewarded] { finish(then); });
        else
            finish(check.onOpen);
    };
    ask({.send = amongFinished ? &CommNet::requestQuestlistCheckCompleted : &CommNet::requestQuestlist,
         .commands = {Command::QuestList},
         .reply = note::kCompletedQuestList,
         .onReply = decide});
}

void QuestRunner::accept(int questId, Then then)
{
    ask({.send = [questId](CommNet& net) { net.requestQuestAcccept(questId); },
         .commands = {Command::AcceptQuest},
         .reply = note::kCompleteAcceptQuest,
         .onReply = std::move(then)});
}

void QuestRunner::claim(int questId, Then then)
{
    const auto askForGift = [this, questId, then = std::move(then)] {
        ask({.send = [questId](CommNet& net) { net.requestQuestGift(questId); },
             .commands = {Command::CompleteQuest},
             .reply = note::kCompleteGetQuestGift,
             .onReply = then});
    };
    ask({.send = [questId](CommNet& net) { net.requestQuestUpdate(questId, 1); },
         .reply = note::kCompleteQuestUpdate,
         .onReply = askForGift,
         .error = note::kFailedQuestUpdate});
}

} // namespace pomo
