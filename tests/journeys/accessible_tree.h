#pragma once

#include <QDBusConnection>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace journeys {

/// One showing object of the client's accessibility tree, as AT-SPI reports it.
struct AccessibleNode {
    QString name;
    QString role;   ///< AT-SPI's role name: "push button", "text", "label", "frame"…
    QString text;   ///< what an editable field holds
    QRect extents;  ///< on the screen
    quint64 states = 0;
    int depth = 0;  ///< 0 for a top-level window
    int window = 0; ///< index of its top-level window in `AccessibleTree::windows()`
    qint64 pid = 0; ///< the process of the application that shows it (0 when the bus did not say)

    [[nodiscard]] bool has(int atspiState) const { return (states >> atspiState) & 1U; }
    [[nodiscard]] bool isFocused() const;
    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] bool isEditable() const;
    [[nodiscard]] QPoint centre() const { return extents.center(); }
};

/// A snapshot of the client's showing objects, depth first, windows in the order the client
/// lists them.
class AccessibleTree {
public:
    QList<AccessibleNode> nodes;

    [[nodiscard]] QList<const AccessibleNode *> windows() const;
    /// Showing nodes named exactly `name` (in tree order), optionally of one role.
    [[nodiscard]] QList<const AccessibleNode *> named(const QString &name, const QString &role = {}) const;
    [[nodiscard]] const AccessibleNode *first(const QString &name, const QString &role = {}) const;
    /// Nodes whose name contains `text`.
    [[nodiscard]] QList<const AccessibleNode *> containing(const QString &text) const;
    [[nodiscard]] const AccessibleNode *firstWhere(const std::function<bool(const AccessibleNode &)> &pick) const;
    [[nodiscard]] bool contains(const QString &text) const { return !containing(text).isEmpty(); }
    /// The focused editable field, if any.
    [[nodiscard]] const AccessibleNode *focusedField() const;
    /// The widest showing window (the main or login window).
    [[nodiscard]] const AccessibleNode *mainWindow() const;
    /// Named nodes inside `area` of window `window`.
    [[nodiscard]] int namedNodesWithin(const QRect &area) const;
    /// The windows of process `pid` with everything in them, windows numbered anew: one client's
    /// tree when several share the bus.
    [[nodiscard]] AccessibleTree ofProcess(qint64 pid) const;
    /// An indented listing, for failure messages.
    [[nodiscard]] QString dump() const;
};

/// Reads a client's accessibility tree over AT-SPI (the accessibility bus that the session
/// bus at `sessionBusAddress` names).
class AtspiReader {
public:
    /// `pid` keeps the applications of that process only; 0 reads every application on the bus.
    explicit AtspiReader(QString sessionBusAddress, qint64 pid = 0);
    ~AtspiReader();
    AtspiReader(const AtspiReader &) = delete;
    AtspiReader &operator=(const AtspiReader &) = delete;

    /// The tree of the applications on the bus (of the one process, when given one); nothing
    /// while no such application is there or the bus does not answer.
    [[nodiscard]] std::optional<AccessibleTree> snapshot();

private:
    bool connect();
    QString m_sessionAddress;
    qint64 m_pid = 0;
    QString m_connectionName;
    std::optional<QDBusConnection> m_bus;
};

} // namespace journeys
