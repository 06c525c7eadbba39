#pragma once

#include "uikit/inputs/input_formatter.h"
#include "uikit/inputs/text_editing_controller.h"

#include <QLineEdit>
#include <QPointer>

namespace ui {

/// The editable line inside every toolkit input: no frame or fill of its own, the application
/// font, text centred vertically, edits passed through the input's formatters (typing, paste,
/// input-method commits and deletes alike), right-click routed to the text-field menu, and the
/// text kept in step with a `TextEditingController`.
class InputField : public QLineEdit {
    Q_OBJECT
public:
    explicit InputField(QWidget *parent = nullptr);

    void setFormatters(QList<InputFormatter> formatters);
    /// Binds to the owner's controller (not owned), or to a controller of the field's own when null.
    void setController(TextEditingController *controller);
    [[nodiscard]] TextEditingController *controller() const { return m_controller; }
    /// Sets the text as the owner does: no formatter runs and no edit is reported.
    void setOwnerText(const QString &text);
    /// Password fields: no cut or copy, neither by keys nor by menu.
    void setCopyAllowed(bool allowed) { m_copyAllowed = allowed; }
    [[nodiscard]] bool copyAllowed() const { return m_copyAllowed; }
    /// Masks the text with one "•" per character.
    void setMasked(bool masked);
    /// Text, placeholder and selection colours.
    void setColors(const QColor &text, const QColor &placeholder, const std::optional<QColor> &selection = {});
    /// Applies a proposed edit as the user would make it (used by the paste path and tests).
    [[nodiscard]] std::optional<TextEditValue> format(const TextEditValue &proposed) const;

signals:
    /// After every accepted user edit, with the whole new text.
    void edited(const QString &text);
    void focusChanged(bool focused);
    void submitted(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    friend class InputFieldValidator;
    QList<InputFormatter> m_formatters;
    QPointer<TextEditingController> m_controller;
    TextEditingController *m_ownController = nullptr;
    QString m_accepted;
    bool m_hadSelection = false;
    bool m_ownerSetting = false;
    bool m_copyAllowed = true;
};

} // namespace ui
