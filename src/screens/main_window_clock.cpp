// The main window as the game clock's host: it runs the clock's tick and shows
// what the tick changed (the value labels, the message panel), opens the
// dialogs the clock asks for, and starts and stops the clock around the
// dialogs that hold the game. The rules themselves are in core/clock.

#include "screens/main_window.h"

#include "core/ladders.h"
#include "screens/budget.h"
#include "screens/game.h"
#include "screens/promotion.h"
#include "screens/software.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QDialog>

namespace bp {

// The closing_ test below keeps the clock's rules from running, and so from opening a dialog, once
// the window has begun to close.
void TForm1::Timer1Timer()
{
    // Every tick puts the interval back to one second, so a different length set elsewhere lasts
    // until the next tick at most.
    Timer1->setInterval(1000);
    if (closing_) return;
    // The bp:: prefix is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    bp::Timer1Timer(game.state, *this);
}

void TForm1::showMoney()
{
    Lab_Money->setCaption(moneyText(game.state.Money));
}
void TForm1::showBonus()
{
    Lab_Bonus->setCaption(QString::number(game.state.Bonus));
}
void TForm1::showStatus()
{
    Lab_Status->setCaption(game.state.Status);
}
void TForm1::showEmoc()
{
    Lab_Emoc->setCaption(game.state.Emoc);
}
void TForm1::showSoft()
{
    Lab_Soft->setCaption(softText(game.state.Soft));
}
void TForm1::showTime()
{
    Panel7->setCaption(hourText(game.state.Hour));
}
void TForm1::showDate()
{
    Label8->setCaption(dateText(game.state.Day, game.state.Month, game.state.Year));
}
void TForm1::showHardware(HardwarePart part)
{
    Label* const labels[] = {Lab_Computer, Lab_Memory, Lab_HDD, Lab_Modem, Lab_CD_ROM, Lab_SB};
    // The part's number is the index, so the labels must stand in the order of HardwarePart. The
    // ladder's field is a pointer to a GameState member, which gives the text for that part.
    labels[static_cast<int>(part)]->setCaption(game.state.*hardwareLadder(part).field);
}
void TForm1::showSystema()
{
    Lab_Systema->setCaption(systemaShort(game.state.Systema));
}
void TForm1::showLanguage()
{
    Lab_Language->setCaption(languageShort(game.state.Language));
}
void TForm1::showBBS()
{
    Lab_BBS->setCaption(game.state.BBS);
}
void TForm1::showWork(const QString& caption)
{
    Lab_Work->setCaption(caption);
}
void TForm1::showAllValues()
{
    showMoney();
    showStatus();
    showBonus();
    showEmoc();
    for (HardwarePart part : kHardwareParts) showHardware(part);
    showSystema();
    showAntiVirus();
    showLanguage();
    showBBS();
    showSoft();
}
void TForm1::showAntiVirus()
{
    Lab_Anti_Virus->setCaption(game.state.Anti_Virus);
}
void TForm1::moveAntiVirusLabel(int x)
{
    Lab_Anti_Virus->move(x, Lab_Anti_Virus->y());
}
void TForm1::showCaptionFromStatus()
{
    if (!closing_) setWindowTitle(captionText(game.state.Status, game.state.PlayerName));
}

void TForm1::setMessageLines(const QString& line1, const QString& line2, MessageColour colour)
{
    // Both lines take the same colour. A colour other than these two leaves the labels in the one
    // they already had.
    for (Label* line : {Lab_Mes1, Lab_Mes2}) {
        if (colour == MessageColour::Lime) setTextColour(line, kLimeText);
        if (colour == MessageColour::Navy) setTextColour(line, kNavyText);
    }
    Lab_Mes1->setCaption(line1);
    Lab_Mes2->setCaption(line2);
}

void TForm1::runPromotionDialog()
{
    // The dialog may not exist yet, since the game screen is built before the dialog screens.
    if (game.form17 && !closing_) game.platform.runModal(*game.form17);
}

QString TForm1::promotionSecondLine() const
{
    return game.form17 ? game.form17->secondLine() : QString();
}

void TForm1::runVirusAttackDialog()
{
    if (virusAttackCanShow()) game.platform.runModal(*game.screen(Form::VirusAttack));
}

bool TForm1::virusAttackCanShow() const
{
    const QDialog* attack = game.screen(Form::VirusAttack);
    // An attack that is already open is not opened a second time.
    return attack && !closing_ && !game.platform.isModalOpen(*attack);
}

void TForm1::runBudgetDialog()
{
    if (game.form8 && !closing_) game.platform.runModal(*game.form8);
}

void TForm1::playSound(const QString& file)
{
    game.media.playSound(file);
}

bool TForm1::antivirusScanShowing() const
{
    return game.form4 && game.form4->antivirusPanelShown();
}

bool TForm1::softwareScreenOpen() const
{
    const QDialog* software = game.screen(Form::Software);
    return software && software->isVisible();
}

void TForm1::Notice(const QString& line1, const QString& line2, MessageColour colour)
{
    // The window passes itself as the ClockHost, so the notice can reach the two labels through
    // setMessageLines.
    showNotice(game.state, *this, line1, line2, colour);
}

void TForm1::Main_Message()
{
    bp::Main_Message(game.state, *this);
}

void TForm1::stopClock()
{
    // Stops are not counted: one resumeClock undoes any number of them.
    Timer1->setEnabled(false);
}

// Game over is read from Panel19 being shown, so the game screen must be built before this is
// called. Nothing in showGameOverPanel's path hides that panel again, which is why later calls
// from closing dialogs leave the clock stopped.
void TForm1::resumeClock()
{
    // The exit question holds the clock too: an attack that ends unseen meanwhile does not start it.
    if (!isGameOver() && !closing_ && !exitAsked()) Timer1->setEnabled(true);
}

}  // namespace bp
