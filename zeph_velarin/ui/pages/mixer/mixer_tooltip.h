#pragma once

#include <QString>
#include <QWidget>

namespace ui {
class FixedText;
} // namespace ui

namespace zeph {

/// A one-line text row of the mixer's popups, cut with an ellipsis.
class MixerTooltip final : public QWidget {
    Q_OBJECT
public:
    explicit MixerTooltip(QString text, QWidget *parent = nullptr);
    void setText(const QString &text);
    [[nodiscard]] QString text() const;

private:
    ui::FixedText *m_text;
};

} // namespace zeph
