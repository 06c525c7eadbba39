#pragma once

#include <QWidget>

namespace ui {
class BoxedText;
}

namespace zeph {

/// The membership prompt for moving pictures: "申请认证", the explanation about the avatar or
/// the banner, "取消" (closes with no result) and "申请认证" (closes with `true`).
class GifAlertDialog final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("申请认证");

    explicit GifAlertDialog(bool avatar, QWidget *parent = nullptr);
    /// "想要设置个性化的动态头像？申请认证即可支持上传GIF动图" or its banner form.
    [[nodiscard]] static QString text(bool avatar);
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *applyButton() const { return m_apply; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_apply = nullptr;
};

} // namespace zeph
