#pragma once

#include "data/models/message.h"
#include "ui/widgets/user/user_source.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QScrollArea;

namespace zeph {

class UserSource;

/// The mention picker's list: the everyone row when allowed and only "@" is typed, the
/// headers ("域成员", or "符合 <keyword> 的成员") and the 34 px member rows, at most 243 px
/// high. While it lives it watches every key of the application before the focused view (and
/// never takes one, nor the focus): Up and Down move the selection with wrap-around, the main
/// Enter key chooses the selected row, Escape asks to close.
class SendMentionList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxHeight = 243;
    static constexpr int kRowHeight = 34;

    struct Props {
        QList<MentionMember> members;
        int width = 500;
        bool canMentionAll = false;
        QString keyWords;
        /// A row was chosen: its uid ("All" for everyone).
        std::function<void(const QString &uid)> onChoose;
        std::function<void()> onEscape;
        UserSource *users = nullptr; // null: the views' current source when the rows are built
    };

    explicit SendMentionList(Props props, QWidget *parent = nullptr);
    ~SendMentionList() override;

    /// The rows: "All" first when the everyone row shows, then the members.
    [[nodiscard]] const QList<MentionMember> &dealMentionList() const { return m_rows; }
    [[nodiscard]] bool showMentionAll() const;
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] int scrollOffset() const;
    /// The header text above the first member row.
    [[nodiscard]] QString headerText() const;

    void selectNextItem();
    void selectPreviousItem();
    void chooseSelected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void applySelection();
    void scrollToItem(int index);

    Props m_props;
    QList<MentionMember> m_rows;
    int m_selectedIndex = 0;
    int m_previousIndex = 0;
    QScrollArea *m_scroll = nullptr;
    QList<QWidget *> m_rowViews;
};

} // namespace zeph
