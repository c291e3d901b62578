#pragma once
// The about box: title, version and rights. A click anywhere but on the
// picture closes it.

#include "widgets/dialog_base.h"

class QMouseEvent;

namespace bp {

class Game;
class Image;
class Label;

class TForm2 final : public DialogBase {
    Q_OBJECT
public:
    TForm2(Game& game, QWidget* parent);

    Image* Image1 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;

    // A click on the dialog or on any of its labels.
    void FormClick();

private:
    Game& game;
};

}  // namespace bp
