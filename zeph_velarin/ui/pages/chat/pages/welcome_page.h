#pragma once

#include <QWidget>

namespace zeph {

/// The direct-chat page's right side while no chat is open: the welcome picture and, under it,
/// one centred line cut with an ellipsis when the page is narrow.
class WelcomePage final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("当前没有私信，快去找他们来玩！");
    static inline const QString kPicture = QStringLiteral(":/assets/rasters/empty_session_friend_blob.svg");

    explicit WelcomePage(QWidget *parent = nullptr);
    /// The line as drawn at the current width.
    [[nodiscard]] QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zeph
