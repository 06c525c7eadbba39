#pragma once

#include <QWidget>

namespace zeph {

/// One tab of the direct-chat bar ("好友", "私信"): boxed 18 px text showing the selected state.
class TabHeader final : public QWidget {
    Q_OBJECT
public:
    TabHeader(const QString &text, bool selected, QWidget *parent = nullptr);
    void setSelected(bool selected);
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_text;
    bool m_selected;
};

} // namespace zeph
