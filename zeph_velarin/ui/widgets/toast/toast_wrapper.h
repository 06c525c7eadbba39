#pragma once

#include "etc/toast/toast_type.h"

#include <QWidget>

namespace zeph {

/// The look of one toast: a dark rounded box with one line of white text (info, success,
/// error), or the compact hint box with a soft shadow (small).
class ToastWrapper final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 500;

    ToastWrapper(QString message, ToastType type, QWidget *parent = nullptr);

    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] ToastType type() const { return m_type; }
    [[nodiscard]] QSize sizeHint() const override;
    /// The message as drawn: cut with an ellipsis only beyond the widest toast.
    [[nodiscard]] QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool isSmall() const { return m_type == ToastType::small; }
    [[nodiscard]] QMargins textMargins() const;

    QString m_message;
    ToastType m_type;
    QFont m_font;
    QColor m_textColor;
};

} // namespace zeph
