#pragma once

#include <QObject>
#include <QString>

namespace ui {

/// The text of an input as its owner holds it: the owner reads and sets the text here and the input
/// shows it. An input never deletes a controller it was given.
class TextEditingController : public QObject {
    Q_OBJECT
public:
    explicit TextEditingController(QString text = {}, QObject *parent = nullptr);
    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    void clear() { setText({}); }

signals:
    void textChanged(const QString &text);

private:
    QString m_text;
};

} // namespace ui
