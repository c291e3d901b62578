// Start-up: the application title, the main window (its FormCreate gives the
// game its start values), every dialog screen once, then the event loop.
#include "app/startup.h"
#include "screens/game.h"

#include <QApplication>

int main(int argc, char** argv)
{
    bp::preparePlatform();
    QApplication app(argc, argv);
    const std::unique_ptr<bp::Game> game = bp::startProgram(app);
    return app.exec();
}
