#pragma once

#include <QWidget>

namespace ui {

/// A titled description block (the area banner setting's "域横幅" block): an 18-px title row,
/// 6 px of space, then the content text in a box of the given size.
class ButtonSetting : public QWidget {
    Q_OBJECT
public:
    ButtonSetting(const QString &title, const QString &content, qreal contentHeight, qreal contentWidth,
                  Qt::Alignment contentAlignment = Qt::AlignTop, QWidget *parent = nullptr);

    /// The banner setting's block with its fixed texts and sizes.
    [[nodiscard]] static ButtonSetting *areaBanner(QWidget *parent = nullptr);
};

} // namespace ui
