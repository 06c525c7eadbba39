#pragma once

#include <QWidget>

namespace zeph {

/// While a discovery search runs: the searching picture (100 × 100), 114 px from the top, centred.
class DiscoverSearchingWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kTop = 114;
    static constexpr qreal kImageSize = 100;

    explicit DiscoverSearchingWidget(QWidget *parent = nullptr);
    [[nodiscard]] QRectF imageRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zeph
