#pragma once
// The one object that holds the running program together: the game state, the
// platform, the media and every screen, created in the start-up order. Screens
// reach each other through it, by plain calls of the owner's named methods
// (game.form1->showMoney()); nothing observes anything.

#include "core/game_state.h"
#include "core/hacker.h"
#include "media/media.h"
#include "platform/platform.h"

#include <array>
#include <functional>
#include <memory>

class QDialog;

namespace bp {

// The screens by their form numbers: the start-up order, and the number
// tests and the gallery address them by.
enum class Form : int {
    Main = 1,           // TForm1, main_window: name entry, value labels, activities, menus, the clock's host
    About = 2,          // TForm2, about: the about box
    HardwareShop = 3,   // TForm3, hardware_shop: buying the computer part by part
    Software = 4,       // TForm4, software: installing systems and tools, the antivirus scan
    Entertainment = 5,  // TForm5, entertainment: pastimes and the bat-and-ball game
    Jobs = 6,           // TForm6, jobs: taking a job for a daily wage
    Bbs = 7,            // TForm7, bbs: the own board and calls to the public one
    Budget = 8,         // TForm8, budget: the monthly budget the clock opens
    VirusAttack = 9,    // TForm9, virus: the attack the clock opens
    HackerHub = 10,     // TForm10, hacker_hub: hacker board, exchange, programs, task offers
    Terminal = 11,      // TForm11, terminal: a break-in, opened by the hub
    ShortNote = 12,     // TForm12, short_note: a short note about the game
    Description = 13,   // TForm13, description: the game's description
    GameInfo = 14,      // TForm14, game_info: the animated game-information card
    OfferSearch = 15,   // TForm15, offer_search: the search that leads to the shop or the jobs
    SaveLoad = 16,      // TForm16, save_load: never shown; saves, loads and restores
    Promotion = 17,     // TForm17, promotion: the status promotion the clock opens
    Welcome = 18,       // TForm18, welcome: the story, before the clock starts
};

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
    // `mainWindowBuilt` runs between the two, while the main window holds
    // only the name entry: the program shows its first window there, before
    // the game screen under the name entry and the dialogs are built.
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

    // Every dialog screen by name (or by its form number, 2..18); null where it is not built yet.
    QDialog* screen(Form form) const;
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
    template <class Screen>
    void create(Screen*& slot, Form form);

    std::array<QDialog*, 19> screens_{};
    std::unique_ptr<Platform> platformOwner_;
    std::unique_ptr<Media> mediaOwner_;
};

}  // namespace bp
