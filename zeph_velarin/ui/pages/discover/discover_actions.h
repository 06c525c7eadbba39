#pragma once

#include "data/models/discover_list_item.h"

#include <QString>

class QWidget;

namespace zeph {

/// What the user's areas say about one discovery entry when its menu opens.
struct DiscoverMembership {
    bool joined = false;
    bool owner = false;
    /// The joined area's record (empty texts when not joined).
    QString name;
    QString avatar;
    QString banner;
};

/// What the discovery views ask of the rest of the application: entering (and joining) areas,
/// the user's membership, the invitation and leave flows and the create-area dialog. The page's
/// own implementation goes through the main window's holders; galleries and tests pass theirs.
class DiscoverActions {
public:
    virtual ~DiscoverActions() = default;

    /// Enters the area, joining it first when the user is no member.
    virtual void enterArea(const QString &areaId) = 0;
    [[nodiscard]] virtual DiscoverMembership membership(const QString &areaId) const = 0;
    /// Opens the invitation to the joined area.
    virtual void invite(QWidget *context, const QString &areaId, const DiscoverMembership &area) = 0;
    /// Asks, then leaves the area from `host`'s menu; the list is fetched again once answered.
    virtual void quitArea(QWidget *host, const DiscoverListItem &entry) = 0;
    /// Opens the create-area dialog (the templates).
    virtual void createArea(QWidget *context) = 0;
};

} // namespace zeph
