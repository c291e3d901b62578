/*
 * Turns the running game into one flat SaveRecord and back, with the file dialogs and error
 * reports around it. VSave gathers, encodes and writes; VLoad reads and decodes the whole file,
 * and only then lets apply overwrite the game. VLoad brings back values but redraws few of them:
 * VisualRestore is a separate step that sets the labels, the music and the other dialogs from the
 * loaded state, so it has to run after a successful load. gather and apply mirror each other, and
 * a field listed in one needs its counterpart in the other.
 */
#include "screens/save_load.h"

#include "core/clock.h"
#include "core/hardware_ladders.h"
#include "core/ladders.h"
#include "persistence/save_file.h"
#include "screens/bbs.h"
#include "screens/budget.h"
#include "screens/game.h"
#include "screens/game_info.h"
#include "screens/hardware_shop.h"
#include "screens/jobs.h"
#include "screens/main_window.h"
#include "screens/offer_search.h"
#include "screens/promotion.h"
#include "screens/software.h"
#include "screens/virus.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace bp {

namespace {

const QString kTitle = QStringLiteral("Битоплав");

// Lab_Work after a load: the job and its pay; a text off the table leaves the label alone.
QString workLabel(const QString& work)
{
    if (work != job::Unemployed && !isPaidJob(work)) return QString();
    // A pay of 10 gives the job's text followed by " /10$ в день". The job is joined on before arg
    // runs, so a job text must not contain a % marker of its own.
    return work + QStringLiteral(" /%1$ в день").arg(dailyPay(work).pay);
}

// "строка 30 (очки) — не число: «abc»"; a fault of the file as a whole is its reason alone.
QString refusal(int line, const QString& reason)
{
    // The two-argument arg fills both places in one pass, so a % sequence inside the description
    // or the reason is not taken for a marker.
    return line == 0 ? reason : QStringLiteral("%1 — %2").arg(describeSaveLine(line), reason);
}

// The values the record shares with GameState and with the hacker career, by
// the same names: one list each, copied in both directions.
template <class From, class To>
void copyStateValues(const From& from, To& to)
{
    // A new saved value of GameState goes into this list once: gather and apply use the same
    // template in opposite directions. Both types need the member under the same name, or the
    // build fails.
    to.Money = from.Money;
    to.PlayerName = from.PlayerName;
    to.MusicOn = from.MusicOn;
    to.MusicTrack = from.MusicTrack;
    to.SoundOn = from.SoundOn;
    to.EmocTimer = from.EmocTimer;
    to.LiveMode = from.LiveMode;
    to.AutoBudget = from.AutoBudget;
    to.BudgetMoney = from.BudgetMoney;
    to.BudgetWage = from.BudgetWage;
    to.SearchTarget = from.SearchTarget;
    to.VirusActive = from.VirusActive;
    to.VirusOdds = from.VirusOdds;
    to.MessageShown = from.MessageShown;
    to.MessageTime = from.MessageTime;
    to.Day = from.Day;
    to.Month = from.Month;
    to.Year = from.Year;
    to.Hour = from.Hour;
    to.HoursPlayed = from.HoursPlayed;
    to.Emoc = from.Emoc;
    to.Status = from.Status;
    to.Bonus = from.Bonus;
    to.Work = from.Work;
    to.WorkPay = from.WorkPay;
    to.HackBonus = from.HackBonus;
    to.HackStatus = from.HackStatus;
    to.Computer = from.Computer;
    to.Memory = from.Memory;
    to.HDD = from.HDD;
    to.Modem = from.Modem;
    to.CD_ROM = from.CD_ROM;
    to.SB = from.SB;
    to.Systema = from.Systema;
    to.Anti_Virus = from.Anti_Virus;
    to.Language = from.Language;
    to.BBS = from.BBS;
    to.Downloaded = from.Downloaded;
    to.Uploaded = from.Uploaded;
    to.BBSStatus = from.BBSStatus;
    to.Soft = from.Soft;
}

// The record is flat, so a name in this list must not also stand in the list above: gather would
// overwrite the first value with the second.
template <class From, class To>
void copyHackerValues(const From& from, To& to)
{
    to.BoardPaid = from.BoardPaid;
    to.HackerPro = from.HackerPro;
    to.ExchangeOffer = from.ExchangeOffer;
    to.HackSpare1 = from.HackSpare1;
    to.ProgCracker = from.ProgCracker;
    to.ProgAccess = from.ProgAccess;
    to.ProgMask = from.ProgMask;
    to.ProgCoolMask = from.ProgCoolMask;
    to.ProgFileBomb = from.ProgFileBomb;
    to.ProgNetVirus = from.ProgNetVirus;
    to.ProgNetAntivirus = from.ProgNetAntivirus;
    to.ProOffer = from.ProOffer;
    to.HackSpare2 = from.HackSpare2;
    to.Task1 = from.Task1;
    to.Task2 = from.Task2;
    to.Task3 = from.Task3;
    to.Task4 = from.Task4;
    to.ProTask1 = from.ProTask1;
    to.ProTask2 = from.ProTask2;
    to.ProTask3 = from.ProTask3;
    to.ProTask4 = from.ProTask4;
    to.ProTask5 = from.ProTask5;
    to.ProDone1 = from.ProDone1;
    to.ProDone2 = from.ProDone2;
    to.ProDone3 = from.ProDone3;
    to.ProDone4 = from.ProDone4;
    to.ProDone5 = from.ProDone5;
    to.ProgCount = from.ProgCount;
    to.ProgIndex = from.ProgIndex;
    to.ProgApplied = from.ProgApplied;
    to.HackStep = from.HackStep;
    to.Key1Pressed = from.Key1Pressed;
    to.Key2Pressed = from.Key2Pressed;
    to.Key3Pressed = from.Key3Pressed;
}

}  // namespace

TForm16::TForm16(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form16"), QStringLiteral("Сохранить/Загрузить игру"), 120, 40), game(g)
{
}

// Only the last suffix counts, in either case: "game" becomes "game.sav", "game.SAV" stays as it
// is, and "game.txt" becomes "game.txt.sav".
QString TForm16::withSavExtension(const QString& name)
{
    return QFileInfo(name).suffix().toLower() == QStringLiteral("sav") ? name : name + QStringLiteral(".sav");
}

QString TForm16::startFolder() const
{
    // A remembered folder may have been removed since, so it is checked again at each use.
    if (!lastFolder_.isEmpty() && QDir(lastFolder_).exists()) return lastFolder_;
    // Where a player keeps documents; never the program's folder, which an
    // installed game cannot write to.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt can name a documents folder that does not exist, hence the second test before falling
    // back to the home folder.
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

void TForm16::remember(const QString& path)
{
    // Both callers do this before they touch the file, so a failed save or load also moves the
    // folder where the next dialog starts.
    lastFolder_ = QFileInfo(path).absolutePath();
}

void TForm16::reportError(const QString& text)
{
    game.platform.messageBox(game.form1, text, kTitle, MessageButtons::Ok);
}

// ------------------------------------------------------------ the record

SaveRecord TForm16::gather() const
{
    SaveRecord r;
    copyStateValues(game.state, r);
    copyHackerValues(game.hacker, r);
    const TForm1::OptionItems items = game.form1->optionItems();
    // The record keeps tick marks as numbers, 1 or 0. apply compares with 1, so any other number
    // would count as not ticked.
    r.MusicTicked = items.music ? 1 : 0;
    r.SoundTicked = items.sound ? 1 : 0;
    r.AutoBudgetTicked = items.autoBudget ? 1 : 0;
    r.TuneCaption = items.tune;
    // From here on the values live in the other dialogs, not in GameState. They are read without a
    // null test, so all these dialogs must be built before a save or a load.
    r.ShopSpare = game.form3->ShopSpare;
    r.SearchTicks = game.form15->SearchTicks;
    r.SearchDuration = game.form15->SearchDuration;
    const TForm7& bbs = *game.form7;
    r.BBSMidBonusDue = bbs.BBSMidBonusDue ? 1 : 0;
    r.BBSHighBonusDue = bbs.BBSHighBonusDue ? 1 : 0;
    r.BBSMessagesRead = bbs.BBSMessagesRead;
    r.BBSTransferMode = bbs.BBSTransferMode;
    r.BBSTransferInterval = bbs.BBSTransferInterval;
    r.BudgetRemainder = game.form8->BudgetRemainder;
    r.VirusLeft = game.form9->VirusLeft;
    r.VirusAnswered = game.form9->VirusAnswered;
    r.SplashStep = game.form14->SplashStep;
    r.SplashPhase = game.form14->SplashPhase;
    // Sealing comes last: a field changed after it would no longer agree with the checks that
    // VLoad tests through checksMatch.
    return sealed(r);
}

// Takes a record that has already been decoded in full and does no checking of its own. Apart from
// the option items, it changes values only and leaves the labels to VisualRestore.
void TForm16::apply(const SaveRecord& r)
{
    copyStateValues(r, game.state);
    copyHackerValues(r, game.hacker);
    // The tick marks are lines of their own: they follow the file, not the flags.
    game.form1->setOptionItems({r.MusicTicked == 1, r.SoundTicked == 1, r.AutoBudgetTicked == 1, r.TuneCaption});
    game.form3->ShopSpare = r.ShopSpare;
    // These counters hold only until the search is next shown, when FormCreate draws new ones.
    game.form15->SearchTicks = r.SearchTicks;
    game.form15->SearchDuration = r.SearchDuration;
    TForm7& bbs = *game.form7;
    bbs.BBSMidBonusDue = r.BBSMidBonusDue == 1;
    bbs.BBSHighBonusDue = r.BBSHighBonusDue == 1;
    bbs.BBSMessagesRead = r.BBSMessagesRead;
    bbs.BBSTransferMode = r.BBSTransferMode;
    bbs.BBSTransferInterval = r.BBSTransferInterval;
    game.form8->BudgetRemainder = r.BudgetRemainder;
    game.form9->VirusLeft = r.VirusLeft;
    game.form9->VirusAnswered = r.VirusAnswered;
    game.form14->SplashStep = r.SplashStep;
    game.form14->SplashPhase = r.SplashPhase;
}

// ------------------------------------------------------------ save

void TForm16::VSave()
{
    const FileDialogRequest request{QStringLiteral("Сохранить игру"), kFilter, kDefaultName, startFolder()};
    const QString chosen = game.platform.saveFileName(game.form1, request);
    // An empty name means the dialog was cancelled; the remembered folder then stays as it was.
    if (chosen.isEmpty()) return;
    const QString path = withSavExtension(chosen);
    remember(path);

    // Encoding is finished before the file is opened, so a value that cannot be encoded leaves an
    // existing file of that name untouched.
    const SaveEncoding encoded = encodeSave(gather());
    if (!encoded.ok) {
        reportError(QStringLiteral("Игра не записана: %1.").arg(refusal(encoded.line, encoded.reason)));
        return;
    }
    QString error;
    if (!writeSaveFile(path, encoded.bytes, error)) {
        reportError(QStringLiteral("Игра не записана в файл %1: %2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    // The "о" of the smiley is the Cyrillic letter.
    game.form1->Notice(QStringLiteral("Вам повезло - игра "), QStringLiteral("вроде записалась ;\u043E)"));
}

// ------------------------------------------------------------ load

void TForm16::VLoad()
{
    const FileDialogRequest request{QStringLiteral("Загрузить игру"), kFilter, QString(), startFolder()};
    const QString path = game.platform.openFileName(game.form1, request);
    if (path.isEmpty()) return;
    remember(path);

    QByteArray bytes;
    QString error;
    if (!readSaveFile(path, bytes, error)) {
        reportError(QStringLiteral("Игра не загружена из файла %1: %2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    // The whole file is checked before anything changes: a refused file leaves the game as it was.
    const SaveDecoding decoded = decodeSave(bytes);
    TForm1& f = *game.form1;
    // Each refusal returns from inside the switch, so the code after it runs for Loaded alone. The
    // first two refusals use the message panel; a damaged file gets a message box, with its path
    // and the faulty line.
    switch (decoded.outcome) {
    case SaveDecoding::Outcome::WrongHeader:
        game.platform.beep();
        f.Notice(QStringLiteral("Файл записи испорчен !"), QStringLiteral("Сохраните заново игру"),
                 MessageColour::Navy);
        return;
    case SaveDecoding::Outcome::OldVersion:
        game.platform.beep();
        f.Notice(QStringLiteral("Файл записи неверный !"), QStringLiteral("Он относится к версии 1.0"),
                 MessageColour::Navy);
        return;
    case SaveDecoding::Outcome::Damaged:
        reportError(QStringLiteral("Игра не загружена из файла %1: %2.")
                        .arg(QDir::toNativeSeparators(path), refusal(decoded.line, decoded.reason)));
        return;
    case SaveDecoding::Outcome::Loaded: break;
    }

    f.Notice(QStringLiteral("Игра, сохраненная игроком"), QStringLiteral("успешно восстановлена :)"),
             MessageColour::Navy);
    apply(decoded.record);
    // This comes after apply, when form9 already holds the loaded VirusLeft and VirusAnswered.
    game.form9->endAfterLoad();
    GameState& s = game.state;
    // apply has just replaced the message fields with those from the file, so the notice shown
    // above is entered again. Its time must be in the loaded game's hours: with HoursPlayed at
    // 500, MessageTime becomes 500 whatever the file held.
    s.MessageShown = 1;
    s.MessageTime = s.HoursPlayed;
    // Failed checks do not undo the load: everything else stays as loaded, and only the money and
    // points drop to zero. This has to follow apply, which would otherwise write the file's
    // amounts back. The new notice takes the place of the one about success.
    if (!checksMatch(decoded.record)) {
        s.Money = 0;
        s.Bonus = 0;
        f.Notice(QStringLiteral("А вот жульничать нехорошо !"), QStringLiteral("Глянь скока у тебя денег :)"));
    }
}

// ------------------------------------------------------------ restore

void TForm16::VisualRestore()
{
    GameState& s = game.state;
    TForm1& f = *game.form1;
    game.sound(QStringLiteral("click.wav"));

    game.media.stopTune();
    // Whether to play follows the MusicOn flag, not the tick mark. Which tune to play comes from
    // the caption of the tune item, restored by apply, not from MusicTrack.
    if (s.MusicOn == 1) game.media.playTune(f.chosenTune());

    // The loaded count is dropped, so it starts from zero after every load.
    s.EmocTimer = 0;

    f.showAllValues();
    // An empty result means the job is not in the table, and the label keeps its text.
    if (const QString work = workLabel(s.Work); !work.isEmpty()) f.showWork(work);
    // Only this antivirus moves its label; for the others the position is left alone.
    if (s.Anti_Virus == kHackerAntivirus) f.moveAntiVirusLabel(120);
    f.showCaptionFromStatus();

    // The dialogs outlive a load and may still show the previous game, so each is brought into
    // line with the state just loaded.
    game.form3->reopenPurchases();
    game.form4->showInstalled();
    game.form6->openJobsAfterLoad();
    game.form7->showRestoredBoard();
    // The face of the game now loaded, never one an earlier load left: a
    // "Хакер" with fewer than 200 points still has the final screen ahead.
    if (earnedTheFinalScreen(s))
        game.form17->showWonFace();
    else
        game.form17->showOrdinaryFace();
}

}  // namespace bp
