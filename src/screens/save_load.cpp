#include "screens/save_load.h"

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
const QString kTuneOne = QStringLiteral("Музон №1");

// Lab_Work after a load: the job and its pay; a text off the table leaves the label alone.
QString workLabel(const QString& work)
{
    if (work != job::Unemployed && !isPaidJob(work)) return QString();
    return work + QStringLiteral(" /%1$ в день").arg(dailyPay(work).pay);
}

// How many of the jobs' buttons (from Button2 on) a status opens after a load.
int jobsOpenAfterLoad(const QString& s)
{
    if (s == status::Newbie) return 1;
    if (s == status::User) return 2;
    if (s == status::Programmer) return 3;
    if (s == status::Sysadmin) return 4;
    if (s == status::Hacker || s == status::FbiAgent) return 5;
    return 0;
}

// "строка 30 (очки) — не число: «abc»"; a fault of the file as a whole is its reason alone.
QString refusal(int line, const QString& reason)
{
    return line == 0 ? reason : QStringLiteral("%1 — %2").arg(describeSaveLine(line), reason);
}

}  // namespace

TForm16::TForm16(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form16"), QStringLiteral("Сохранить/Загрузить игру"), 120, 40), game(g)
{
}

QString TForm16::withSavExtension(const QString& name)
{
    return QFileInfo(name).suffix().toLower() == QStringLiteral("sav") ? name : name + QStringLiteral(".sav");
}

QString TForm16::startFolder() const
{
    if (!lastFolder_.isEmpty() && QDir(lastFolder_).exists()) return lastFolder_;
    // Where a player keeps documents; never the program's folder, which an
    // installed game cannot write to.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

void TForm16::remember(const QString& path)
{
    lastFolder_ = QFileInfo(path).absolutePath();
}

void TForm16::reportError(const QString& text)
{
    game.platform.messageBox(game.form1, text, kTitle, MessageButtons::Ok);
}

// ------------------------------------------------------------ the record

SaveRecord TForm16::gather() const
{
    const GameState& s = game.state;
    const HackerState& h = game.hacker;
    const TForm1& f = *game.form1;
    SaveRecord r;
    r.Money = s.Money;
    r.PlayerName = s.PlayerName;
    r.MusicOn = s.MusicOn;
    r.MusicTrack = s.MusicTrack;
    r.SoundOn = s.SoundOn;
    r.EmocTimer = s.EmocTimer;
    r.LiveMode = s.LiveMode;
    r.AutoBudget = s.AutoBudget;
    r.BudgetMoney = s.BudgetMoney;
    r.BudgetWage = s.BudgetWage;
    r.SearchTarget = s.SearchTarget;
    r.MusicTicked = f.N6->isChecked() ? 1 : 0;
    r.SoundTicked = f.N14->isChecked() ? 1 : 0;
    r.AutoBudgetTicked = f.N17->isChecked() ? 1 : 0;
    r.TuneCaption = f.N15->text();
    r.VirusActive = s.VirusActive;
    r.VirusOdds = s.VirusOdds;
    r.MessageShown = s.MessageShown;
    r.MessageTime = s.MessageTime;
    r.Day = s.Day;
    r.Month = s.Month;
    r.Year = s.Year;
    r.Hour = s.Hour;
    r.HoursPlayed = s.HoursPlayed;
    r.Emoc = s.Emoc;
    r.Status = s.Status;
    r.Bonus = s.Bonus;
    r.Work = s.Work;
    r.WorkPay = s.WorkPay;
    r.HackBonus = s.HackBonus;
    r.HackStatus = s.HackStatus;
    r.Computer = s.Computer;
    r.Memory = s.Memory;
    r.HDD = s.HDD;
    r.Modem = s.Modem;
    r.CD_ROM = s.CD_ROM;
    r.SB = s.SB;
    r.Systema = s.Systema;
    r.Anti_Virus = s.Anti_Virus;
    r.Language = s.Language;
    r.BBS = s.BBS;
    r.Downloaded = s.Downloaded;
    r.Uploaded = s.Uploaded;
    r.BBSStatus = s.BBSStatus;
    r.Soft = s.Soft;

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

    r.BoardPaid = h.BoardPaid;
    r.HackerPro = h.HackerPro;
    r.ExchangeOffer = h.ExchangeOffer;
    r.HackSpare1 = h.HackSpare1;
    r.ProgCracker = h.ProgCracker;
    r.ProgAccess = h.ProgAccess;
    r.ProgMask = h.ProgMask;
    r.ProgCoolMask = h.ProgCoolMask;
    r.ProgFileBomb = h.ProgFileBomb;
    r.ProgNetVirus = h.ProgNetVirus;
    r.ProgNetAntivirus = h.ProgNetAntivirus;
    r.ProOffer = h.ProOffer;
    r.HackSpare2 = h.HackSpare2;
    r.Task1 = h.Task1;
    r.Task2 = h.Task2;
    r.Task3 = h.Task3;
    r.Task4 = h.Task4;
    r.ProTask1 = h.ProTask1;
    r.ProTask2 = h.ProTask2;
    r.ProTask3 = h.ProTask3;
    r.ProTask4 = h.ProTask4;
    r.ProTask5 = h.ProTask5;
    r.ProDone1 = h.ProDone1;
    r.ProDone2 = h.ProDone2;
    r.ProDone3 = h.ProDone3;
    r.ProDone4 = h.ProDone4;
    r.ProDone5 = h.ProDone5;
    r.ProgCount = h.ProgCount;
    r.ProgIndex = h.ProgIndex;
    r.ProgApplied = h.ProgApplied;
    r.HackStep = h.HackStep;
    r.Key1Pressed = h.Key1Pressed;
    r.Key2Pressed = h.Key2Pressed;
    r.Key3Pressed = h.Key3Pressed;
    return sealed(r);
}

void TForm16::apply(const SaveRecord& r)
{
    GameState& s = game.state;
    HackerState& h = game.hacker;
    TForm1& f = *game.form1;
    s.Money = r.Money;
    s.PlayerName = r.PlayerName;
    s.MusicOn = r.MusicOn;
    s.MusicTrack = r.MusicTrack;
    s.SoundOn = r.SoundOn;
    s.EmocTimer = r.EmocTimer;
    s.LiveMode = r.LiveMode;
    s.AutoBudget = r.AutoBudget;
    s.BudgetMoney = r.BudgetMoney;
    s.BudgetWage = r.BudgetWage;
    s.SearchTarget = r.SearchTarget;
    // The tick marks are lines of their own: they follow the file, not the flags above.
    f.N6->setChecked(r.MusicTicked == 1);
    f.N14->setChecked(r.SoundTicked == 1);
    f.N17->setChecked(r.AutoBudgetTicked == 1);
    f.N15->setText(r.TuneCaption);
    s.VirusActive = r.VirusActive;
    s.VirusOdds = r.VirusOdds;
    s.MessageShown = r.MessageShown;
    s.MessageTime = r.MessageTime;
    s.Day = r.Day;
    s.Month = r.Month;
    s.Year = r.Year;
    s.Hour = r.Hour;
    s.HoursPlayed = r.HoursPlayed;
    s.Emoc = r.Emoc;
    s.Status = r.Status;
    s.Bonus = r.Bonus;
    s.Work = r.Work;
    s.WorkPay = r.WorkPay;
    s.HackBonus = r.HackBonus;
    s.HackStatus = r.HackStatus;
    s.Computer = r.Computer;
    s.Memory = r.Memory;
    s.HDD = r.HDD;
    s.Modem = r.Modem;
    s.CD_ROM = r.CD_ROM;
    s.SB = r.SB;
    s.Systema = r.Systema;
    s.Anti_Virus = r.Anti_Virus;
    s.Language = r.Language;
    s.BBS = r.BBS;
    s.Downloaded = r.Downloaded;
    s.Uploaded = r.Uploaded;
    s.BBSStatus = r.BBSStatus;
    s.Soft = r.Soft;

    game.form3->ShopSpare = r.ShopSpare;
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

    h.BoardPaid = r.BoardPaid;
    h.HackerPro = r.HackerPro;
    h.ExchangeOffer = r.ExchangeOffer;
    h.HackSpare1 = r.HackSpare1;
    h.ProgCracker = r.ProgCracker;
    h.ProgAccess = r.ProgAccess;
    h.ProgMask = r.ProgMask;
    h.ProgCoolMask = r.ProgCoolMask;
    h.ProgFileBomb = r.ProgFileBomb;
    h.ProgNetVirus = r.ProgNetVirus;
    h.ProgNetAntivirus = r.ProgNetAntivirus;
    h.ProOffer = r.ProOffer;
    h.HackSpare2 = r.HackSpare2;
    h.Task1 = r.Task1;
    h.Task2 = r.Task2;
    h.Task3 = r.Task3;
    h.Task4 = r.Task4;
    h.ProTask1 = r.ProTask1;
    h.ProTask2 = r.ProTask2;
    h.ProTask3 = r.ProTask3;
    h.ProTask4 = r.ProTask4;
    h.ProTask5 = r.ProTask5;
    h.ProDone1 = r.ProDone1;
    h.ProDone2 = r.ProDone2;
    h.ProDone3 = r.ProDone3;
    h.ProDone4 = r.ProDone4;
    h.ProDone5 = r.ProDone5;
    h.ProgCount = r.ProgCount;
    h.ProgIndex = r.ProgIndex;
    h.ProgApplied = r.ProgApplied;
    h.HackStep = r.HackStep;
    h.Key1Pressed = r.Key1Pressed;
    h.Key2Pressed = r.Key2Pressed;
    h.Key3Pressed = r.Key3Pressed;
}

// ------------------------------------------------------------ save

void TForm16::VSave()
{
    const FileDialogRequest request{QStringLiteral("Сохранить игру"), kFilter, kDefaultName, startFolder()};
    const QString chosen = game.platform.saveFileName(game.form1, request);
    if (chosen.isEmpty()) return;
    const QString path = withSavExtension(chosen);
    remember(path);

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
    case SaveDecoding::Outcome::Loaded:
        break;
    }

    f.Notice(QStringLiteral("Игра, сохраненная игроком"), QStringLiteral("успешно восстановлена :)"),
             MessageColour::Navy);
    apply(decoded.record);
    GameState& s = game.state;
    s.MessageShown = 1;
    s.MessageTime = s.HoursPlayed;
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
    if (s.MusicOn == 1) game.media.playTune(f.N15->text() == kTuneOne ? TForm1::MediaPlayer1 : TForm1::MediaPlayer3);

    s.EmocTimer = 0;

    f.showMoney();
    f.showStatus();
    f.showBonus();
    f.showEmoc();
    f.Lab_Computer->setCaption(s.Computer);
    f.Lab_Memory->setCaption(s.Memory);
    f.Lab_HDD->setCaption(s.HDD);
    f.Lab_Modem->setCaption(s.Modem);
    f.Lab_CD_ROM->setCaption(s.CD_ROM);
    f.Lab_SB->setCaption(s.SB);
    f.Lab_Systema->setCaption(systemaShort(s.Systema));
    f.showAntiVirus();
    f.Lab_Language->setCaption(languageShort(s.Language));
    f.Lab_BBS->setCaption(s.BBS);
    f.showSoft();
    if (const QString work = workLabel(s.Work); !work.isEmpty()) f.Lab_Work->setCaption(work);
    if (s.Anti_Virus == kHackerAntivirus) f.moveAntiVirusLabel(120);

    f.showCaptionFromStatus();

    // The shop: every part can be bought again except the ones at the top of their ladders.
    for (HardwarePart part : kHardwareParts) {
        QPushButton* button = game.form3->purchaseButton(part);
        button->setEnabled(!isTopModel(part, s.*hardwareLadder(part).field));
    }

    // The software: a product is installed once the system or tool at or above it is.
    TForm4& sw = *game.form4;
    QPushButton* const systems[] = {sw.Button1, sw.Button2, sw.Button3, sw.Button4};
    QPushButton* const tools[] = {sw.Button5, sw.Button6, sw.Button7, sw.Button8};
    for (QPushButton* b : systems) b->setEnabled(true);
    for (QPushButton* b : tools) b->setEnabled(true);
    const QStringList systemLadder{os::Win95, os::Win98, os::WinNT, os::Os2Warp};
    const QStringList toolLadder{tool::Pascal, tool::Assembler, tool::VisualBasic, tool::Delphi};
    const int systemsDone = int(systemLadder.indexOf(s.Systema)) + 1;  // 0 for none
    const int toolsDone = int(toolLadder.indexOf(s.Language)) + 1;
    for (int i = 0; i < systemsDone; ++i) systems[i]->setEnabled(false);
    if (s.Systema == os::Os2Warp) game.platform.beep();
    for (int i = 0; i < toolsDone; ++i) tools[i]->setEnabled(false);
    const QString absent = QStringLiteral("Отсутствует");
    sw.Label4->setCaption(s.Systema == kNone ? absent : s.Systema);
    sw.Label5->setCaption(s.Language == kNone ? absent : s.Language);

    // The jobs open to the status.
    TForm6& jobs = *game.form6;
    QPushButton* const jobButtons[] = {jobs.Button2, jobs.Button3, jobs.Button4, jobs.Button5, jobs.Button6};
    const int open = jobsOpenAfterLoad(s.Status);
    for (int i = 0; i < 5; ++i) jobButtons[i]->setEnabled(i < open);

    // The board: a loaded game without a board may be given one again.
    TForm7& bbs = *game.form7;
    bbs.showOwnBoard(s.BBS != kNone);
    if (s.BBS != kNone) bbs.Edit1->setText(s.BBS);
    bbs.showFigures();

    // The promotion dialog: its ordinary face, or the face of a game already
    // won, so that the clock does not hold the final promotion a second time.
    TForm17& promo = *game.form17;
    if (s.Bonus < 200 && s.Status != status::Hacker) {
        promo.setOuterWidth(286);
        promo.Panel1->resize(267, promo.Panel1->height());
        promo.Label4->show();
        promo.Button1->move(86, promo.Button1->y());
        promo.Button2->hide();
        promo.setCaption(QStringLiteral("Повышение статуса"));
        promo.Label2->setCaption(QStringLiteral("Вас повысили в статусе"));
        promo.Label3->setCaption(QStringLiteral("Теперь вы -"));
        promo.Label5->setCaption(QStringLiteral("Так держать !"));
    } else if (s.Bonus > 199 && s.Status == status::Hacker) {
        promo.setOuterWidth(286);
        promo.Panel1->resize(267, promo.Panel1->height());
        promo.Label4->hide();
        promo.Button1->move(54, promo.Button1->y());
        promo.Button2->move(150, promo.Button2->y());
        promo.Button2->show();
        promo.setCaption(QStringLiteral("Вы прошли игру !"));
        promo.Label2->setCaption(QStringLiteral("Вы достигли секретного"));
        promo.Label3->setCaption(QStringLiteral("статуса спец хакера и вас"));
        promo.Label5->setCaption(QStringLiteral("пригласили на работу в ФБР !"));
    }
}

}  // namespace bp
