#pragma once

#include "select/context_menu_mixin.h"
#include "select/select_input.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace select_ui {

/// One choice of a drop-down select.
template <class T>
struct Option {
    T value;
    QString label;
    ViewBuilder icon;
    QString description;
};

/// A menu entry of a drop-down choice.
struct SelectEntry {
    QString label;
    ViewBuilder icon;
    QString description;
    bool isSelected = false;
    std::function<void()> onTap;
};

/// The untyped part of the drop-down select: the field and the option menu under it.
class SelectControl : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 36;

    explicit SelectControl(QWidget *parent = nullptr);

    [[nodiscard]] SelectInput *field() const { return m_field; }
    [[nodiscard]] ContextMenuMixin *menu() const { return m_menu; }
    /// Opens the option menu under the field (the field's tap action).
    void showMenus();
    [[nodiscard]] QSize sizeHint() const override { return m_field->sizeHint(); }

    /// The menu entries of choices, in order.
    [[nodiscard]] static std::vector<ContextMenuAction> toContextMenuActions(const QList<SelectEntry> &entries, bool light,
                                                                             qreal fieldWidth);

protected:
    void setState(QList<SelectEntry> entries, std::optional<QString> valueText, bool enabled, int visibleRows,
                  bool underline, const QString &placeholder);
    void resizeEvent(QResizeEvent *event) override;

private:
    SelectInput *m_field;
    ContextMenuMixin *m_menu;
    QList<SelectEntry> m_entries;
    int m_visibleRows = 5;
};

template <class T>
struct SelectConfig {
    QList<Option<T>> options;
    bool enabled = true;
    std::optional<T> value;
    std::function<void(std::optional<T>)> onChanged;
    int visibleRows = 5;
    bool underline = true;
    QString placeholder;
};

/// The drop-down selector. It keeps no choice: a pick calls `onChanged`, and the label changes
/// when the owner passes the new value back with `setConfig`.
template <class T>
class Select : public SelectControl {
public:
    explicit Select(SelectConfig<T> config = {}, QWidget *parent = nullptr) : SelectControl(parent)
    {
        setConfig(std::move(config));
    }

    void setConfig(SelectConfig<T> config)
    {
        m_config = std::move(config);
        std::optional<QString> valueText;
        QList<SelectEntry> entries;
        for (const auto &option : m_config.options) {
            const bool selected = m_config.value.has_value() && option.value == *m_config.value;
            if (selected && !valueText) {
                valueText = option.label;
            }
            auto onChanged = m_config.onChanged;
            T value = option.value;
            entries.append(SelectEntry{option.label, option.icon, option.description, selected, [onChanged, value] {
                                           if (onChanged) {
                                               onChanged(value);
                                           }
                                       }});
        }
        setState(std::move(entries), valueText, m_config.enabled, m_config.visibleRows, m_config.underline,
                 m_config.placeholder);
    }
    [[nodiscard]] const SelectConfig<T> &config() const { return m_config; }

private:
    SelectConfig<T> m_config;
};

} // namespace select_ui
