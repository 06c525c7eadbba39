#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class Button;
class SingleLineSearchBar;
} // namespace ui

namespace zeph {

class DiscoverBloc;

/// The row above the discovery page: the area search field (424 × scale × 0.85 wide, at most 20
/// characters) and the "创建" button, centred in the content. Every change and submission of the
/// text goes to the holder as a search, every change of focus as a focus event.
class DiscoverAreaSearchBar final : public QWidget {
    Q_OBJECT
public:
    /// The window's title bar lies over the page's top 35 px: the row's controls sit below it.
    static constexpr int kTitleBarInset = 36;
    static constexpr int kHeight = kTitleBarInset + 52;
    static constexpr int kMaxLength = 20;
    static constexpr qreal kFieldWidth = 424 * 0.85;
    static inline const QString kHint = QStringLiteral("输入域ID/你感兴趣的游戏域");

    DiscoverAreaSearchBar(DiscoverBloc &bloc, std::function<void()> onCreate, QWidget *parent = nullptr);

    void setValues(qreal paddingLeft, qreal paddingRight, qreal scale);
    /// Empties the field without a search (the page was left).
    void clear();
    [[nodiscard]] ui::SingleLineSearchBar *field() const { return m_field; }
    [[nodiscard]] ui::Button *createButton() const { return m_create; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QPointer<DiscoverBloc> m_bloc;
    ui::SingleLineSearchBar *m_field;
    ui::Button *m_create;
    qreal m_left = 0;
    qreal m_right = 0;
    qreal m_scale = 1;
};

} // namespace zeph
