#pragma once
// What every picture of the gallery must show, at any scale: every control on
// show lies inside its parent, no button or panel cuts its caption, no two
// texts on show overlap, and every picture has a pixel of its own for each
// pixel of the screen it covers (sharp, never an enlargement).

class QString;
class QWidget;

namespace bp {

// Reports each fault as a test failure naming the page and the control.
void checkLayout(QWidget& page, const QString& name);

}  // namespace bp
