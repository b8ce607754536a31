/*
 * Queues chains of quest requests and runs them one after another. `begin` appends a chain, and
 * each of its steps goes through `ask`, whose answer calls the step's `then`. That callback sends
 * the next step or calls `end`, which drops the front chain and starts the one behind it. The
 * front of the deque is the chain under way, so a step may be called only from inside a begun
 * chain, and a chain that succeeds must call `end` itself.
 */
#include "lobby/QuestRunner.h"

#include "data/CommData.h"

namespace pomo {

void QuestRunner::begin(Then firstStep, Then onFailure)
{
    m_errands.push_back({std::move(firstStep), std::move(onFailure)});
    // A size of one after the push means that nothing was under way. With two or more, `end`
    // starts this chain later.
    if (m_errands.size() == 1)
        m_errands.front().start();
}

void QuestRunner::end()
{
    m_errands.pop_front();
    if (!m_errands.empty())
        m_errands.front().start();
}

void QuestRunner::ask(Exchange exchange)
{
    exchange.indicator = Indicator::None;
    // The failure callback is copied here because `end` destroys the front errand before `giveUp`
    // runs. By then the next chain, if there is one, has already been started.
    exchange.onFailure = [this, giveUp = m_errands.front().onFailure] {
        end();
        if (giveUp)
            giveUp();
    };
    request(*this, std::move(exchange));
}

void QuestRunner::initialize(Then then)
{
    ask({.send = &CommNet::requestQuestInit,
         .commands = {Command::QuestInit, Command::QuestList},
         .reply = note::kCompletedQuestList,
         .onReply = std::move(then)});
}

// The ordinary list leaves finished quests out, so a quest that it lacks may be either new or finished.
void QuestRunner::list(bool finished, Then then)
{
    ask({.send = finished ? &CommNet::requestQuestlistCheckCompleted : &CommNet::requestQuestlist,
         .commands = {Command::QuestList},
         .reply = note::kCompletedQuestList,
         .onReply = std::move(then)});
}

void QuestRunner::accept(int questId, Then then)
{
    ask({.send = [questId](CommNet& net) { net.requestQuestAcccept(questId); },
         .commands = {Command::AcceptQuest},
         .reply = note::kCompleteAcceptQuest,
         .onReply = std::move(then)});
}

void QuestRunner::update(int questId, Then then)
{
    ask({.send = [questId](CommNet& net) { net.requestQuestUpdate(questId, 1); },
         .reply = note::kCompleteQuestUpdate,
         .onReply = std::move(then),
         .error = note::kFailedQuestUpdate});
}

void QuestRunner::gift(int questId, Then then)
{
    ask({.send = [questId](CommNet& net) { net.requestQuestGift(questId); },
         .commands = {Command::CompleteQuest},
         .reply = note::kCompleteGetQuestGift,
         .onReply = std::move(then)});
}

int QuestRunner::state(int questId)
{
    const CommData& data = CommData::sharedObject();
    const int state = data.getServerQuestStateAtQuestId(questId);
    logDebug("quest {}: progress {}, state {}", questId, data.getServerQuestProgressAtQuestId(questId), state);
    return state;
}

} // namespace pomo
