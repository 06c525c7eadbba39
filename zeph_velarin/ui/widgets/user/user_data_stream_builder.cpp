#include "ui/widgets/user/user_data_stream_builder.h"

namespace zeph {

UserDataStreamBuilder::UserDataStreamBuilder(UserId id, Builder onUser, QObject *parent, UserSource &source)
    : QObject(parent)
    , m_source(source)
    , m_id(std::move(id))
    , m_onUser(std::move(onUser))
{
    m_source.listen(m_id.id, this);
    m_user = m_source.userSync(m_id);
    if (!m_user) {
        m_source.fetchUser(m_id);
    }
    if (m_onUser) {
        m_onUser(m_user);
    }
}

UserDataStreamBuilder::~UserDataStreamBuilder()
{
    m_source.unlisten(m_id.id, this);
}

void UserDataStreamBuilder::setUserId(const UserId &id)
{
    if (id == m_id) {
        return;
    }
    m_source.unlisten(m_id.id, this);
    m_id = id;
    m_source.listen(m_id.id, this);
    if (auto known = m_source.userSync(m_id)) {
        userPublished(known);
    } else {
        m_source.fetchUser(m_id);
    }
}

void UserDataStreamBuilder::userPublished(const UserPtr &user)
{
    if (!user || user->uid != m_id.id) {
        return;
    }
    m_user = user;
    if (m_onUser) {
        m_onUser(m_user);
    }
}

} // namespace zeph
