// Planted lookups for the checker's own test: each line ending in "flagged" must be named.
void planted()
{
    auto &users = UserDataProvider::instance(); // flagged
    auto uid = AuthDataProvider::instance().uid(); // flagged
    ImRepository::instance().sendMessage(message); // flagged
    (void)IM::instance(); // flagged
    auto session = SessionContext::application(); // flagged
    zeph::ChannelDataProvider::instance().channel(id); // flagged
    // UserDataProvider::instance() in a comment is fine.
    NavService::instance().go(route);
    auto &blocs = MainBlocsProvider::of(this);
    SimIM::instance();
    m_session.users().getUserSync(uid);
}
