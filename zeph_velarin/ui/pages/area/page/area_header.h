#pragma once

#include <QWidget>

namespace zeph {

/// The area header: name (or a 180 x 24 loading block), the "more" control, and "ID: " with
/// the code and its copy control (or a 90 x 22 loading block).
class AreaHeader final : public QWidget {
    Q_OBJECT
public:
    AreaHeader(QString code, QString name, QWidget *more = nullptr, QWidget *parent = nullptr);
    [[nodiscard]] QString nameText() const;
    [[nodiscard]] QString codeText() const;
    /// Copies the code with the "已复制" notice ("复制失败" when the clipboard refuses); an
    /// empty code does nothing.
    static void copyCode(const QString &code);
};

} // namespace zeph
