#pragma once
// The game description: the foreword, the main sections one by one, and a
// few things worth knowing before one starts.

#include "widgets/dialog_base.h"

class QPlainTextEdit;

namespace bp {

class Game;

class TForm13 final : public DialogBase {
    Q_OBJECT
public:
    TForm13(Game& game, QWidget* parent);

    QPlainTextEdit* Memo1 = nullptr;  // the description, read-only
    QPushButton* Button1 = nullptr;   // "Закрыть"

    // The text is read-only; a change of it needs no answer.
    void Memo1Change() {}
    void Button1Click();

private:
    Game& game;
};

}  // namespace bp
