#pragma once

#include <QString>
#include <QWidget>

namespace zeph {

/// Marks the page below it with its route ("/chat", "/area/detail", ...). Descendants find the
/// nearest one through `maybeOf` / `of`.
class ImageLabelProvider final : public QWidget {
    Q_OBJECT
public:
    ImageLabelProvider(QString label, QWidget *child, QWidget *parent = nullptr);

    [[nodiscard]] const QString &label() const { return m_label; }
    /// Replacing the text tells the pages below to decide again.
    void setLabel(const QString &label);

    [[nodiscard]] static ImageLabelProvider *maybeOf(const QWidget *view);
    /// As `maybeOf`, but a missing provider is a programming error (asserts, then gives null).
    [[nodiscard]] static ImageLabelProvider *of(const QWidget *view);

Q_SIGNALS:
    void labelChanged(const QString &label);

private:
    QString m_label;
};

} // namespace zeph
