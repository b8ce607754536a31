#include "server/commands/Commands.h"

#include <algorithm>

namespace pomo::server::commands {
namespace {

constexpr int kLongestRanking = 50;
constexpr int kWeeklyRanking = 1;
constexpr int kSingleGame = 1;

/// The player and its buddies, best first; of equals, the older account.
std::vector<Standing> rankBuddies(const Request& request, int period)
{
    std::vector<Standing> standings = request.accounts.circleOf(request.player, period);
    std::ranges::sort(standings, {}, [](const Standing& standing) { return std::pair(-standing.score, standing.idx); });
    numberInOrder(standings);
    return standings;
}

/// From 0.
std::size_t placeAmongBuddies(const Request& request, int period)
{
    const auto standings = rankBuddies(request, period);
    return static_cast<std::size_t>(std::ranges::find(standings, request.player.idx(), &Standing::idx) -
                                    standings.begin());
}

int currentPeriod(const Request& request)
{
    return request.player.now().rankingPeriod();
}

int requestedPeriod(const Request& request)
{
    const int period = intAt(request.body, "RankingIdx", -1);
    return period < 0 ? currentPeriod(request) : period;
}

Json::Value rankingJson(const Request& request, const std::vector<Standing>& standings)
{
    Json::Value rows(Json::arrayValue);
    for (const Standing& standing : standings) {
        if (standing.rank > kLongestRanking && standing.idx != request.player.idx())
            continue;
        const Accounts::Face face = request.accounts.faceOf(standing.idx);
        rows.append(object({{"Rank", standing.rank},
                            {"RankPoint", standing.score},
                            {"UserIdx", standing.idx},
                            {"UId", face.userId},
                            {"Lev", face.level},
                            {"SData", request.profileLineOf(face.userId, face.profileLine)}}));
    }
    return object({{"Ranking", rows}, {"RankingIdx", currentPeriod(request)}});
}

void raiseTo(Account& account, Tally tally, int score, int slot = 0)
{
    account.addToTally(tally, std::max(score, account.count(tally, slot)) - account.count(tally, slot), slot);
}

void recordScore(const Request& request)
{
    Account& player = request.player;
    const int period = currentPeriod(request);
    const std::size_t placeBefore = placeAmongBuddies(request, period);
    for (const Json::Value& entry : arrayAt(request.body, "Ranking")) {
        const int score = intAt(entry, "RankPoint");
        if (intAt(entry, "Type") == kWeeklyRanking) {
            player.addWeekScore(score);
            raiseTo(player, Tally::WeekBest, score, period);
        } else {
            raiseTo(player, Tally::BestScore, score);
        }
    }
    if (placeAmongBuddies(request, period) < placeBefore)
        player.mail({PostType::RankRise, {{}, kRankRisePack}});
}

void tellDefender(const Request& request)
{
    auto defender = request.accounts.find(request.player.count(Tally::Defender));
    if (!defender || request.number("GameType") != kSingleGame)
        return;
    defender->mail({.type = PostType::Defense,
                    .contents = toText(object({{"RankPoint", std::max(request.number("RankPoint"), 0)}})),
                    .sender = request.player.idx()});
}

int defensePoints(const Post& post)
{
    const auto contents = parseObject(post.contents);
    return contents ? intAt(*contents, "RankPoint") : 0;
}

// The defense record adds up the points of the results that it lists, and takes the results once they are counted.
// Were that answer lost, it would offer them again: so the results whose points make up the sum, oldest first, are
// set aside in the same transaction. Any other sum is only added.
void setAsideCountedDefenses(Account& player, int points)
{
    if (points <= 0)
        return;
    std::vector<Post> counted;
    int sum = 0;
    for (const Post& post : player.listedDefenseResults()) {
        counted.push_back(post);
        if ((sum += defensePoints(post)) >= points)
            break;
    }
    if (sum != points)
        return;
    for (Post& post : counted) {
        post.type = PostType::CountedDefense;
        player.save(post);
    }
}

} // namespace

Json::Value rankingList(const Request& request)
{
    const int period = requestedPeriod(request);
    std::vector<Standing> standings = request.accounts.leaders(period, kLongestRanking);
    if (std::ranges::find(standings, request.player.idx(), &Standing::idx) == standings.end())
        standings.push_back(request.accounts.standingOf(request.player, period));
    return rankingJson(request, standings);
}

// The lobby takes the current week from this list alone.
Json::Value buddyRankingList(const Request& request)
{
    if (request.weekShown)
        *request.weekShown = currentPeriod(request);
    return rankingJson(request, rankBuddies(request, requestedPeriod(request)));
}

// The lobby's refill of an empty week and the defense record's collection may bring the same sum: only the record
// says that its points are those of defense results.
Json::Value updateRanking(const Request& request)
{
    const int points = request.number("RankPoint");
    request.player.addWeekScore(points);
    if (request.number("Defense") != 0)
        setAsideCountedDefenses(request.player, points);
    else
        request.note("score-refill");
    return {};
}

// The lobby claims the reward of the week before the one that its ranking shows, which may have ended since: the
// claim is for that week while the next has not ended as well, so that a turn between the look and the claim loses
// neither week's reward.
Json::Value rankingReward(const Request& request)
{
    const int current = currentPeriod(request);
    const std::optional<int> shown = request.weekShown ? *request.weekShown : std::nullopt;
    const int lastPeriod = (shown && *shown >= current - 1 && *shown <= current ? *shown : current) - 1;
    require(request.player.count(Tally::WeeklyRewardPaid, lastPeriod) == 0);
    request.player.setTally(Tally::WeeklyRewardPaid, 1, lastPeriod);
    const std::size_t place = std::min(placeAmongBuddies(request, lastPeriod), kWeeklyRewards.size() - 1);
    request.player.mail({PostType::WeeklyRank, kWeeklyRewards[place]});
    return {};
}

Json::Value startGame(const Request& request)
{
    Account& player = request.player;
    require(player.count(Tally::GameOpen) == 0, wire::rtn::kEarlierGameOpen);
    player.charge(dice(1));
    player.setTally(Tally::GameOpen, 1);

    // A two-player match is reported as a single one when the opponent has left; it still attacked nobody's defense.
    const int target = request.number("TargetIdx");
    player.setTally(Tally::Defender, target == request.partner || target == player.idx() ? 0 : target);
    return {};
}

Json::Value cancelGame(const Request& request)
{
    request.player.setTally(Tally::GameOpen, 0);
    return {};
}

Json::Value endGame(const Request& request)
{
    Account& player = request.player;
    require(player.count(Tally::GameOpen) != 0);
    player.setTally(Tally::GameOpen, 0);

    player.addToTally(request.number("Win") != 0 ? Tally::Wins : Tally::Losses, 1);
    player.addExp(request.number("Exp"));
    player.credit(gold(std::max(intAt(memberAt(request.body, "Point"), "Balance"), 0)));
    recordScore(request);
    tellDefender(request);
    return levelJson(player);
}

} // namespace pomo::server::commands
