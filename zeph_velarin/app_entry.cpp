#include "app_entry.h"

#include "app_main.h"

#include <QStringList>

int wendro_app_main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromUtf8(argv[i]));
    }
    return zeph::appMain(arguments);
}
