#pragma once
// Saving and loading a game. The screen is created with the others but never
// shown: it only carries the three operations the main window's menu calls
// (save; load, then restore), and remembers the folder last used.

#include "persistence/save_codec.h"
#include "widgets/dialog_base.h"

namespace bp {

class Game;

class TForm16 final : public DialogBase {
    Q_OBJECT
public:
    TForm16(Game& game, QWidget* parent);

    // The file dialogs' filter and the name the save dialog proposes.
    static inline const QString kFilter = QStringLiteral("Файл игры Битоплав (*.sav)");
    static inline const QString kDefaultName = QStringLiteral("bitoplav");

    // Asks for a file name and writes the game there.
    void VSave();
    // Asks for a file and, if it is a sound save of this game, loads it.
    void VLoad();
    // Brings the main window and the screens into line with the current values;
    // runs after every load command, whatever the load did.
    void VisualRestore();

    // The game as the save file holds it, and back.
    SaveRecord gather() const;
    void apply(const SaveRecord& record);

    // Where the next file dialog opens: the folder last used, else the documents folder.
    QString startFolder() const;

    // A name without the ".sav" extension (in any case) gets it.
    static QString withSavExtension(const QString& name);

private:
    void reportError(const QString& text);
    void remember(const QString& path);

    Game& game;
    QString lastFolder_;
};

}  // namespace bp
