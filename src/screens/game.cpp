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

template <class Form>
void Game::create(Form*& slot, int formNumber)
{
    slot = new Form(*this, form1);
    screens_[static_cast<std::size_t>(formNumber)] = slot;
}

Game::Game(std::unique_ptr<Platform> platformArg, std::unique_ptr<Media> mediaArg,
           const std::function<void(Game&)>& mainWindowBuilt)
    : platform(*platformArg), media(*mediaArg), platformOwner_(std::move(platformArg)),
      mediaOwner_(std::move(mediaArg))
{
    form1 = new TForm1(*this);
    if (mainWindowBuilt) mainWindowBuilt(*this);
    // The dialog screens, each once, in form-number order; their creation handlers run now.
    create(form2, 2);
    create(form3, 3);
    create(form4, 4);
    create(form5, 5);
    create(form6, 6);
    create(form7, 7);
    create(form8, 8);
    create(form9, 9);
    create(form10, 10);
    create(form11, 11);
    create(form12, 12);
    create(form13, 13);
    create(form14, 14);
    create(form15, 15);
    create(form16, 16);
    create(form17, 17);
    create(form18, 18);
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

QDialog* Game::screen(int formNumber) const
{
    if (formNumber < 0 || formNumber >= static_cast<int>(screens_.size())) return nullptr;
    return screens_[static_cast<std::size_t>(formNumber)];
}

void Game::sound(const QString& file)
{
    if (state.SoundOn == 1) media.playSound(file);
}

}  // namespace bp
