#include "logic/provider/chat_bloc_provider.h"

#include "logic/provider/main_holder.h"
#include "logic/provider/main_holder_slots.h"

#include <QVBoxLayout>

namespace zeph {

namespace {

void wrap(QWidget *self, QWidget *child)
{
    auto *layout = new QVBoxLayout(self);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) {
        layout->addWidget(child);
    }
}

template <class Provider>
Provider *findAbove(const QWidget *view)
{
    for (const QWidget *at = view; at != nullptr; at = at->parentWidget()) {
        if (auto *found = qobject_cast<Provider *>(const_cast<QWidget *>(at))) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

QString ChatBlocProvider::areaTag(const QString &areaId)
{
    return QStringLiteral("area-text-area-") + areaId;
}

ChatBlocProvider::ChatBlocProvider(QString tag, const MainHolderSlots::ChatHoldersFactory &holders, QWidget *child,
                                   QWidget *parent)
    : QWidget(parent)
    , m_tag(std::move(tag))
{
    setObjectName(m_tag);
    if (holders) {
        m_holders = holders(this, m_tag);
        for (MainHolder *holder : m_holders) {
            if (holder) {
                holder->start();
            }
        }
    }
    wrap(this, child);
}

ChatBlocProvider::~ChatBlocProvider()
{
    for (auto it = m_holders.rbegin(); it != m_holders.rend(); ++it) {
        if (*it) {
            (*it)->close();
        }
    }
}

ChatBlocProvider *ChatBlocProvider::of(const QWidget *view)
{
    return findAbove<ChatBlocProvider>(view);
}

SmsBlocProvider::SmsBlocProvider(MainHolderSlots::Factory sms, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_factory(std::move(sms))
{
    wrap(this, child);
}

SmsBlocProvider::~SmsBlocProvider()
{
    if (m_sms) {
        m_sms->close();
    }
}

MainHolder *SmsBlocProvider::smsBloc()
{
    if (!m_sms) {
        if (m_factory) {
            m_sms = m_factory(this, QString());
            if (m_sms) {
                m_sms->start();
            }
        }
    }
    return m_sms;
}

SmsBlocProvider *SmsBlocProvider::of(const QWidget *view)
{
    return findAbove<SmsBlocProvider>(view);
}

} // namespace zeph
