// Tests build their contexts: never flagged.
void test() { auto session = SessionContext::application(); (void)UserDataProvider::instance(); }
