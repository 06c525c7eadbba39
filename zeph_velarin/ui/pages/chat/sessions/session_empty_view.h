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

} // namespace zeph
