#pragma once
// The one object that holds the running program together: the game state, the
// platform, the media and every screen, created in the start-up order. Screens
// reach each other through it (game.form1->Lab_Money); nothing observes anything.

#include "core/game_state.h"
#include "core/hacker.h"
#include "media/media.h"
#include "platform/platform.h"

#include <array>
#include <functional>
#include <memory>

class QDialog;

namespace bp {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TForm16;
class TForm17;
class TForm18;

class Game {
public:
    // Start-up: the main window (its FormCreate gives the state its start
    // values), then each dialog screen once, in form-number order.
    // `mainWindowBuilt` runs between the two: the program shows its first
    // window there, before the screens it does not need yet are built.
    Game(std::unique_ptr<Platform> platform, std::unique_ptr<Media> media,
         const std::function<void(Game&)>& mainWindowBuilt = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState state;
    HackerState hacker;  // the hacker career: kept by the hub, played by the terminal
    Platform& platform;
    Media& media;

    // Plays a sound effect while sounds are on (SoundOn = 1).
    void sound(const QString& file);

    // Every dialog screen by its form number (2..18); null where it is not built yet.
    QDialog* screen(int formNumber) const;

    // Screens; a screen not built yet is null.
    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
    TForm4* form4 = nullptr;
    TForm5* form5 = nullptr;
    TForm6* form6 = nullptr;
    TForm7* form7 = nullptr;
    TForm8* form8 = nullptr;
    TForm9* form9 = nullptr;
    TForm10* form10 = nullptr;
    TForm11* form11 = nullptr;
    TForm12* form12 = nullptr;
    TForm13* form13 = nullptr;
    TForm14* form14 = nullptr;
    TForm15* form15 = nullptr;
    TForm16* form16 = nullptr;
    TForm17* form17 = nullptr;
    TForm18* form18 = nullptr;

private:
    template <class Form>
    void create(Form*& slot, int formNumber);

    std::array<QDialog*, 19> screens_{};
    std::unique_ptr<Platform> platformOwner_;
    std::unique_ptr<Media> mediaOwner_;
};

}  // namespace bp
