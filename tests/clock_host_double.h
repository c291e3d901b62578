#pragma once
// A stand-in for the main window as the game clock sees it. It keeps what the
// window would show (each label rewritten from GameState in its display form,
// as the window does), logs every call in order, answers the two screen checks
// and the promotion dialog's second line as a test sets them, and lets a test
// act inside each dialog the clock opens.
//
// The draws one tick makes, in order (script ScriptedRandom in this order):
//   1. Random(VirusOdds)  only when an antivirus is installed;
//   2. Random(5)          only when that was 4, the status is not "Хакер", the
//                         software screen is closed and the antivirus is "Хакерский";
//   3. Random(150)        always (the virus attack);
//      ... any ticks run inside the virus-attack dialog draw here ...
//   4. Random(25)         only when a computer is present;
//   5. Random(3), Random(3)  only when that was 1; the second only with a CD-ROM;
//   6. Random(3)          only for a "Хакер" or "Агент ФБР";
//   7. Random(4)          only when that was 0.
// Unscripted draws answer n-1, which triggers none of these events unless
// VirusOdds is 5.

#include "core/clock.h"
#include "core/ladders.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace bp {

class ClockHostDouble final : public ClockHost {
public:
    explicit ClockHostDouble(GameState& state) : s(state) {}

    // --- What the main window shows now -----------------------------------
    QString Lab_Money, Lab_Bonus, Lab_Status, Lab_Emoc, Lab_Soft, Lab_Anti_Virus;
    QString Panel7, Label8, caption;
    QString Lab_Mes1 = QStringLiteral("Итак, вы начинаете игру");
    QString Lab_Mes2 = QStringLiteral("простым чайником ");
    MessageColour mesColour = MessageColour::Unchanged;  // colour of the last write that set one
    int antiVirusX = 152;

    // Every call, in order: "Lab_Money=250$", "mes=line1|line2|lime", "dialog:promotion",
    // "caption=Юзер Вася", "TestBM", "sound:click.wav", ...
    QStringList log;

    // --- Answers a test sets ----------------------------------------------
    bool scanShowing = false;                                       // the antivirus-scan panel of the software screen
    bool softwareOpen = false;                                      // the software-installation screen
    bool attackCanShow = true;                                      // the virus-attack screen is not open already
    QString secondLine = QStringLiteral("Вас повысили в статусе");  // promotion Label2

    // --- What a test does inside a dialog (run while it is "open") ---------
    std::function<void()> onPromotion;
    std::function<void()> onVirusAttack;
    std::function<void()> onBudget;

    // The statuses seen as each promotion dialog opened.
    QStringList promotionsShown;

    // How many log entries start with `prefix`.
    int count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& e : log)
            if (e.startsWith(prefix)) ++n;
        return n;
    }
    // The log entries that start with `prefix`, in order.
    QStringList entries(const QString& prefix) const
    {
        QStringList out;
        for (const QString& e : log)
            if (e.startsWith(prefix)) out << e;
        return out;
    }
    // Position of the first entry equal to `entry`, or -1.
    qsizetype indexOf(const QString& entry) const { return log.indexOf(entry); }

    // The promotion dialog as the game has it: a "Хакер" with more than 199
    // points sees the final face, which makes him "Агент ФБР".
    void promotionDialogLikeTheGame()
    {
        onPromotion = [this] {
            if (s.Bonus > 199 && s.Status == status::Hacker) {
                secondLine = QStringLiteral("Вас пригласили на");
                s.Status = status::FbiAgent;
                showStatus();
            }
        };
    }

    // --- ClockHost --------------------------------------------------------
    void showMoney() override { set(Lab_Money, QStringLiteral("Lab_Money"), moneyText(s.Money)); }
    void showBonus() override { set(Lab_Bonus, QStringLiteral("Lab_Bonus"), QString::number(s.Bonus)); }
    void showStatus() override { set(Lab_Status, QStringLiteral("Lab_Status"), s.Status); }
    void showEmoc() override { set(Lab_Emoc, QStringLiteral("Lab_Emoc"), s.Emoc); }
    void showSoft() override { set(Lab_Soft, QStringLiteral("Lab_Soft"), softText(s.Soft)); }
    void showTime() override { set(Panel7, QStringLiteral("Panel7"), hourText(s.Hour)); }
    void showDate() override { set(Label8, QStringLiteral("Label8"), dateText(s.Day, s.Month, s.Year)); }
    void showAntiVirus() override { set(Lab_Anti_Virus, QStringLiteral("Lab_Anti_Virus"), s.Anti_Virus); }
    void moveAntiVirusLabel(int x) override
    {
        antiVirusX = x;
        log << QStringLiteral("move Lab_Anti_Virus=%1").arg(x);
    }
    void showCaptionFromStatus() override
    {
        set(caption, QStringLiteral("caption"), captionText(s.Status, s.PlayerName));
    }
    void setMessageLines(const QString& line1, const QString& line2, MessageColour colour) override
    {
        Lab_Mes1 = line1;
        Lab_Mes2 = line2;
        if (colour != MessageColour::Unchanged) mesColour = colour;
        log << QStringLiteral("mes=%1|%2|%3").arg(line1, line2, colourName(colour));
    }

    void runPromotionDialog() override
    {
        promotionsShown << s.Status;
        log << QStringLiteral("dialog:promotion");
        if (onPromotion) onPromotion();
    }
    QString promotionSecondLine() const override { return secondLine; }
    void runVirusAttackDialog() override
    {
        log << QStringLiteral("dialog:virus");
        if (onVirusAttack) onVirusAttack();
    }
    void runBudgetDialog() override
    {
        log << QStringLiteral("dialog:budget");
        if (onBudget) onBudget();
    }

    void TestBM() override { log << QStringLiteral("TestBM money=%1").arg(s.Money); }
    void TestEmoc() override { log << QStringLiteral("TestEmoc emoc=%1").arg(s.Emoc); }

    void playSound(const QString& file) override { log << QStringLiteral("sound:") + file; }

    bool antivirusScanShowing() const override { return scanShowing; }
    bool softwareScreenOpen() const override { return softwareOpen; }
    bool virusAttackCanShow() const override { return attackCanShow; }

private:
    void set(QString& label, const QString& name, const QString& text)
    {
        label = text;
        log << name + QLatin1Char('=') + text;
    }
    static QString colourName(MessageColour c)
    {
        switch (c) {
        case MessageColour::Lime: return QStringLiteral("lime");
        case MessageColour::Navy: return QStringLiteral("navy");
        case MessageColour::Unchanged: break;
        }
        return QStringLiteral("unchanged");
    }

    GameState& s;
};

}  // namespace bp
