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

    Image* Image1 = nullptr;  // the small computer
    Label* Label1 = nullptr;  // "Nerovox: The Computer Game!"
    Label* Label2 = nullptr;  // "Битоплав Version 2.0.1.991"
    Label* Label3 = nullptr;  // rights line, left part
    Label* Label4 = nullptr;  // rights line, the authors

    // A click on the dialog or on any of its labels.
    void FormClick();

private:
    Game& game;
};

}  // namespace bp
