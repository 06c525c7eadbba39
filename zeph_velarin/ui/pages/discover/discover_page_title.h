#pragma once

#include <QWidget>

namespace zeph {

/// The heading above the discovery grid: "搜索结果" while search results show, else "推荐游戏域";
/// one line, cut with an ellipsis, from the page's left padding.
class DiscoverPageTitle final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 64;

    explicit DiscoverPageTitle(QWidget *parent = nullptr);
    void setValues(bool onSearch, qreal paddingLeft, qreal paddingRight);
    [[nodiscard]] QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_onSearch = false;
    qreal m_left = 0;
    qreal m_right = 0;
};

} // namespace zeph
