#pragma once
// The short note: what the game is, in a few paragraphs.

#include "widgets/dialog_base.h"

class QPlainTextEdit;

namespace bp {

class Game;

class TForm12 final : public DialogBase {
    Q_OBJECT
public:
    TForm12(Game& game, QWidget* parent);

    QPlainTextEdit* Memo1 = nullptr;  // the note, read-only
    QPushButton* Button1 = nullptr;   // "Закрыть"

    void Button1Click();

private:
    Game& game;
};

}  // namespace bp
