/*
 * Puts a GameState into its starting condition in two passes over separate fields, and tells
 * whether the player has a computer. PlayerName, IntroTicks and the two budget figures are written
 * by neither pass and keep what they held.
 */
#include "core/game_state.h"

#include "core/ladders.h"
#include "core/random.h"

namespace bp {

void initOptionsAndCounters(GameState& s)
{
    Randomize();
    s.MusicOn = 1;
    s.MusicTrack = 1;
    s.SoundOn = 1;
    s.EmocTimer = 0;
    s.LiveMode = 1;
    s.AutoBudget = 0;
    s.VirusActive = 0;
    s.VirusOdds = 120;
    s.SearchTarget = 0;
    s.MessageShown = 0;
    s.MessageTime = 0;
}

void initGameValues(GameState& s)
{
    s.Day = 1;
    s.Month = 1;
    s.Year = 1998;
    s.Hour = 0;
    s.HoursPlayed = 0;
    s.Money = 250;
    s.Status = status::Newbie;
    s.Emoc = mood::Normal;
    s.Bonus = 0;
    s.Work = job::Unemployed;
    s.WorkPay = 0;
    s.HackBonus = 0;
    s.HackStatus = hacker::Harmless;

    // kNone rather than an empty text marks a free slot: hasComputer compares with it, so a blank
    // would count as bought.
    for (QString* slot :
         {&s.Computer, &s.Memory, &s.HDD, &s.Modem, &s.CD_ROM, &s.SB, &s.Systema, &s.Anti_Virus, &s.Language, &s.BBS})
        *slot = kNone;
    s.Downloaded = 0;
    s.Uploaded = 0;
    s.BBSStatus = board::Low;
    s.Soft = 0;

    s.CheatStart = 0;
    s.CheatProgress = {};
}

bool hasComputer(const GameState& s)
{
    return s.Computer != kNone && s.Memory != kNone && s.HDD != kNone;
}

}  // namespace bp
