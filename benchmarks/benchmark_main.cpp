#include "ui/widgets/user/application_view_sources.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// State holders, timers and the list views need a Qt application on the benchmark's thread;
// without a display the views draw offscreen.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // Views show people and pictures from the providers, as in the client.
    zeph::installApplicationViewSources(zeph::SessionContext::application());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
