#pragma once

#include "bloc/state_holder.h"
#include "data/models/message.h"
#include "logic/bloc/area/area_state.h"

#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace ui {
class BoxedIcon;
class TransparentPointerMaskLayer;
} // namespace ui

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).
using AreaStates = bloc::StateHolder<AreaState>;
class MessageRow;
struct MessageRowActions;
class TopMessageBloc;

/// Opens and closes the pinned list panel for one owner (the header's button or the bar): at
/// most one panel per owner, in the window's overlay under the pinned-list button, behind a
/// mask whose press closes it and still reaches the view beneath; Escape in that window closes
/// it too. Every close, the owner's end included, tells the holder the panel is gone.
class TopMessageListPresenter final {
public:
    static constexpr int kPanelWidth = 350;
    static constexpr int kPanelHeight = 313;
    /// The panel's right edge stands this far left of the button's.
    static constexpr int kRightGap = 8;

    explicit TopMessageListPresenter(TopMessageBloc &bloc);
    ~TopMessageListPresenter();
    TopMessageListPresenter(const TopMessageListPresenter &) = delete;
    TopMessageListPresenter &operator=(const TopMessageListPresenter &) = delete;

    /// Removes this owner's panel, then opens one scrolled to `targetMessageId` ("" for the
    /// top) when the pinned-list button is on screen.
    void showTopMessageList(const QString &targetMessageId);
    void close();
    [[nodiscard]] QWidget *panel() const { return m_panel; }

    /// The pinned-list button the panel is placed under: one for the whole program.
    [[nodiscard]] static QWidget *buttonKey();
    static void setButtonKey(QWidget *button);

private:
    QPointer<TopMessageBloc> m_bloc;
    QPointer<QWidget> m_panel;
    std::unique_ptr<ui::TransparentPointerMaskLayer> m_mask;
};

/// The header's "置顶消息" button, lit while the panel is open.
class TopMessageListButton final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessageListButton(TopMessageBloc &bloc, QWidget *parent = nullptr);
    ~TopMessageListButton() override;
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }
    [[nodiscard]] TopMessageListPresenter &presenter() { return m_presenter; }

private:
    TopMessageListPresenter m_presenter;
    ui::BoxedIcon *m_icon;
};

/// "当前频道暂无置顶消息" under the empty picture.
class EmptyTopMessage final : public QWidget {
    Q_OBJECT
public:
    explicit EmptyTopMessage(QWidget *parent = nullptr);
};

enum class TopMessageBadgeKind { removeTop, scrollTo };

/// One badge: "定位消息" jumps to the message, "取消置顶" unpins it.
class TopMessageItemBadgeButton final : public QWidget {
    Q_OBJECT
public:
    TopMessageItemBadgeButton(TopMessageBadgeKind kind, TopMessageBloc &bloc, Message message, QWidget *parent = nullptr);
    [[nodiscard]] TopMessageBadgeKind kind() const { return m_kind; }
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }

private:
    TopMessageBadgeKind m_kind;
    ui::BoxedIcon *m_icon;
};

/// The row's badges, only with the privilege to pin; they follow it live.
class TopMessageItemBadges final : public QWidget {
    Q_OBJECT
public:
    TopMessageItemBadges(TopMessageBloc &bloc, AreaStates *area, Message message, QWidget *parent = nullptr);
    [[nodiscard]] QList<TopMessageItemBadgeButton *> buttons() const;
    [[nodiscard]] QSize sizeHint() const override;

private:
    void rebuild(bool canEdit);
    TopMessageBloc &m_bloc;
    Message m_message;
};

/// A pinned message's body in the list's row container, with the badges as its toolbar while
/// lit. A deleted or recalled message shows nothing.
class TopMessageRouter final : public QWidget {
    Q_OBJECT
public:
    TopMessageRouter(TopMessageBloc &bloc, AreaStates *area, const Message &message, std::function<void()> close,
                     QWidget *parent = nullptr);
    [[nodiscard]] int heightAt(int width) const;
    [[nodiscard]] MessageRow *row() const { return m_row; }
    [[nodiscard]] TopMessageItemBadges *badges() const { return m_badges; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();
    Message m_message;
    MessageRow *m_row = nullptr;
    TopMessageItemBadges *m_badges = nullptr;
    std::shared_ptr<MessageRowActions> m_actions;
};

/// A divider line (clear above the first row), then the row.
class TopMessageListItem final : public QWidget {
    Q_OBJECT
public:
    TopMessageListItem(TopMessageBloc &bloc, AreaStates *area, const Message &message, std::function<void()> close,
                       bool showDivider, QWidget *parent = nullptr);
    [[nodiscard]] int heightAt(int width) const;
    [[nodiscard]] const Message &message() const { return m_message; }
    [[nodiscard]] TopMessageRouter *router() const { return m_router; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Message m_message;
    bool m_showDivider;
    TopMessageRouter *m_router;
};

/// The pinned messages newest first, 7 px apart; its rows light up in their own hover scope.
/// Opened at a target, it scrolls that row to the top and lights it for 1.3 s.
class TopMessageListScrollView final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kHighlightMs = 1300;
    TopMessageListScrollView(TopMessageBloc &bloc, AreaStates *area, QString targetMessageId, std::function<void()> close,
                             QWidget *parent = nullptr);
    ~TopMessageListScrollView() override;
    [[nodiscard]] QList<TopMessageListItem *> items() const { return m_items; }
    [[nodiscard]] TopMessageListItem *item(const QString &messageId) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void rebuild();
    void layoutItems();
    void revealTarget();
    TopMessageBloc &m_bloc;
    QPointer<AreaStates> m_area;
    QString m_target;
    std::function<void()> m_close;
    QList<TopMessageListItem *> m_items;
    QString m_lit;
};

/// The panel's content: the pinned theme, the title "置顶消息(n)" and the list or the empty
/// view, rebuilt when the count changes.
class TopMessageListView final : public QWidget {
    Q_OBJECT
public:
    TopMessageListView(TopMessageBloc &bloc, AreaStates *area, QString targetMessageId, std::function<void()> close,
                       QWidget *parent = nullptr);
    [[nodiscard]] QString title() const;
    [[nodiscard]] TopMessageListScrollView *scrollView() const { return m_scroll; }
    [[nodiscard]] EmptyTopMessage *emptyView() const { return m_empty; }

private:
    void rebuild(int count);
    TopMessageBloc &m_bloc;
    QPointer<AreaStates> m_area;
    QString m_target;
    std::function<void()> m_close;
    QLabel *m_title;
    QWidget *m_body;
    TopMessageListScrollView *m_scroll = nullptr;
    EmptyTopMessage *m_empty = nullptr;
};

/// The 350 x 313 dark rounded box with a shadow around the panel's content.
class TopMessageListContainer final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessageListContainer(TopMessageListView *view, QWidget *parent = nullptr);
    [[nodiscard]] TopMessageListView *view() const { return m_view; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TopMessageListView *m_view;
};

} // namespace zeph
