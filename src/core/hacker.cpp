/*
 * Turns a catalogue position, 1 to 7, into a program's names or its ownership flag. The two tables
 * run in parallel, so a program moved in one must move in the other.
 */
#include "core/hacker.h"

#include <array>
#include <cassert>

namespace bp {

const HackerProgram& hackerProgram(int position)
{
    static const std::array<HackerProgram, kProgramCount> catalogue{{
        {QStringLiteral("Программа для взлома пароля"), QStringLiteral("Крякалка паролей")},
        {QStringLiteral("Программа для получения доступа к системе"), QStringLiteral("Получение доступа")},
        {QStringLiteral("Программа для маскировки хакерских атак"), QStringLiteral("Маскировка хакерских атак")},
        {QStringLiteral("Очень крутая маскировка хакерских атак"), QStringLiteral("Крутая маскировка атак")},
        {QStringLiteral("Файл-бомба"), QStringLiteral("Файл-бомба")},
        {QStringLiteral("Специальный сетевой вирус"), QStringLiteral("Сетевой вирус")},
        {QStringLiteral("Специальный сетевой антивирус"), QStringLiteral("Сетевой антивирус")},
    }};
    assert(position >= 1 && position <= kProgramCount);
    return catalogue[static_cast<std::size_t>(position - 1)];
}

Flag& HackerState::owns(int position)
{
    // Pointers into this very object, so writing through the returned reference sets the field
    // itself: position 4 yields ProgCoolMask.
    Flag* const flags[kProgramCount] = {&ProgCracker,  &ProgAccess,   &ProgMask,        &ProgCoolMask,
                                        &ProgFileBomb, &ProgNetVirus, &ProgNetAntivirus};
    assert(position >= 1 && position <= kProgramCount);
    return *flags[position - 1];
}

Flag HackerState::owns(int position) const
{
    // The cast lets both overloads share one table; the call changes nothing, and the flag is
    // returned by value.
    return const_cast<HackerState&>(*this).owns(position);
}

int HackerState::ownedCount() const
{
    int count = 0;
    // Goes on past a gap: flags 1, 1, 0, 1 count as 3.
    for (int position = 1; position <= kProgramCount; ++position) count += owns(position) == 1 ? 1 : 0;
    return count;
}

}  // namespace bp
