#include "accessible_tree.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTextStream>
#include <QUuid>

namespace journeys {

namespace {

// AT-SPI's state numbers.
constexpr int kEditable = 7;
constexpr int kEnabled = 8;
constexpr int kFocused = 12;
constexpr int kShowing = 25;
constexpr int kVisible = 30;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kComponent = QStringLiteral("org.a11y.atspi.Component");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
constexpr int kCallTimeoutMs = 5000;

struct ObjectRef {
    QString service;
    QString path;
};

QList<ObjectRef> readRefs(const QVariant &value)
{
    QList<ObjectRef> refs;
    const auto argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        ObjectRef ref;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> ref.service >> path;
        argument.endStructure();
        ref.path = path.path();
        refs.append(ref);
    }
    argument.endArray();
    return refs;
}

QDBusMessage call(const ObjectRef &ref, const QString &interface, const QString &method, const QVariantList &args = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(ref.service, ref.path, interface, method);
    message.setArguments(args);
    return message;
}

struct Pending {
    ObjectRef ref;
    int depth = 0;
    int window = 0;
    QDBusPendingCall name;
    QDBusPendingCall role;
    QDBusPendingCall states;
    QDBusPendingCall extents;
    QDBusPendingCall children;
};

template <typename T>
T first(const QDBusPendingCall &pending)
{
    QDBusPendingCall waiting = pending;
    waiting.waitForFinished();
    const QDBusMessage reply = waiting.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return T();
    }
    return reply.arguments().constFirst().value<T>();
}

} // namespace

bool AccessibleNode::isFocused() const { return has(kFocused); }
bool AccessibleNode::isEnabled() const { return has(kEnabled); }
bool AccessibleNode::isEditable() const { return has(kEditable); }

QList<const AccessibleNode *> AccessibleTree::windows() const
{
    QList<const AccessibleNode *> list;
    for (const AccessibleNode &node : nodes) {
        if (node.depth == 0) {
            list.append(&node);
        }
    }
    return list;
}

QList<const AccessibleNode *> AccessibleTree::named(const QString &name, const QString &role) const
{
    QList<const AccessibleNode *> list;
    for (const AccessibleNode &node : nodes) {
        if (node.name == name && (role.isEmpty() || node.role == role)) {
            list.append(&node);
        }
    }
    return list;
}

const AccessibleNode *AccessibleTree::first(const QString &name, const QString &role) const
{
    const auto list = named(name, role);
    return list.isEmpty() ? nullptr : list.constFirst();
}

QList<const AccessibleNode *> AccessibleTree::containing(const QString &text) const
{
    QList<const AccessibleNode *> list;
    for (const AccessibleNode &node : nodes) {
        if (node.name.contains(text) || node.text.contains(text)) {
            list.append(&node);
        }
    }
    return list;
}

const AccessibleNode *AccessibleTree::firstWhere(const std::function<bool(const AccessibleNode &)> &pick) const
{
    for (const AccessibleNode &node : nodes) {
        if (pick(node)) {
            return &node;
        }
    }
    return nullptr;
}

const AccessibleNode *AccessibleTree::focusedField() const
{
    return firstWhere([](const AccessibleNode &node) { return node.has(kEditable) && node.has(kFocused); });
}

const AccessibleNode *AccessibleTree::mainWindow() const
{
    const AccessibleNode *widest = nullptr;
    for (const AccessibleNode *window : windows()) {
        if (widest == nullptr || window->extents.width() > widest->extents.width()) {
            widest = window;
        }
    }
    return widest;
}

int AccessibleTree::namedNodesWithin(const QRect &area) const
{
    int count = 0;
    for (const AccessibleNode &node : nodes) {
        if (node.depth > 0 && !node.name.isEmpty() && area.intersects(node.extents)) {
            ++count;
        }
    }
    return count;
}

AccessibleTree AccessibleTree::ofProcess(qint64 pid) const
{
    AccessibleTree kept;
    bool keeping = false;
    int window = -1;
    for (const AccessibleNode &node : nodes) {
        if (node.depth == 0) {
            keeping = node.pid == pid;
            window += keeping ? 1 : 0;
        }
        if (keeping) {
            kept.nodes.append(node);
            kept.nodes.back().window = window;
        }
    }
    return kept;
}

QString AccessibleTree::dump() const
{
    QString out;
    QTextStream stream(&out);
    for (const AccessibleNode &node : nodes) {
        stream << QString(node.depth * 2, u' ') << node.role << " \"" << node.name << '"';
        if (!node.text.isEmpty()) {
            stream << " text=\"" << node.text << '"';
        }
        stream << " [" << node.extents.x() << ',' << node.extents.y() << ' ' << node.extents.width() << 'x'
               << node.extents.height() << ']' << (node.isFocused() ? " focused" : "") << '\n';
    }
    return out;
}

AtspiReader::AtspiReader(QString sessionBusAddress, qint64 pid)
    : m_sessionAddress(std::move(sessionBusAddress))
    , m_pid(pid)
    , m_connectionName(QStringLiteral("journey-a11y-") + QUuid::createUuid().toString(QUuid::Id128))
{
}

AtspiReader::~AtspiReader()
{
    if (m_bus) {
        m_bus.reset();
        QDBusConnection::disconnectFromBus(m_connectionName);
        QDBusConnection::disconnectFromBus(m_connectionName + QStringLiteral("-session"));
    }
}

bool AtspiReader::connect()
{
    if (m_bus && m_bus->isConnected()) {
        return true;
    }
    QDBusConnection session = QDBusConnection::connectToBus(m_sessionAddress, m_connectionName + QStringLiteral("-session"));
    if (!session.isConnected()) {
        return false;
    }
    const QDBusMessage reply = session.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
        QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(reply.arguments().constFirst().toString(), m_connectionName);
    if (!bus.isConnected()) {
        QDBusConnection::disconnectFromBus(m_connectionName);
        return false;
    }
    m_bus = bus;
    return true;
}

std::optional<AccessibleTree> AtspiReader::snapshot()
{
    if (!connect()) {
        return std::nullopt;
    }
    QDBusConnection &bus = *m_bus;
    const QDBusMessage apps = bus.call(call({QStringLiteral("org.a11y.atspi.Registry"), kRootPath}, kAccessible,
                                            QStringLiteral("GetChildren")),
                                       QDBus::Block, kCallTimeoutMs);
    if (apps.type() != QDBusMessage::ReplyMessage || apps.arguments().isEmpty()) {
        return std::nullopt;
    }
    const QList<ObjectRef> applications = readRefs(apps.arguments().constFirst());
    if (applications.isEmpty()) {
        return std::nullopt;
    }
    struct Placed {
        ObjectRef ref;
        int depth;
        int window;
        qsizetype parentIndex; // where in `ordered` its parent is, -1 for windows
        qint64 pid;
    };
    // Each application's process, from the bus that knows its connection; asked together.
    QList<QDBusPendingCall> pids;
    for (const ObjectRef &application : applications) {
        pids.append(bus.asyncCall(call({QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus")},
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"),
                                       {application.service}),
                                  kCallTimeoutMs));
    }
    // The applications' children are their windows (the client's, and those of the programs it
    // starts, like the web-view runner); each level's questions go out together.
    QList<Placed> level;
    int windowIndex = 0;
    for (qsizetype a = 0; a < applications.size(); ++a) {
        const ObjectRef &application = applications[a];
        const qint64 pid = first<uint>(pids[a]);
        // Another process's windows are not read at all: reading a tree costs its client.
        if (m_pid != 0 && pid != m_pid) {
            continue;
        }
        const QDBusMessage windows =
            bus.call(call(application, kAccessible, QStringLiteral("GetChildren")), QDBus::Block, kCallTimeoutMs);
        if (windows.type() != QDBusMessage::ReplyMessage || windows.arguments().isEmpty()) {
            continue;
        }
        for (const ObjectRef &ref : readRefs(windows.arguments().constFirst())) {
            level.append({ref, 0, windowIndex++, -1, pid});
        }
    }
    if (m_pid != 0 && level.isEmpty()) {
        return std::nullopt;
    }
    // Depth-first order from breadth-first reading: children are placed after their parent in
    // the order they come.
    QList<AccessibleNode> ordered;
    QList<QList<qsizetype>> childrenOf;
    QList<qsizetype> roots;
    while (!level.isEmpty()) {
        QList<Pending> pending;
        for (const Placed &placed : level) {
            const auto ask = [&](const QString &interface, const QString &method, const QVariantList &args = {}) {
                return bus.asyncCall(call(placed.ref, interface, method, args), kCallTimeoutMs);
            };
            pending.append(Pending{placed.ref, placed.depth, placed.window,
                                   ask(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                       {kAccessible, QStringLiteral("Name")}),
                                   ask(kAccessible, QStringLiteral("GetRoleName")),
                                   ask(kAccessible, QStringLiteral("GetState")),
                                   ask(kComponent, QStringLiteral("GetExtents"), {0U}),
                                   ask(kAccessible, QStringLiteral("GetChildren"))});
        }
        QList<Placed> next;
        QList<std::pair<qsizetype, ObjectRef>> fields;
        for (qsizetype i = 0; i < pending.size(); ++i) {
            const Pending &p = pending[i];
            AccessibleNode node;
            node.depth = p.depth;
            node.window = p.window;
            node.pid = level[i].pid;
            node.name = first<QDBusVariant>(p.name).variant().toString();
            node.role = first<QString>(p.role);
            {
                QDBusPendingCall waiting = p.states;
                waiting.waitForFinished();
                const QDBusMessage reply = waiting.reply();
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    const auto words = qdbus_cast<QList<uint>>(reply.arguments().constFirst());
                    for (qsizetype w = 0; w < words.size() && w < 2; ++w) {
                        node.states |= quint64(words[w]) << (32 * w);
                    }
                }
            }
            {
                QDBusPendingCall waiting = p.extents;
                waiting.waitForFinished();
                const QDBusMessage reply = waiting.reply();
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
                    int x = 0;
                    int y = 0;
                    int w = 0;
                    int h = 0;
                    argument.beginStructure();
                    argument >> x >> y >> w >> h;
                    argument.endStructure();
                    node.extents = QRect(x, y, w, h);
                }
            }
            QDBusPendingCall children = p.children;
            children.waitForFinished();
            const bool showing = node.has(kShowing) || node.has(kVisible);
            if (!showing) {
                continue;
            }
            const qsizetype index = ordered.size();
            ordered.append(node);
            childrenOf.append(QList<qsizetype>());
            const qsizetype parent = level[i].parentIndex;
            if (parent < 0) {
                roots.append(index);
            } else {
                childrenOf[parent].append(index);
            }
            if (node.has(kEditable)) {
                fields.append(std::make_pair(index, p.ref));
            }
            if (children.reply().type() == QDBusMessage::ReplyMessage && !children.reply().arguments().isEmpty()) {
                for (const ObjectRef &child : readRefs(children.reply().arguments().constFirst())) {
                    next.append({child, p.depth + 1, p.window, index, level[i].pid});
                }
            }
        }
        QList<std::pair<qsizetype, QDBusPendingCall>> texts;
        for (const auto &[index, ref] : fields) {
            texts.append(std::make_pair(
                index, bus.asyncCall(call(ref, kText, QStringLiteral("GetText"), {0, -1}), kCallTimeoutMs)));
        }
        for (const auto &[index, pendingText] : texts) {
            ordered[index].text = first<QString>(pendingText);
        }
        level = next;
    }
    AccessibleTree tree;
    std::function<void(qsizetype)> place = [&](qsizetype index) {
        tree.nodes.append(ordered[index]);
        for (const qsizetype child : childrenOf[index]) {
            place(child);
        }
    };
    for (const qsizetype root : roots) {
        place(root);
    }
    // Windows are renumbered in the order they are kept.
    int window = -1;
    for (AccessibleNode &node : tree.nodes) {
        if (node.depth == 0) {
            ++window;
        }
        node.window = window;
    }
    return tree;
}

} // namespace journeys
