// Start-up: the application title, the main window, every dialog screen once,
// then the event loop.
#include "widgets/look.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Битоплав"));
    QApplication::setApplicationDisplayName(QStringLiteral("Битоплав"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    bp::installFontSubstitutions();
    return 0;
}
