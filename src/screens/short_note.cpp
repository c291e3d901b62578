/*
 * Puts a fixed text into a memo once, when the form is built, and from then on only reacts to
 * closing. noteText() assembles the text, the constructor passes it to the memo, and the button's
 * click goes through Button1Click to Close(). No game state is read or changed.
 */
#include "screens/short_note.h"

#include "screens/info_memo.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

namespace bp {

namespace {

QString noteText()
{
    // Each entry is one paragraph, and the literals written next to each other inside an entry are
    // joined by the compiler. An empty QString() entry stands for a blank line.
    const QStringList lines{
        QStringLiteral("---------------------------"),
        QStringLiteral("Nerovox: The Computer Game!"),
        QStringLiteral("---------------------------"),
        QStringLiteral("от 13.03.1999"),
        QString(),
        QStringLiteral("Перед вами новая версия игры \"Битоплав\" - симулятора жизни компьютерного "
                       "фаната. Вы начинаете \"чайником\" с 250$ в кармане и без компьютера, а дальше "
                       "все зависит от вас: покупайте и наращивайте компьютер, ставьте программы, ищите "
                       "работу, заводите свою BBS, не забывайте отдыхать, осваивайте хакерское ремесло "
                       "и шаг за шагом поднимайтесь от Юзера до Агента ФБР."),
        QString(),
        QStringLiteral("Игра распространяется бесплатно. Копируйте ее и дарите друзьям сколько "
                       "угодно, но только в неизменном виде - так, как вы ее получили, без переделок "
                       "и ничего не убирая."),
        QString(),
        QStringLiteral("Игра требует Win95/98/NT"),
        QString(),
        QStringLiteral("Связь с авторами: у игры нет ни сайта, ни почтового адреса - она бесплатна и "
                       "ничего у вас не просит. Понравилась - просто расскажите о ней друзьям."),
        QString(),
        QStringLiteral("(c) 1999, команда Битоплава."),
        QStringLiteral("Все права защищены."),
    };
    // The newline goes between entries only, so none follows the last, and an empty entry gives
    // two in a row.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

TForm12::TForm12(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form12"), QStringLiteral("Коротко о программе"), 271, 303), game(g)
{
    Memo1 = makeInfoMemo(this, QStringLiteral("Memo1"), 6, 8, 259, 257, noteText());
    Button1 = makeButton(this, QStringLiteral("Button1"), QStringLiteral("Закрыть"), 104, 273);
    // Naming this as the context object ends the connection together with the form.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setCancelButton(Button1);  // it only informs: Escape closes it too
}

void TForm12::Button1Click()
{
    Close();
}

}  // namespace bp
