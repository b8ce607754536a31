/*
 * Opens the mailbox, loads its list and receives one post or all of them. Each receive, whether it
 * worked or not, is followed by a fresh list request that reloads the table, the balances and the
 * post count. m_receiveAllLocked records whether the receive-all button is spent, and
 * applyMailLocks turns that into the button's state.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/ui/CommLoading.h"
#include "lobby/LobbyRequest.h"
#include "lobby_social/MsgTableDataSource.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "main/msg/";
constexpr float kFirstLoadGuardSeconds = 60;
constexpr int kSpentOpacity = 110;

enum class Tag { ReceiveAll = 1004, Table = 4003 };
enum class Z { ReceiveAll = 4, Table = 6 };

void sendListRequest(CommNet& net)
{
    net.requestPostInfo(PostFilter::Mail);
}

} // namespace

void MainScene::initMessageBox()
{
    Layer& mail = addPanel(Panel::Mail, picturePath(kFolder, "msg_bg.png"));
    addButton(
        mail, picturePath(kFolder, "msg_btn_all.png"), fromCentre(0, -236), [this] { reciveMessageBoxAll(); },
        Z::ReceiveAll, Tag::ReceiveAll);
    // Locked until the list has arrived, since it is not yet known whether there is anything to
    // receive.
    m_receiveAllLocked = true;
    getMessageData();
}

void MainScene::getMessageData()
{
    request(*this, {.send = sendListRequest,
                    .reply = note::kCompletedPostList,
                    .onReply = [this] { completedPostList(); },
                    .error = note::kErrorPostList,
                    .onDismiss = [this] { btnClosePopupCallback(); },
                    .guardSeconds = kFirstLoadGuardSeconds});
}

void MainScene::completedPostList()
{
    // Must be cleared before countPosts, which can set the lock but not lift it. An empty list
    // therefore locks the button again at once.
    m_receiveAllLocked = false;
    countPosts();
    messageTable();
}

void MainScene::messageTable()
{
    if (Layer* mail = panel(Panel::Mail)) {
        mail->addAt(make<TableView>(make<MsgTableDataSource>(), Size{580, 460}, TableView::Direction::Vertical),
                    fromCentre(-290, -160), Z::Table, Tag::Table);
    }
}

void MainScene::reciveMessageBoxPost(int row)
{
    // The row may no longer have a post, in which case nothing is sent. The post itself is
    // captured, so the request does not depend on the row later.
    const auto post = CommData::sharedObject().getPostDicAtIndex(row);
    if (!post || isBusy())
        return;
    receivePosts(
        [post](CommNet& net) { net.requestDeleteOnePost(post->getInt(key::kLowIdx), post->getInt(key::kHighIdx)); });
}

void MainScene::reciveMessageBoxAll()
{
    if (isBusy())
        return;
    m_receiveAllLocked = true;
    CommData::sharedObject().setReceiveAll(true);
    receivePosts(&CommNet::requestDeleteAllPost);
}

// Taking a post can lead to merging items, so the exchange also waits for the merge count to reach
// zero. The indicator is kept up because a list request follows.
void MainScene::receivePosts(std::function<void(CommNet&)> send)
{
    request(*this, {.send = std::move(send),
                    .commands = {Command::TakePost, Command::MergeItem, Command::UnpackItem},
                    .reply = note::kCompletedDeletePost,
                    .onReply = [this] { completedDeletePost(true); },
                    .until = [] { return CommData::sharedObject().getMergeCount() == 0; },
                    .indicator = Indicator::Kept,
                    .onFailure = [this] { completedDeletePost(false); }});
}

// A receive that failed may still have taken some posts, so the list is loaded again, behind the failure's box.
void MainScene::completedDeletePost(bool received)
{
    // Reset on success and failure alike, so the receive-all mode does not outlast its request.
    CommData::sharedObject().setReceiveAll(false);
    const auto reloaded = [this] { completedPostListWithDelete(); };
    request(*this, {.send = sendListRequest,
                    .reply = note::kCompletedPostList,
                    .onReply = reloaded,
                    .error = note::kErrorPostList,
                    .onError = reloaded,
                    .indicator = received ? Indicator::Shown : Indicator::None,
                    .message = received ? std::optional(Text::ServerError) : std::nullopt,
                    .onFailure = reloaded});
}

void MainScene::completedPostListWithDelete()
{
    // The mailbox may have been closed by the time the list arrives; the balances and the count
    // are brought up to date even so.
    if (const Layer* mail = panel(Panel::Mail)) {
        if (auto* table = mail->child<TableView>(Tag::Table))
            table->reloadData();
    }
    updateGoldAndRuby();
    countPosts();
}

void MainScene::countPosts()
{
    auto& data = CommData::sharedObject();
    data.setPostMainDisplayCount(data.getPostCount());
    m_receiveAllLocked |= data.getPostCount() == 0;
    applyMailLocks();
}

void MainScene::applyMailLocks()
{
    const Layer* mail = panel(Panel::Mail);
    if (Button* receiveAll = mail ? findButton(*mail, Tag::ReceiveAll) : nullptr) {
        // Loading disables the button without dimming it; only the lock lowers the opacity.
        receiveAll->setEnabled(!m_receiveAllLocked && !CommLoading::isShown());
        receiveAll->setOpacity(m_receiveAllLocked ? kSpentOpacity : 255);
    }
}

} // namespace pomo
