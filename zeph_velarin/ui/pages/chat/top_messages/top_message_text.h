#pragma once

#include "data/models/message.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace zeph {

/// Names of people by uid, as the session's user cache holds them (none while unknown).
using TopMessageNames = std::function<std::optional<QString>(const QString &uid)>;

/// The preview line of a pinned message: "此消息已撤回", or the sender's name, "：" and the
/// message's one-line text with its marks hidden.
[[nodiscard]] QString topMessagePreviewText(const Message &message, const TopMessageNames &names);

/// The preview text in the disabled text colour, one line, elided; leaves the cursor to the bar.
class TopMessageText final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessageText(const Message &message, QWidget *parent = nullptr, TopMessageNames names = {});
    void setMessage(const Message &message);
    [[nodiscard]] const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TopMessageNames m_names;
    QString m_text;
};

} // namespace zeph
