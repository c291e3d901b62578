#pragma once
// The read-only text box of the short note and the description: lime
// "Courier New" on black, a vertical scroll bar always there, lines wrapped
// at word boundaries to the box's width.

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace bp {

QPlainTextEdit* makeInfoMemo(QWidget* parent, const QString& name, int x, int y, int w, int h, const QString& text);

}  // namespace bp
