#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

namespace zeph {

/// The invitation link in a box with "复制邀请": a press copies the link and reads "已复制" for
/// three seconds, during which a press does nothing. A copy the clipboard refuses says so and
/// leaves the button as it was.
class InvitationLinkWidget final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCopy = QStringLiteral("复制邀请");
    static inline const QString kCopied = QStringLiteral("已复制");
    static inline const QString kCopyFailed = QStringLiteral("复制失败");
    static constexpr int kCopiedMs = 3000;

    InvitationLinkWidget(QString link, std::function<bool(const QString &)> copy, QWidget *parent = nullptr);

    [[nodiscard]] const QString &link() const { return m_link; }
    [[nodiscard]] bool disabled() const { return m_disabled; }
    [[nodiscard]] ui::Button *button() const { return m_button; }
    void press();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void apply();
    QString m_link;
    std::function<bool(const QString &)> m_copy;
    ui::Button *m_button = nullptr;
    bool m_disabled = false;
};

} // namespace zeph
