#pragma once
// The game's pictures, each painted on a canvas of its display size (stored
// at twice that size).

#include "pictures/kit.h"

namespace pictures {

Canvas logo();           // main window, 550 x 150
Canvas title();          // name entry, 287 x 200
Canvas budget();         // monthly budget, 93 x 89
Canvas promotion();      // status promotion, 65 x 81
Canvas about();          // about box, 73 x 57
Canvas welcome();        // welcome dialog, 150 x 120
Canvas software();       // software installation, 120 x 212
Canvas jobsVacancies();  // jobs screen, the vacancies page, 128 x 82
Canvas jobsOffice();     // jobs screen, the office tower at the right edge, 118 x 188
Canvas shop();           // hardware shop, the shop window, 245 x 56
Canvas shopTower();      // hardware shop, the tower case at the right edge, 54 x 177
Canvas virus();          // virus attack, 121 x 121
Canvas entertainment();  // entertainment screen, a monitor with a bat-and-ball game and a joystick, 81 x 100
Canvas bbs();            // bulletin board, beside the buttons, 124 x 86
Canvas hackerHub();      // hacker hub, main view, top left, 140 x 89
Canvas terminal();       // break-in terminal, at the right edge, 129 x 273

// The program's icon at `size` x `size` pixels, drawn at that size, with a transparent corner.
QImage icon(int size);

}  // namespace pictures
