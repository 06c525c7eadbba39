#pragma once

#include "data/models/message.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace zeph {

/// The time of a message in its header: "MM月dd日 HH:mm:ss", with the year in front for another
/// year, in the theme's date-time colour. The painted row draws it through `paint`.
class MessageTime final : public QWidget {
    Q_OBJECT
public:
    /// From the top of the text box to the baseline.
    static constexpr int kBaseline = 15;
    static constexpr int kHeight = 18;

    explicit MessageTime(const Message &message, QWidget *parent = nullptr);

    void setMessage(const Message &message);
    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] static QFont font();
    [[nodiscard]] static int naturalWidth(const QString &text);
    /// Draws `text` at `box`'s left with its baseline `kBaseline` px below `box`'s top, ending in
    /// an ellipsis when `box` is narrower than the text.
    static void paint(QPainter &painter, const QRect &box, const QString &text, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace zeph
