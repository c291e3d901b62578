#include "screens/info_memo.h"

#include "widgets/look.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace bp {

QPlainTextEdit* makeInfoMemo(QWidget* parent, const QString& name, int x, int y, int w, int h, const QString& text)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setGeometry(x, y, w, h);
    memo->setFont(courier(13));
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, kBlack);
    p.setColor(QPalette::Text, kLimeText);
    p.setColor(QPalette::Highlight, kLimeText);
    p.setColor(QPalette::HighlightedText, kBlack);
    memo->setPalette(p);
    memo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    memo->setLineWidth(2);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->document()->setDocumentMargin(2);
    memo->setPlainText(text);
    // Read-only: the player may select and copy with the mouse and scroll
    // with the keys, but there is no text caret, since nothing can be typed.
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    memo->verticalScrollBar()->setValue(0);
    // What a screen reader calls the text: its dialog's caption.
    memo->setAccessibleName(parent->window()->windowTitle());
    return memo;
}

}  // namespace bp
