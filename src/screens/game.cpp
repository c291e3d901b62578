/*
 * Builds the main window and seventeen dialog screens, keeps the dialogs in one table and takes
 * them all down again. The constructor makes the main window, runs the caller's callback, then
 * fills the table through create, one entry per form number. The two screen overloads read that
 * table; form1 stays outside it and is deleted last.
 */
#include "screens/game.h"

#include "screens/about.h"
#include "screens/bbs.h"
#include "screens/budget.h"
#include "screens/description.h"
#include "screens/entertainment.h"
#include "screens/game_info.h"
#include "screens/hacker_hub.h"
#include "screens/hardware_shop.h"
#include "screens/jobs.h"
#include "screens/main_window.h"
#include "screens/offer_search.h"
#include "screens/promotion.h"
#include "screens/save_load.h"
#include "screens/short_note.h"
#include "screens/software.h"
#include "screens/terminal.h"
#include "screens/virus.h"
#include "screens/welcome.h"

namespace bp {

// The slot and the table entry are filled only after the screen's constructor returns, so code
// running inside that constructor still finds both null.
template <class Screen>
void Game::create(Screen*& slot, Form form)
{
    slot = new Screen(*this, form1);
    screens_[static_cast<std::size_t>(form)] = slot;
}

// Members are initialised in the order the class declares them: platform and media are bound
// before the owners take the pointers. Declaring the owners first would dereference emptied
// pointers.
Game::Game(std::unique_ptr<Platform> platformArg, std::unique_ptr<Media> mediaArg,
           const std::function<void(Game&)>& mainWindowBuilt)
    : platform(*platformArg), media(*mediaArg), platformOwner_(std::move(platformArg)), mediaOwner_(std::move(mediaArg))
{
    form1 = new TForm1(*this);
    if (mainWindowBuilt) mainWindowBuilt(*this);
    form1->buildGameScreen();
    // The dialog screens, each once, in form-number order; their creation handlers run now.
    create(form2, Form::About);
    create(form3, Form::HardwareShop);
    create(form4, Form::Software);
    create(form5, Form::Entertainment);
    create(form6, Form::Jobs);
    create(form7, Form::Bbs);
    create(form8, Form::Budget);
    create(form9, Form::VirusAttack);
    create(form10, Form::HackerHub);
    create(form11, Form::Terminal);
    create(form12, Form::ShortNote);
    create(form13, Form::Description);
    create(form14, Form::GameInfo);
    create(form15, Form::OfferSearch);
    create(form16, Form::SaveLoad);
    create(form17, Form::Promotion);
    create(form18, Form::Welcome);
}

Game::~Game()
{
    // Dialogs first (they are the main window's children), then the main window.
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) {
        delete *it;
        *it = nullptr;
    }
    delete form1;
}

QDialog* Game::screen(Form form) const
{
    return screen(static_cast<int>(form));
}

QDialog* Game::screen(int formNumber) const
{
    // Entries 0 and 1 are not filled, so Form::Main gives null as well.
    if (formNumber < 0 || formNumber >= static_cast<int>(screens_.size())) return nullptr;
    return screens_[static_cast<std::size_t>(formNumber)];
}

void Game::sound(const QString& file)
{
    if (state.SoundOn == 1) media.playSound(file);
}

}  // namespace bp
