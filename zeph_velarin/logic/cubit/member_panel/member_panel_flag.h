#pragma once

#include <QObject>

namespace zeph {

/// Whether the signed-in user shows the member panel beside an area's chat. The holders and
/// views that follow it take it in; the start-up code installs the one the client runs with.
class MemberPanelFlag : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    [[nodiscard]] virtual bool shown() const = 0;
    virtual void setShown(bool shown) = 0;

    /// The flag the client runs with; null until the start-up code installs one.
    [[nodiscard]] static MemberPanelFlag *installed();
    /// Replaces the installed flag (not owned; null uninstalls).
    static void install(MemberPanelFlag *flag);

Q_SIGNALS:
    void shownChanged(bool shown);
};

} // namespace zeph
