/*
 * Plays the break-in as a step machine: Timer1Timer runs one tick, which finds the taken tasks and
 * moves HackStep on once the program or key that the current step wants has been used. Step 1
 * waits for the cracker, step 2 for access or masking, step 3 for the loot or the last program,
 * step 4 pays out, step 5 punishes, and 0 leaves the stages idle. The stage tests stand in step
 * order, so one tick can pass through several steps. Progress lives in the caller's HackerState
 * and MaskTicks, and output goes through TerminalView. Button1Click runs on leaving and settles
 * unfinished tasks and promotions.
 */
#include "screens/terminal_rules.h"

#include "core/arith.h"
#include "core/clock.h"
#include "core/ladders.h"

#include <array>
#include <functional>

namespace bp::breakin {

namespace {

const QString kCracked = QStringLiteral("Окей! Программа не подвела - пароль взломан !");
const QString kSucceeded = QStringLiteral("Задание успешно выполнено !");
const QString kFailed = QStringLiteral("Задание успешно провалено");

// What the targets ask for and what the programs answer.
const QString kToArchives = QStringLiteral("Щас надо бы получить доступ архивам компьютера");
const QString kIdentification = QStringLiteral("Внимание! Обнаружена система идентификации");
const QString kNeedMask = QStringLiteral("пользователей, надо применить маскировку");
const QString kMasked = QStringLiteral("Запущена программа маскировки...Ok");
const QString kCoolMasked = QStringLiteral("Запущена крутая программа маскировки...Ok");
const QString kInArchive = QStringLiteral("Вы получили доступ к программному архиву и");

// The money keys' answers.
const QString kTook50 = QStringLiteral("50$ переведены на ваш счет, пора сматываться");
// The amounts are part of the text, so each of these lines has to be paired with a MoneyKey of the
// same amount: 50 with kTook50, 200 with this one.
const QString kTook200 = QStringLiteral("200$ переведены на ваш счет, пора сматываться");
const QString kGreedy = QStringLiteral("Щас! Размечтался, вали отсюда пока не засекли");

// Caught.
const QString kSpotted = QStringLiteral("Внимание! Вас засекли, чтобы не попасть в тюрьму,");

// The stage is lost on the tick after the limit, the 41st here. At one tick per 500 ms that gives
// the player about twenty seconds, and ten against the virus. showCountdown also picks its layout
// by comparing with this value, so a stage with some third limit would be drawn like the virus
// countdown.
constexpr Integer kMaskLimit = 40;   // ticks of a timed stage against the masking programs
constexpr Integer kVirusLimit = 20;  // ticks against the network virus at "Банк Boun"

// What the network virus leaves of the other software, in megabytes.
Integer softAfterVirus(Integer soft)
{
    // The order of these tests matters, because each one sees the result of those before it. 16
    // becomes 10 and stays 10, since the 7 to 11 range has already been tested; with the two
    // swapped it would drop on to 3. Likewise 26 becomes 19 and is not cut again to 10. Values
    // outside the ranges, such as 5, 12 or 22, are left as they are.
    if (soft == 2) soft = 1;
    if (soft >= 7 && soft <= 11) soft = 3;
    if (soft >= 15 && soft <= 19) soft = 10;
    if (soft > 25) soft = sub32(soft, 7);
    return soft;
}

// The step machine's tick over the taken targets, with the building blocks
// their stages share.
class Rules {
public:
    // Holds references, not copies: a Rules object lives for a single tick, and whatever must last
    // until the next one has to be in the state, the HackerState or MaskTicks.
    Rules(GameState& state, HackerState& hacker, Integer& maskTicks, TerminalView& v)
        : s(state), h(hacker), MaskTicks(maskTicks), view(v)
    {
    }

    void tick();

private:
    // --- the building blocks of a target's stages
    bool applied(int program) const;
    void setStep(Integer step);
    // Stage 1: the cracker opens the password; `stageOneLines` shows what the target asks next.
    void password(const std::function<void()>& stageOneLines);
    // Stage 2 against the clock: counts the tick, shows the dots; true when the stage ran.
    bool timedStage(Integer limit);
    void showCountdown(Integer limit);
    // The right program in a timed stage: the countdown stops and the stage moves on.
    void beatClock(Integer nextStep);
    // One tick of the money choice: a pressed key shows its line; a key with
    // an amount sends it and ends the choice, one without only refuses.
    struct MoneyKey {
        Integer amount;
        QString line;
    };
    void moneyChoice(const MoneyKey& key1, const MoneyKey& key2, const MoneyKey& key3);
    void download(int step, const QString& line);
    // The first-level archive targets up to their success: the password, then
    // the access program opens the archive and `taken` says what was taken.
    void openArchive(const QString& taken);
    // The identification system: the password, then either masking program
    // against the clock; true on the tick the masking worked.
    bool maskedPastIdentification();
    // The two professional archive targets: access, a download, then the pay and the points.
    struct Archive {
        QString accessLine;
        QString downloadCaption;
        int downloadStep;  // gauge percent a tick
        QString downloadedLine;
        Integer HackerState::*task;
        Integer money;
        Integer hackBonus;
        Integer points;  // from "Сисадмин" on
        Integer HackerState::*done;
    };
    void archive(const Archive& target);
    void succeed(Integer HackerState::*task, bool bank, const std::function<void()>& rewards);
    void getCaught(const QString& line7, const QString& line8, const std::function<void()>& penalties);
    // Professional tasks pay their points only from "Сисадмин" on.
    bool paysProfessionalPoints() const;
    void addMoney(Integer amount);
    void addHackBonus(Integer amount);

    // --- the nine targets' stage tests, one tick each
    void firm();
    void bankNmn();
    void bankUsSecurity();
    void ftpServer();
    void stealProgram();
    void fileBombSystem();
    void netVirusSystem();
    void secretFile();
    void bankBoun();

    GameState& s;
    HackerState& h;
    Integer& MaskTicks;
    TerminalView& view;
};

void Rules::tick()
{
    // The targets in the order of their task variables; each taken one runs its stage tests.
    for (int i = 0; i < kTargetCount; ++i) {
        // HackStep is shared by all targets. Once a target has finished and set it to 0, the stage
        // tests of a later taken target in this loop find nothing to do.
        if (h.*target(i).task != task::Taken) continue;
        // The case numbers are indexes into the table in target(), so reordering that table means
        // reordering these cases too, or a task would run another target's stages.
        switch (i) {
        case 0: firm(); break;
        case 1: bankNmn(); break;
        case 2: bankUsSecurity(); break;
        case 3: ftpServer(); break;
        case 4: stealProgram(); break;
        case 5: fileBombSystem(); break;
        case 6: netVirusSystem(); break;
        case 7: secretFile(); break;
        case 8: bankBoun(); break;
        default: break;
        }
    }
}

// ------------------------------------------------------------ the building blocks

bool Rules::applied(int program) const
{
    // Nothing in these rules clears ProgApplied, so a program can still count as applied after it
    // has done its work. That does no more harm than a wrong choice, because each stage asks for
    // its own program: the cracker that opened step 1 does not pass for access or masking in step
    // 2.
    return h.ProgApplied == 1 && h.ProgIndex == program;
}

void Rules::setStep(Integer step)
{
    h.HackStep = step;
}

void Rules::password(const std::function<void()>& stageOneLines)
{
    if (h.HackStep != 1 || !applied(Cracker)) return;
    view.showLine(4, kCracked);
    stageOneLines();
    // Takes effect at once: the caller's step 2 test follows in the same tick, so a timed stage
    // counts its first tick on the very tick the password falls.
    setStep(2);
}

bool Rules::timedStage(Integer limit)
{
    if (h.HackStep != 2) return false;
    MaskTicks = add32(MaskTicks, 1);
    // Even on the tick that runs out, the function still returns true, and the caller then checks
    // the program. If the right one is applied by then, beatClock replaces step 5 with the winning
    // step, so the player just makes it.
    if (MaskTicks > limit) setStep(5);
    showCountdown(limit);
    view.playSound(QStringLiteral("click.wav"));
    return true;
}

void Rules::showCountdown(Integer limit)
{
    // The row of dots shrinks by one every other tick against the masking
    // programs and every tick against the virus; empty when time is up.
    const Integer t = MaskTicks;
    // Against masking, tick 1 shows 19 dots, ticks 2 and 3 leave them, tick 4 shows 20 - 4/2 = 18,
    // and tick 38 shows the last one, which stays until tick 40 clears the line. Against the
    // virus, tick 1 shows 19 and tick 19 shows one.
    if (limit == kMaskLimit) {
        if (t == 1) view.setLineCaption(7, QString(19, QLatin1Char('.')));
        if (t >= 4 && t <= 38 && t % 2 == 0) view.setLineCaption(7, QString(20 - t / 2, QLatin1Char('.')));
        if (t == 40) view.setLineCaption(7, QString());
    } else {
        if (t >= 1 && t <= 19) view.setLineCaption(7, QString(20 - t, QLatin1Char('.')));
        if (t == 20) view.setLineCaption(7, QString());
    }
}

void Rules::beatClock(Integer nextStep)
{
    // The counter must go back to zero here, or the next timed stage would start with part of its
    // time already used up.
    MaskTicks = 0;
    setStep(nextStep);
}

void Rules::moneyChoice(const MoneyKey& key1, const MoneyKey& key2, const MoneyKey& key3)
{
    const std::pair<Flag*, const MoneyKey*> keys[] = {
        {&h.Key1Pressed, &key1}, {&h.Key2Pressed, &key2}, {&h.Key3Pressed, &key3}};
    for (const auto& [pressed, key] : keys) {
        // A transfer ends the choice: a second key pressed in the same half
        // second sends nothing more.
        if (h.HackStep != 3) return;
        if (*pressed != 1) continue;
        *pressed = 0;
        view.showLine(9, key->line);
        if (key->amount != 0) {
            addMoney(key->amount);
            setStep(4);
        }
    }
}

void Rules::download(int step, const QString& line)
{
    if (h.HackStep != 3) return;
    if (h.Key3Pressed == 1) view.startDownload();
    if (view.downloadShown() && view.downloadProgress() < 100) view.addDownloadProgress(step);
    // Tests for exactly 100, so the step should divide 100: 4 percent a tick takes 25 ticks, 2
    // percent takes 50. A step of 3 would go from 99 to 102 unless the gauge itself stops at 100.
    // Moving to step 4 lets archive() pay out in the same tick.
    if (view.downloadProgress() == 100) {
        view.moveLine(8, 141);
        view.showLine(8, line);
        setStep(4);
    }
}

void Rules::succeed(Integer HackerState::*taskVariable, bool bank, const std::function<void()>& rewards)
{
    view.playSound(QStringLiteral("ok_hack.wav"));
    view.showOutcome(kSucceeded, bank);
    // The rewards must come before showHackBonus, since addHackBonus changes the score without
    // redrawing it. addMoney, in contrast, refreshes its own display.
    rewards();
    view.showHackBonus();
    h.*taskVariable = task::Done;
    setStep(0);
}

// Leaves the task variable alone, so a failed task is still Taken, but step 0 keeps its stages
// from running. For a professional task, Button1Click then turns it into NotOffered.
void Rules::getCaught(const QString& line7, const QString& line8, const std::function<void()>& penalties)
{
    view.showLine(7, line7);
    view.showLine(8, line8);
    penalties();
    view.showHackBonus();
    view.showOutcome(kFailed, false);
    setStep(0);
}

// Below these ranks a professional task still pays its money and hacker score and sets its ProDone
// flag; just the points in Bonus are withheld.
bool Rules::paysProfessionalPoints() const
{
    const QString& st = s.Status;
    return st == status::Sysadmin || st == status::Hacker || st == status::FbiAgent;
}

void Rules::addMoney(Integer amount)
{
    // Fines come through here as negative amounts and there is no floor at zero: a 50$ fine on 20$
    // leaves -30$.
    s.Money = add32(s.Money, amount);
    view.mainWindow().showMoney();
}

void Rules::addHackBonus(Integer amount)
{
    s.HackBonus = add32(s.HackBonus, amount);
}

// ------------------------------------------------------------ the nine targets

void Rules::openArchive(const QString& taken)
{
    password([this] { view.showLine(5, kToArchives); });
    // The cracker and the access program are different choices, so this stage waits for the
    // player's next program even though the password may have opened earlier in the same tick.
    if (h.HackStep == 2 && applied(Access)) {
        view.showLine(6, kInArchive);
        view.showLine(7, taken);
        setStep(3);
    }
}

void Rules::firm()
{
    openArchive(QStringLiteral("cкачали программу для маскировки хакерских атак."));
    // There is nothing to choose or download here, so step 3 already means success and steps 4 and
    // 5 are not used. The same goes for ftpServer.
    if (h.HackStep == 3)
        succeed(&HackerState::Task1, false, [this] {
            addHackBonus(3);
            h.ProgMask = 1;
        });
}

bool Rules::maskedPastIdentification()
{
    password([this] {
        view.showLine(5, kIdentification);
        view.showLine(6, kNeedMask);
        view.revealLine(7);
    });
    // timedStage has to stay first in this condition: it is the call that counts the tick and
    // draws the dots, and it must run whether or not a masking program is applied. On success the
    // step is still 2 or, on the expiry tick, 5; the caller has to call beatClock to move on.
    if (!timedStage(kMaskLimit) || !(applied(Mask) || applied(CoolMask))) return false;
    view.showLine(7, applied(Mask) ? kMasked : kCoolMasked);
    return true;
}

void Rules::bankNmn()
{
    if (maskedPastIdentification()) {
        view.offerMoneyChoice();
        beatClock(3);
    }
    // The key that reads 50$ sends 30$.
    moneyChoice({30, QStringLiteral("30$ переведены на ваш счет, пора сматываться")},
                {0, QStringLiteral("Многовато будет :)")}, {0, kGreedy});
    if (h.HackStep == 4) succeed(&HackerState::Task2, true, [this] { addHackBonus(3); });
    if (h.HackStep == 5)
        getCaught(kSpotted, QStringLiteral("вы заплатили штраф в размере 50$"), [this] {
            addMoney(-50);
            addHackBonus(-1);
        });
}

void Rules::bankUsSecurity()
{
    password([this] {
        view.showLine(5, kIdentification);
        view.showLine(6, QStringLiteral("пользователей, надо применить крутую маскировку"));
        view.revealLine(7);
    });
    if (timedStage(kMaskLimit)) {
        // Step 5 is reached with time to spare: moneyChoice then does nothing and getCaught below
        // fines the player in this same tick. The CoolMask test cannot also succeed, as ProgIndex
        // names one program at a time.
        if (applied(Mask)) beatClock(5);  // the plain masking gives the intruder away
        if (applied(CoolMask)) {
            view.showLine(7, kCoolMasked);
            view.offerMoneyChoice();
            view.setKeyCaption(2, QStringLiteral("70$"));
            beatClock(3);
        }
    }
    moneyChoice({50, kTook50}, {200, kTook200}, {0, kGreedy});
    if (h.HackStep == 4) succeed(&HackerState::Task3, true, [this] { addHackBonus(5); });
    if (h.HackStep == 5)
        getCaught(kSpotted, QStringLiteral("вы заплатили штраф в размере 2000$"), [this] {
            addMoney(-2000);
            addHackBonus(-2);
        });
}

void Rules::ftpServer()
{
    openArchive(QStringLiteral("cкачали офигенно крутой антивирус !"));
    if (h.HackStep == 3)
        succeed(&HackerState::Task4, false, [this] {
            addHackBonus(5);
            h.HackerPro = 1;
            s.Anti_Virus = kHackerAntivirus;
            view.mainWindow().moveAntiVirusLabel(120);
            view.mainWindow().showAntiVirus();
            // These points are paid at any rank, unlike those of the professional tasks, which go
            // through paysProfessionalPoints.
            s.Bonus = add32(s.Bonus, 5);
        });
}

void Rules::archive(const Archive& a)
{
    password([this] { view.showLine(5, kToArchives); });
    if (h.HackStep == 2 && applied(Access)) {
        view.showLine(6, a.accessLine);
        view.offerDownload(a.downloadCaption);
        setStep(3);
    }
    // Called on every tick, and does nothing unless the step is 3. Keeping it between the access
    // test and the payout lets the gauge start on the tick access is won and the pay arrive on the
    // tick it fills.
    download(a.downloadStep, a.downloadedLine);
    if (h.HackStep == 4)
        succeed(a.task, false, [this, &a] {
            addMoney(a.money);
            addHackBonus(a.hackBonus);
            if (paysProfessionalPoints()) s.Bonus = add32(s.Bonus, a.points);
            // Reads as h.*(a.done): the member pointer comes from the target's description, which
            // is how one function can serve both ProTask1 and ProTask4. The capture of a by
            // reference is fine because succeed calls the lambda before returning.
            h.*a.done = 1;
        });
}

void Rules::stealProgram()
{
    archive({QStringLiteral("Вы получили доступ к программному архиву"), QStringLiteral("Скачать программу"), 4,
             QStringLiteral("Программа скачена. За нее вам дали 30$"), &HackerState::ProTask1, 30, 10, 3,
             &HackerState::ProDone1});
}

void Rules::fileBombSystem()
{
    password([this] { view.showLine(5, QStringLiteral("Необходим доступ к управлению компьютером")); });
    if (h.HackStep == 2 && applied(Access)) {
        view.showLine(6, QStringLiteral("Теперь можно применить файл-бомбу"));
        setStep(3);
    }
    if (h.HackStep == 3 && applied(FileBomb)) {
        view.showLine(7, QStringLiteral("OK! Удаленный компьютер выведен из строя"));
        view.showLine(8, QStringLiteral("За это задание вам дали 40$"));
        setStep(4);
    }
    if (h.HackStep == 4)
        succeed(&HackerState::ProTask2, false, [this] {
            addMoney(40);
            addHackBonus(13);
            if (paysProfessionalPoints()) s.Bonus = add32(s.Bonus, 3);
            h.ProDone2 = 1;
        });
}

void Rules::netVirusSystem()
{
    // Either masking program will do, but it just ends the countdown. The virus must then be
    // applied as a separate step, with no time limit.
    if (maskedPastIdentification()) beatClock(3);
    if (h.HackStep == 3 && applied(NetVirus)) {
        view.showLine(8, QStringLiteral("ОК! Удаленный компьютер заражен вирусом"));
        setStep(4);
    }
    if (h.HackStep == 4)
        succeed(&HackerState::ProTask3, false, [this] {
            // The offer said 45$.
            view.moveLine(9, 151);
            view.showLine(9, QStringLiteral("40$ переведены на ваш счет !"));
            addMoney(40);
            addHackBonus(17);
            if (paysProfessionalPoints()) s.Bonus = add32(s.Bonus, 2);
            h.ProDone3 = 1;
        });
    if (h.HackStep == 5)
        getCaught(kSpotted, QStringLiteral("вы заплатили штраф в размере 200$"), [this] {
            addMoney(-200);
            addHackBonus(-4);
        });
}

void Rules::secretFile()
{
    archive({QStringLiteral("Вы получили доступ к секретному архиву"), QStringLiteral("Скачать файл"), 2,
             QStringLiteral("Файл скачен. За него вам дали 25$"), &HackerState::ProTask4, 25, 15, 1,
             &HackerState::ProDone4});
}

void Rules::bankBoun()
{
    password([this] {
        view.showLine(5, QStringLiteral("Внимание! Ваш компьютер поразил сетевой вирус !"));
        view.showLine(6, QStringLiteral("Надо применить специальный сетевой антивирус"));
        view.revealLine(7);
    });
    if (timedStage(kVirusLimit)) {
        if (applied(NetAntivirus)) {
            view.showLine(7, QStringLiteral("Запущен антивирус...Вирус уничтожен!"));
            // The caption is bait: the third key has amount 0 below, so pressing it shows the
            // refusal and leaves the choice open.
            view.setKeyCaption(3, QStringLiteral("999$"));
            view.offerMoneyChoice();
            beatClock(3);
        }
    }
    // Key2 sends 200$ whatever its caption says.
    moneyChoice({50, kTook50}, {200, kTook200}, {0, kGreedy});
    if (h.HackStep == 4)
        succeed(&HackerState::ProTask5, true, [this] {
            addHackBonus(18);
            if (paysProfessionalPoints()) s.Bonus = add32(s.Bonus, 2);
            h.ProDone5 = 1;
        });
    if (h.HackStep == 5)
        getCaught(QStringLiteral("Опс! Злой и страшный сетевой вирус погрыз"),
                  QStringLiteral("программы на вашем винчестере ! :)"), [this] {
                      // The fine is paid in software instead of money: with 30 megabytes the
                      // player keeps 23, with 8 only 3.
                      s.Soft = softAfterVirus(s.Soft);
                      view.mainWindow().showSoft();
                      addHackBonus(-5);
                  });
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept. The index is not checked and must be 0 to 8.
const Target& target(int index)
{
    static const std::array<Target, kTargetCount> targets{{
        {&HackerState::Task1, QStringLiteral("Фирма Eston AirComplex"), QString()},
        {&HackerState::Task2, QStringLiteral("Банк NMN"), QStringLiteral("http://www.nmn-bank.example")},
        {&HackerState::Task3, QStringLiteral("Крутой банк US Security"),
         QStringLiteral("http://secure.us-security-bank.example")},
        {&HackerState::Task4, QStringLiteral("FTP Сервер"), QStringLiteral("ftp://ftp.warez-depot.example")},
        {&HackerState::ProTask1, QStringLiteral("FTP Сервер"), QStringLiteral("ftp://files.softvault.example")},
        {&HackerState::ProTask2, QStringLiteral("Компьютерная система"),
         QStringLiteral("http://control.sysnode.example")},
        {&HackerState::ProTask3, QStringLiteral("Компьютерная система"),
         QStringLiteral("http://www.netcore-systems.example")},
        {&HackerState::ProTask4, QStringLiteral("FTP Сервер ФСБ"), QStringLiteral("ftp://ftp.top-secret.example")},
        {&HackerState::ProTask5, QStringLiteral("Банк Boun"), QStringLiteral("http://www.boun-bank.example")},
    }};
    return targets[static_cast<std::size_t>(index)];
}

void Timer1Timer(GameState& s, HackerState& h, Integer& MaskTicks, TerminalView& view)
{
    Rules(s, h, MaskTicks, view).tick();
}

// Does not touch HackStep or the first-level tasks. The ProDone flags, not the task variables,
// decide the promotion, and they are set when each professional task succeeds.
void Button1Click(GameState& s, HackerState& h, TerminalView& view)
{
    // A professional task left unfinished is no longer taken.
    for (Integer HackerState::*t : {&HackerState::ProTask1, &HackerState::ProTask2, &HackerState::ProTask3,
                                    &HackerState::ProTask4, &HackerState::ProTask5})
        if (h.*t != task::Done) h.*t = task::NotOffered;

    const bool allProfessionalDone =
        h.ProDone1 == 1 && h.ProDone2 == 1 && h.ProDone3 == 1 && h.ProDone4 == 1 && h.ProDone5 == 1;
    if (allProfessionalDone && s.Status != status::FbiAgent && s.Status != status::Sysadmin &&
        s.Status != status::Hacker) {
        ClockHost& main = view.mainWindow();
        // SysadminDone makes the notice, the 20 hacker score, the 15 points and the promotion a
        // one-time reward. A player who comes back here with a lower status gets just the hacker
        // status refreshed and the check for the next rank.
        if (h.SysadminDone == 0) {
            showNotice(s, main, QStringLiteral("Вы достигли статуса"), QStringLiteral("Сисадмина! Поздравляю !"),
                       MessageColour::Navy);
            s.HackBonus = add32(s.HackBonus, 20);
            view.showHackBonus();
            s.Bonus = add32(s.Bonus, 15);
            promote(s, main, status::Sysadmin, 330);
        }
        // Worked out after the 20 has been added, so the new score counts towards both the hacker
        // status and the test below. A player arriving with 185 has 205 by now and, with OS/2
        // Warp, can gain both ranks from one press.
        s.HackStatus = hackStatusFor(s.HackBonus);
        view.showHackStatus();
        // Both bounds are exclusive: a score of 201 to 249 qualifies, 200 and 250 do not. The
        // status is tested again because promote may have run since the outer check.
        if (s.HackBonus > 200 && s.HackBonus < 250 && s.Systema == kOs2Warp && s.Status != status::Hacker &&
            s.Status != status::FbiAgent) {
            promote(s, main, status::Hacker, 500);
        }
        h.SysadminDone = 1;
    }
}

}  // namespace bp::breakin
