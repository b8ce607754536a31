/*
 * Declares a row of the post table and the source that supplies it: the source fills a cell
 * through show() and reaches its button through a getter.
 */
#pragma once

#include "Prelude.h"

namespace pomo {

class MsgTableCell final : public TableCell {
public:
    MsgTableCell();

    // Can be called again for another post. It leaves the receive button alone, which the source
    // sets up.
    void show(const Dictionary& post);

    Sprite& getProfilePhoto() const { return *m_photo; }
    Label& getTitleLabel() const { return *m_title; }
    Label& getTextLabel() const { return *m_text; }
    Sprite& getTypeSprite() const { return *m_type; }
    Button& getBtnReceive() const { return *m_receive; }

private:
    Ref<Sprite> m_photo;
    Ref<Label> m_title;
    Ref<Label> m_text;
    Ref<Sprite> m_type;
    Ref<Button> m_receive;
};

/// The store's posts.
class MsgTableDataSource final : public TableSource {
public:
    int rowCount() override;
    Size rowSize(int row) override;
    Ref<TableCell> cellAt(TableView& table, int row) override;

private:
    /// The button's tag is its row.
    static void btnReciveMailCallback(Button& button);
};

} // namespace pomo
