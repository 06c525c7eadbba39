#pragma once

#include <QLabel>
#include <QString>

namespace zeph {

/// A confirmation sentence in three runs: prefix and suffix in the dialog's body style, the
/// middle (a user's name) brighter and in medium weight.
class EmphasizedText final : public QLabel {
    Q_OBJECT
public:
    EmphasizedText(QString prefix, QString emphasized, QString suffix, QWidget *parent = nullptr);

    [[nodiscard]] const QString &prefix() const { return m_prefix; }
    [[nodiscard]] const QString &emphasized() const { return m_emphasized; }
    [[nodiscard]] const QString &suffix() const { return m_suffix; }
    /// The sentence as read: the three runs joined.
    [[nodiscard]] QString plainText() const { return m_prefix + m_emphasized + m_suffix; }

private:
    QString m_prefix;
    QString m_emphasized;
    QString m_suffix;
};

} // namespace zeph
