#pragma once

#include <QWidget>

class QPainter;

namespace zeph {

/// The date divider between two days of a conversation: the date text, indented, in the
/// disabled text colour, on a line 20 px high. The painted row draws it through `paint`, so the
/// view and the row look the same.
class DateLine final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 20;
    static constexpr int kIndent = 61;

    explicit DateLine(QString text, QWidget *parent = nullptr);

    void setText(QString text);
    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] static QFont font();
    /// Draws `text` vertically centred in `box`, `kIndent` px from its left edge.
    static void paint(QPainter &painter, const QRect &box, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace zeph
