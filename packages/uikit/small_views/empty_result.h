#pragma once

#include <QWidget>

class QTimer;

namespace ui {

struct EmptyResultProps {
    QString image;
    QString caption;
    qreal topGap = 0;
    /// Qt::AlignTop (start) or Qt::AlignVCenter (centre).
    Qt::Alignment alignment = Qt::AlignVCenter;
    qreal imageHeight = 100;
    qreal imageWidth = 100;
    qreal fontSize = 12;
};

/// Where a list has nothing to show: a picture with a caption under it, or, while a search
/// runs ("搜索中" in the caption), the picture with "搜索中" and typed dots.
class EmptyResult : public QWidget {
    Q_OBJECT
public:
    static inline const QString searching = QStringLiteral("搜索中");

    explicit EmptyResult(EmptyResultProps props, QWidget *parent = nullptr);

    [[nodiscard]] const EmptyResultProps &props() const { return m_props; }
    /// The caption as drawn now (with the dots typed so far while searching).
    [[nodiscard]] QString shownCaption() const;
    [[nodiscard]] bool isSearching() const { return m_props.caption.contains(searching); }
    /// Caption size and colour, light dialogs included.
    [[nodiscard]] qreal captionSize() const;
    [[nodiscard]] QColor captionColor() const;
    [[nodiscard]] QRectF imageRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void typeNext();
    [[nodiscard]] qreal contentHeight() const;
    EmptyResultProps m_props;
    QTimer *m_typing = nullptr;
    int m_typed = 0;
    int m_rounds = 0;
};

} // namespace ui
