#pragma once

#include <QWidget>

namespace zeph {

/// Where the discovery grid has nothing: the empty-result picture (100 × 100) 187 px from the
/// top, "未找到匹配结果" 12 px below it, centred.
class DiscoverEmpty final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("未找到匹配结果");
    static constexpr qreal kTop = 187;
    static constexpr qreal kImageSize = 100;
    static constexpr qreal kGap = 12;

    explicit DiscoverEmpty(QWidget *parent = nullptr);
    [[nodiscard]] QRectF imageRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zeph
