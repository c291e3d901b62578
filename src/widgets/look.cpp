#include "widgets/look.h"

#include <QFont>
#include <QGroupBox>
#include <QPalette>
#include <QWidget>

namespace bp {

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont gameFont(const QString& family, int pixelSize, bool bold, bool italic)
{
    // Asked for by the family the system has: a family it lacks ("Courier
    // New") costs Qt a walk through fontconfig's whole fallback list before
    // the substitute is tried, some milliseconds a font at start-up, for the
    // same face in the end.
    QFont font(QFont::substitute(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleHint(family.contains(QStringLiteral("Courier")) ? QFont::TypeWriter : QFont::AnyStyle);
    return font;
}

void setTextColour(QWidget* widget, const QColor& text)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Disabled, QPalette::WindowText, text);
    widget->setPalette(p);
}

void setBackground(QWidget* widget, const QColor& background)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, background);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    setBackground(widget, background);
    setTextColour(widget, text);
}

QGroupBox* makeGroupBox(QWidget* parent, const QString& name, const QString& title, int x, int y, int w, int h)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(x, y, w, h);
    box->setFont(courier(13));
    setColours(box, kBlack, kLimeText);
    return box;
}

}  // namespace bp
