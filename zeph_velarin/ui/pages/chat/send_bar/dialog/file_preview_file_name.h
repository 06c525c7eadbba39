#pragma once

#include <QString>
#include <QWidget>

#include <utility>

class QLabel;

namespace zeph {

/// The name line: a name of 10 or more characters shows its last 10 whole after the rest, which
/// may be cut with an ellipsis, so the end and the extension stay visible.
class FilePreviewFileName final : public QWidget {
    Q_OBJECT
public:
    explicit FilePreviewFileName(const QString &name, QWidget *parent = nullptr);
    /// The two texts shown (the second is empty for a short name).
    [[nodiscard]] static std::pair<QString, QString> split(const QString &name);
    [[nodiscard]] QString headText() const;
    [[nodiscard]] QString tailText() const;

private:
    QLabel *m_head;
    QLabel *m_tail = nullptr;
};

} // namespace zeph
