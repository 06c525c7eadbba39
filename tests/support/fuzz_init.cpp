#include <QCoreApplication>

// libFuzzer calls this once before the first input: the decoders expect a Qt application, as
// in the normal build's driver.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}
