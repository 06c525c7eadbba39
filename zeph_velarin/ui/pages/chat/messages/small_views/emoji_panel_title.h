#pragma once

#include <QWidget>

namespace zeph {

/// A section heading of the emoji panel ("最近使用", "全部表情"): one line 18 px high across the
/// full width, the text 8 px in, ending in an ellipsis when it does not fit.
class EmojiPanelTitle final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 18;
    static constexpr int kIndent = 8;

    explicit EmojiPanelTitle(QString data, QWidget *parent = nullptr);

    [[nodiscard]] const QString &data() const { return m_data; }
    /// The text as drawn at the current width.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {kIndent, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_data;
};

} // namespace zeph
