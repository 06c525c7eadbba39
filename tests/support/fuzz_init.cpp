#include <QCoreApplication>

// libFuzzer calls this once before the first input: the decoders expect a Qt application, as
// in the normal build's driver.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Never the session bus of the person running it, and so never their keyring.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    static QCoreApplication application(*argc, *argv);
    return 0;
}
