// The Game object: every screen is reached by its name, and the name keeps
// the screen's form number.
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
#include "screens/offer_search.h"
#include "screens/promotion.h"
#include "screens/save_load.h"
#include "screens/short_note.h"
#include "screens/software.h"
#include "screens/terminal.h"
#include "screens/virus.h"
#include "screens/welcome.h"
#include "testkit/test_game.h"

#include <gtest/gtest.h>

namespace bp {
namespace {

// Ties together four things that must agree for each dialog: the enum value, the field of Game,
// the number lookup and the object name.
TEST(Game, EveryScreenIsFoundByItsNameAndItsFormNumber)
{
    TestGame t;
    const Game& g = t.game;
    // The fields have different screen types; storing them as base QDialog pointers lets one loop
    // compare them all.
    const std::pair<Form, const QDialog*> screens[] = {
        {Form::About, g.form2},         {Form::HardwareShop, g.form3}, {Form::Software, g.form4},
        {Form::Entertainment, g.form5}, {Form::Jobs, g.form6},         {Form::Bbs, g.form7},
        {Form::Budget, g.form8},        {Form::VirusAttack, g.form9},  {Form::HackerHub, g.form10},
        {Form::Terminal, g.form11},     {Form::ShortNote, g.form12},   {Form::Description, g.form13},
        {Form::GameInfo, g.form14},     {Form::OfferSearch, g.form15}, {Form::SaveLoad, g.form16},
        {Form::Promotion, g.form17},    {Form::Welcome, g.form18},
    };
    for (const auto& [form, dialog] : screens) {
        // The enum's value is the form number itself, so inserting or reordering a value in Form
        // would break the lookups. Jobs, for example, must stay 6 to match form6 and "Form6".
        const int number = static_cast<int>(form);
        EXPECT_EQ(g.screen(form), dialog) << number;
        EXPECT_EQ(g.screen(number), dialog) << number;
        // The other tests register their dialog scripts under these names, so renaming a screen
        // would leave its scripts unmatched.
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form%1").arg(number));
    }
    // Main has a number too, but asking for it yields null, so callers that pass a number must
    // allow for that.
    EXPECT_EQ(g.screen(static_cast<int>(Form::Main)), nullptr) << "the main window is no dialog";
}

}  // namespace
}  // namespace bp
