// Every test runs inside one QApplication on the offscreen platform.
#include "platform/qt_translations.h"
#include "widgets/look.h"

#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Offscreen unless a run asks for a real display (to compare fonts under X, say).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    bp::installFontSubstitutions();
    bp::installQtTranslations(app);  // Qt's own texts in Russian, as the game loads them
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
