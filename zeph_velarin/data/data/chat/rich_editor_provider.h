#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// The rich editor's toolbar buttons.
enum class RichEditorButtonType { bold, italic, strikeThrough, underscore, important, official };

/// A toolbar press for the editor with `editorKey`.
struct RichEditorClickEvent {
    bool switchOn = false;
    RichEditorButtonType type = RichEditorButtonType::bold;
    QString editorKey;
    friend bool operator==(const RichEditorClickEvent &, const RichEditorClickEvent &) = default;
};

/// Relays between the composer's style toolbar and the rich editor view: toolbar presses one
/// way, selection changes the other. Deliveries arrive after the current event-loop step.
class RichEditorProvider final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static RichEditorProvider &instance();

    void addClick(const RichEditorClickEvent &event);
    void addSelectionChanged(const QString &text);

Q_SIGNALS:
    void richEditorClickedStreamController(const zeph::RichEditorClickEvent &event);
    void richEditorOnSelectedChanged(const QString &text);

private:
    RichEditorProvider() = default;
};

} // namespace zeph

Q_DECLARE_METATYPE(zeph::RichEditorClickEvent)
