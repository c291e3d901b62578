#include "screens/game.h"

#include "screens/budget.h"
#include "screens/main_window.h"
#include "screens/promotion.h"

#if __has_include("screens/about.h")
#include "screens/about.h"
#endif
#if __has_include("screens/short_note.h")
#include "screens/short_note.h"
#endif
#if __has_include("screens/description.h")
#include "screens/description.h"
#endif
#if __has_include("screens/game_info.h")
#include "screens/game_info.h"
#endif
#if __has_include("screens/welcome.h")
#include "screens/welcome.h"
#endif

namespace bp {

template <class Form>
Form* Game::create(Form*& slot, int formNumber)
{
    slot = new Form(*this, form1);
    screens_[static_cast<std::size_t>(formNumber)] = slot;
    return slot;
}

Game::Game(std::unique_ptr<Platform> platformArg, std::unique_ptr<Media> mediaArg)
    : platform(*platformArg), media(*mediaArg), platformOwner_(std::move(platformArg)),
      mediaOwner_(std::move(mediaArg))
{
    form1 = new TForm1(*this);
    // The dialog screens, each once, in form-number order; their creation handlers run now.
#if __has_include("screens/about.h")
    create(form2, 2);
#endif
    create(form8, 8);
#if __has_include("screens/short_note.h")
    create(form12, 12);
#endif
#if __has_include("screens/description.h")
    create(form13, 13);
#endif
#if __has_include("screens/game_info.h")
    create(form14, 14);
#endif
    create(form17, 17);
#if __has_include("screens/welcome.h")
    create(form18, 18);
#endif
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
