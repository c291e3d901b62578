/*
 * Removes from a box's text the characters canStore refuses and always answers Acceptable, even
 * when nothing is left.
 */
#include "widgets/code_page_validator.h"

#include "persistence/cp1251.h"

namespace bp {

QValidator::State CodePageValidator::validate(QString& input, int& pos) const
{
    QString kept;
    kept.reserve(input.size());
    // Cursor 3 with one letter dropped before it becomes 2.
    int newPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (cp1251::canStore(input[i]))
            kept.append(input[i]);
        else if (i < pos)
            --newPos;
    }
    input = kept;
    pos = newPos;
    return Acceptable;
}

}  // namespace bp
