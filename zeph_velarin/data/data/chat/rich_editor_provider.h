#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// The buttons of the rich editor's tool bar: four style marks, then the two message tags the
/// composer keeps for the next text message.
enum class RichEditorButtonType { bold, strikeThrough, italic, underscore, important, official };

/// A toolbar press for the editor named `editorName`: write the mark (`isAdd`) or remove it.
struct RichEditorClickEvent {
    bool isAdd = false;
    RichEditorButtonType type = RichEditorButtonType::bold;
    QString editorName;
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
