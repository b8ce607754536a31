/*
 * Shows one notice's picture on a board, from the writable path if the file is there, otherwise
 * through the shared downloader. setData has to follow construction, since the link, the "never
 * again" button and the download callback all read the stored notice. The downloader has one
 * delegate, so the popup registers before it asks and withdraws once its file is there, when the
 * link is opened and on closing.
 */
#include "lobby_social/MainNotice.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "net/WrapperClass.h"

namespace pomo {

namespace {

constexpr char kFolder[] = "main/notice/";
constexpr float kButtonMargins = 170;

enum NoticeZ { kPictureZ = 2, kLinkZ = 3, kButtonZ = 5 };

} // namespace

MainNotice::MainNotice(int position)
    : m_position(position), m_board(content().addAt(makePicture(kFolder, "notice_back.png"), kCanvasCentre, 1))
{
    setKeyboardEvent(*this);
    removeCloseBtn();

    const Size board = m_board->size();
    addButton(
        *m_board, picturePath(kFolder, "notice_btn_x.png"), {34, board.height - 34}, [this] { removePopupLayer(); },
        kButtonZ);
    addButton(
        *m_board, picturePath(kFolder, "notice_btn_nosee.png"), {board.width - 93, 39}, [this] { neverShowAgain(); },
        kButtonZ);

    const auto link = addButton(
        *m_board, picturePath("roll/", "roll_back.png"), board.centre(), [this] { openLink(); }, kLinkZ);
    link->setOpacity(0);
    // The link button is unseen itself. At the board's height less 170 it leaves 85 free at the
    // top and the bottom, where the other two buttons sit.
    stretchTo(*link, {board.width, board.height - kButtonMargins});
}

void MainNotice::setData(const stNoticeData& notice)
{
    m_notice = notice;
    // A notice without a picture keeps the bare board, and its link still works.
    if (notice.imageFileName.empty())
        return;
    if (CommUtil::existFileFromWriteablePath(notice.imagePath()))
        return onImageDownloadComplete();
    DownLoadImage::Instance().delegate = this;
    DownLoadImage::Instance().ImageDownload(notice.imageUrl, notice.imagePath());
}

void MainNotice::onImageDownloadComplete()
{
    // It may be the picture of a notice that was closed before this one.
    const std::string path = m_notice.imagePath();
    if (!CommUtil::existFileFromWriteablePath(path))
        return;

    stopAwaitingPicture();
    // A file that gives no sprite is deleted. If it stayed, setData would find it the next time
    // and not download it again.
    if (const auto picture = CommUtil::getSpriteFromWriteablePath(path))
        m_board->addAt(picture, m_board->size().centre(), kPictureZ);
    else
        files().remove(files().writablePath() + path);
}

void MainNotice::stopAwaitingPicture()
{
    // Another notice may have registered since, and its registration must stay.
    if (auto& delegate = DownLoadImage::Instance().delegate; delegate.get() == this)
        delegate = nullptr;
}

void MainNotice::openLink()
{
    stopAwaitingPicture();
    if (!m_notice.linkUrl.empty())
        WrapperClass::Instance().openURL(m_notice.linkUrl);
}

void MainNotice::neverShowAgain()
{
    CommData& data = CommData::sharedObject();
    data.setNoticeNeverSee(m_notice.index, true);
    data.saveNoticeNeverSee();
    removePopupLayer();
}

void MainNotice::onClosing()
{
    stopAwaitingPicture();
    if (auto* lobby = runningLobby<MainScene>())
        lobby->showPomoNotice(m_position);
}

} // namespace pomo
