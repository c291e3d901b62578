#pragma once
// For the text boxes whose text goes into the save file (the player's name,
// the own board's name): only letters the save file's code page can hold get
// in. A pasted text keeps the rest of its letters.

#include <QValidator>

namespace bp {

class CodePageValidator final : public QValidator {
    Q_OBJECT
public:
    explicit CodePageValidator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
};

}  // namespace bp
