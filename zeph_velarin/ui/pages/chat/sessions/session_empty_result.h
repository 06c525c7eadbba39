#pragma once

#include <QString>
#include <QWidget>

namespace zeph {

/// What the direct-chat list shows when it has no row: a picture (100 × 100) 129 px from the
/// top and its text 12 px below, both centred.
class SessionEmptyView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kTop = 129;
    static constexpr qreal kImageSize = 100;
    static constexpr qreal kGap = 12;

    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] const QString &picture() const { return m_picture; }
    [[nodiscard]] QRectF imageRect() const;
    [[nodiscard]] QRectF textRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    SessionEmptyView(QString picture, QString text, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picture;
    QString m_text;
};

/// No direct chat at all.
class SessionEmptyResult final : public SessionEmptyView {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("暂无私信");
    static inline const QString kPicture = QStringLiteral("assets/rasters/empty_session.svg");
    explicit SessionEmptyResult(QWidget *parent = nullptr);
};

/// The search keyword matches no direct chat.
class SessionSearchEmptyResult final : public SessionEmptyView {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("无搜索结果");
    static inline const QString kPicture = QStringLiteral("assets/rasters/empty_result.svg");
    explicit SessionSearchEmptyResult(QWidget *parent = nullptr);
};

} // namespace zeph
