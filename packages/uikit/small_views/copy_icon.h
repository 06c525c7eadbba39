#pragma once

#include "uikit/boxed_rows/boxed_icon.h"

namespace ui {

/// Copies a text with a notice. The toolkit knows no clipboard service: the owner passes the
/// function that copies and notifies (the app's clipboard service with the notice "已复制").
class CopyIcon : public BoxedIcon {
    Q_OBJECT
public:
    static inline const QString notice = QStringLiteral("已复制");

    CopyIcon(QString text, std::function<void(const QString &text)> copyWithNotice, QWidget *parent = nullptr);

private:
    QString m_text;
    std::function<void(const QString &)> m_copy;
};

} // namespace ui
