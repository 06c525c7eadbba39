#pragma once

#include <QObject>

namespace zeph {

/// Whether the signed-in user shows the member panel beside an area's chat. The holders and
/// views that follow it take it in; the start-up code makes the one the client runs with and
/// hands it over with the main window's slot table (`MainHolderSlots::memberPanel`).
class MemberPanelFlag : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    [[nodiscard]] virtual bool shown() const = 0;
    virtual void setShown(bool shown) = 0;

Q_SIGNALS:
    void shownChanged(bool shown);
};

} // namespace zeph
