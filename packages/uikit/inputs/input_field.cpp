#include "uikit/inputs/input_field.h"

#include "app_theme/app_text_style.h"
#include "uikit/inputs/text_field_menu_hook.h"
#include "app_theme/app_colors.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QValidator>

using app_theme::AppColors;

namespace ui {

namespace {

// Masked text shows one bullet per character whatever the platform style draws.
class BulletStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) {
            return 0x2022;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *bulletStyle()
{
    static auto *style = new BulletStyle;
    return style;
}

} // namespace

// QLineEdit asks its validator about every change before it is shown; returning Invalid undoes
// the change, and a rewritten text replaces it. This covers typing, paste, drops and input-method
// commits in one place.
class InputFieldValidator : public QValidator {
public:
    explicit InputFieldValidator(InputField *field) : QValidator(field), m_field(field) {}

    State validate(QString &input, int &position) const override
    {
        if (m_field->m_ownerSetting || m_field->m_formatters.isEmpty()) {
            return Acceptable;
        }
        const auto result = m_field->format({input, position});
        if (!result) {
            return Invalid;
        }
        input = result->text;
        position = std::clamp(result->cursor, 0, int(input.size()));
        return Acceptable;
    }

private:
    InputField *m_field;
};

InputField::InputField(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFont(app_theme::AppTextStyle::of(16, 400, AppColors::textHighlight).font());
    setInputMethodHints(Qt::ImhNoPredictiveText);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Window, Qt::transparent);
    setPalette(pal);
    setAutoFillBackground(false);
    setValidator(new InputFieldValidator(this));
    setController(nullptr);

    connect(this, &QLineEdit::selectionChanged, this, [this] { m_hadSelection = hasSelectedText(); });
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_accepted = text;
        m_hadSelection = hasSelectedText();
        if (m_controller && !m_ownerSetting) {
            m_ownerSetting = true;
            m_controller->setText(text);
            m_ownerSetting = false;
        }
    });
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) { emit edited(text); });
    connect(this, &QLineEdit::returnPressed, this, [this] { emit submitted(text()); });
}

void InputField::setFormatters(QList<InputFormatter> formatters)
{
    m_formatters = std::move(formatters);
}

void InputField::setController(TextEditingController *controller)
{
    if (m_controller) {
        disconnect(m_controller, nullptr, this, nullptr);
    }
    if (!controller) {
        if (!m_ownController) {
            m_ownController = new TextEditingController({}, this);
        }
        controller = m_ownController;
    }
    m_controller = controller;
    setOwnerText(controller->text());
    connect(controller, &TextEditingController::textChanged, this, [this](const QString &text) {
        if (!m_ownerSetting && text != this->text()) {
            setOwnerText(text);
        }
    });
}

void InputField::setOwnerText(const QString &text)
{
    const bool wasSetting = m_ownerSetting;
    m_ownerSetting = true;
    setText(text);
    m_ownerSetting = wasSetting;
}

void InputField::setMasked(bool masked)
{
    if (masked && style() != bulletStyle()) {
        setStyle(bulletStyle());
    }
    setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void InputField::setColors(const QColor &text, const QColor &placeholder, const std::optional<QColor> &selection)
{
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::PlaceholderText, placeholder);
        if (selection) {
            pal.setColor(group, QPalette::Highlight, *selection);
        }
    }
    setPalette(pal);
}

std::optional<TextEditValue> InputField::format(const TextEditValue &proposed) const
{
    return InputFormatters::apply(m_formatters, {{m_accepted, cursorPosition()}, proposed, m_hadSelection});
}

void InputField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit focusChanged(true);
}

void InputField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focusChanged(false);
}

void InputField::keyPressEvent(QKeyEvent *event)
{
    if (!m_copyAllowed && (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InputField::contextMenuEvent(QContextMenuEvent *event)
{
    TextFieldMenuHook::open({this, event->globalPos(), m_copyAllowed, isReadOnly()});
    event->accept();
}

} // namespace ui
