#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QPointer>

#include <functional>

namespace zeph {

class UserAvatar;
class UserDataStreamBuilder;
class UserItemName;
class ImageSource;
class UserSource;

/// One member row of the mention list (34 px): avatar and name of `uid` through the user
/// binder ("loading" until the user is known), highlighted while hovered or selected. A click
/// chooses the member once the user is known.
class SendMentionListItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kHeight = 34;

    SendMentionListItem(QString uid, bool selected, std::function<void(const QString &uid)> onChoose,
                        QWidget *parent, UserSource &users, ImageSource &images);

    [[nodiscard]] const QString &uid() const { return m_uid; }
    [[nodiscard]] bool selected() const { return m_selected; }
    void setSelected(bool selected);
    [[nodiscard]] QString shownName() const;
    /// Runs the row's click: chooses the member when the user is known.
    void clickItem();

    QSize sizeHint() const override { return {200, kHeight}; }

protected:
    void tapped(const QPoint &) override { clickItem(); }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLooks();

    QString m_uid;
    bool m_selected;
    bool m_userKnown = false;
    bool m_vip = false;
    QString m_name;
    std::function<void(const QString &)> m_onChoose;
    UserAvatar *m_avatar = nullptr;
    UserItemName *m_nameView = nullptr;
    UserDataStreamBuilder *m_binder = nullptr;
};

/// The everyone row: a round pink "@" badge and "全体成员"; releasing a press chooses "All".
class MentionAllItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    MentionAllItem(bool selected, std::function<void()> onChoose, QWidget *parent = nullptr);
    [[nodiscard]] bool selected() const { return m_selected; }
    void setSelected(bool selected);
    QSize sizeHint() const override { return {200, SendMentionListItem::kHeight}; }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected;
    std::function<void()> m_onChoose;
};

} // namespace zeph
