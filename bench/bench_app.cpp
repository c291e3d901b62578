/*
 * Builds one QApplication on the first call, from static arguments because Qt keeps references to
 * them, then installs font substitutions; later calls return early.
 */
#include "bench_app.h"

#include "widgets/look.h"

#include <QApplication>

namespace bp {

void ensureBenchApplication()
{
    static int argc = 1;
    static char name[] = "bitoplav_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    installFontSubstitutions();
}

}  // namespace bp
