#pragma once

#include "select/context_menu_mixin.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QHBoxLayout;

namespace ui {
class FixedIcon;
}

namespace select_ui {

/// One chip: the name and a close icon that reports the name.
class Tag : public QWidget {
    Q_OBJECT
public:
    Tag(const QString &name, std::function<void(const QString &)> onClose, QWidget *parent = nullptr);
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] QWidget *closeIcon() const { return m_close; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_name;
    QWidget *m_close;
};

/// The untyped part of the tag select: the one-line field with its chips, the chevron, the
/// underline and the filtered entry menu under the field.
class TagSelectControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 20;
    static constexpr qreal kMenuHeight = 238;
    static inline const QString kPlaceholder = QStringLiteral("选择游戏");

    explicit TagSelectControl(QWidget *parent = nullptr);
    ~TagSelectControl() override;

    [[nodiscard]] QLineEdit *field() const { return m_field; }
    [[nodiscard]] ContextMenuMixin *menu() const { return m_menu; }
    [[nodiscard]] ValueNotifier<QString> *typedText() const { return m_typed; }
    [[nodiscard]] ui::FixedIcon *chevron() const { return m_chevron; }
    [[nodiscard]] QStringList tags() const { return m_tags; }
    [[nodiscard]] QList<Tag *> chips() const;
    [[nodiscard]] bool isMenuOpen() const { return m_menuOpen; }
    [[nodiscard]] bool isReadOnly() const { return !m_tags.isEmpty(); }
    [[nodiscard]] QColor textColor() const;
    [[nodiscard]] QColor lineColor() const;
    [[nodiscard]] QSize sizeHint() const override { return QSize(240, 32); }

    /// Opens the menu under the field, or refreshes an open one.
    void showDiagMenus();

protected:
    /// Trims and appends a tag (an empty result adds nothing) and clears the typed text.
    void addTag(const QString &text);
    void clearTags();
    void setEntries(std::vector<ContextMenuAction> entries) { m_menu->setAllActions(std::move(entries)); }
    std::function<void(QString)> m_onSubmit;
    std::function<void()> m_onClear;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshLook();
    void submit();
    QLineEdit *m_field;
    QWidget *m_chipRow;
    QHBoxLayout *m_chipLayout;
    ui::FixedIcon *m_chevron;
    ContextMenuMixin *m_menu;
    ValueNotifier<QString> *m_typed;
    QStringList m_tags;
    bool m_menuOpen = false;
    bool m_chevronArmed = false;
};

template <class T>
struct TagSelectOption {
    T value;
    QString label;
    bool deletable = false;
};

template <class T>
struct TagSelectConfig {
    QList<TagSelectOption<T>> options;
    std::function<void(const TagSelectOption<T> &)> onSelect;
    std::function<void(const TagSelectOption<T> &)> onDelete;
    std::function<void(const QString &)> onSubmit;
    std::function<void()> onClear;
    /// The chip; an empty label shows none.
    std::optional<TagSelectOption<T>> selected;
};

/// A typed-in picker: the chosen entry is a chip in the field, the entries are offered in the
/// menu filtered by the typed text. It keeps no choice; the owner passes the new selection back.
/// `T` needs `qHash`: values are compared by their hash.
template <class T>
class TagSelect : public TagSelectControl {
public:
    explicit TagSelect(TagSelectConfig<T> config = {}, QWidget *parent = nullptr) : TagSelectControl(parent)
    {
        m_config = std::move(config);
        wireCallbacks();
        setEntries(getContextMenuActionList(m_config.options, m_config.onDelete, m_config.onSelect, 400));
        const QString label = m_config.selected ? m_config.selected->label : QString();
        QTimer::singleShot(0, this, [this, label] { addTag(label); });
    }

    void setConfig(TagSelectConfig<T> config)
    {
        const auto oldHash = hashOf(m_config.selected);
        const auto oldCount = m_config.options.size();
        m_config = std::move(config);
        wireCallbacks();
        if (m_config.options.size() != oldCount) {
            setEntries(getContextMenuActionList(m_config.options, m_config.onDelete, m_config.onSelect));
        }
        if (hashOf(m_config.selected) != oldHash) {
            clearTags();
            if (m_config.selected && !m_config.selected->label.isEmpty()) {
                addTag(m_config.selected->label);
            }
        }
    }

    [[nodiscard]] static std::vector<ContextMenuAction>
    getContextMenuActionList(const QList<TagSelectOption<T>> &options,
                             std::function<void(const TagSelectOption<T> &)> onDelete,
                             std::function<void(const TagSelectOption<T> &)> onSelect, qreal maxTextWidth = 256)
    {
        std::vector<ContextMenuAction> actions;
        for (const auto &option : options) {
            ContextMenuActionOptions entry;
            entry.maxTextWidth = maxTextWidth;
            entry.onTapUp = [onSelect, option](QPoint) {
                if (onSelect) {
                    onSelect(option);
                }
            };
            if (option.deletable) {
                entry.onDeleted = [onDelete, option] {
                    if (onDelete) {
                        onDelete(option);
                    }
                };
            }
            actions.push_back(ContextMenuAction::make(option.label, std::move(entry)));
        }
        return actions;
    }

private:
    [[nodiscard]] static std::optional<size_t> hashOf(const std::optional<TagSelectOption<T>> &option)
    {
        if (!option) {
            return std::nullopt;
        }
        return static_cast<size_t>(qHash(option->value));
    }
    void wireCallbacks()
    {
        m_onSubmit = m_config.onSubmit;
        m_onClear = m_config.onClear;
    }
    TagSelectConfig<T> m_config;
};

} // namespace select_ui
