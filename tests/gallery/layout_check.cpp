#include "gallery/layout_check.h"

#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRegion>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace bp {

namespace {

std::string describe(const QWidget& w)
{
    QString text = w.objectName();
    if (const auto* l = qobject_cast<const Label*>(&w)) text += QStringLiteral(" \"%1\"").arg(l->Caption());
    if (const auto* b = qobject_cast<const QPushButton*>(&w)) text += QStringLiteral(" \"%1\"").arg(b->text());
    const QRect g = w.geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(text)
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .toStdString();
}

// Controls that lie partly outside their parent by design.
struct Overhang {
    const char* parent;
    const char* control;
};
const Overhang kOverhangs[] = {
    // The name entry's panel is as large as the window's outer size, frame
    // included: its right and bottom edges lie under the frame.
    {"ClientArea", "Panel1"},
    // The borderless panel around the board's name cuts a long one short.
    {"Panel21", "Lab_BBS"},
};

bool overhangs(const QWidget& w)
{
    for (const Overhang& o : kOverhangs)
        if (w.objectName() == QLatin1String(o.control) && w.parentWidget()->objectName() == QLatin1String(o.parent))
            return true;
    return false;
}

// Whether any of `w` shows: inside its parent and not under a sibling drawn
// over it (the name entry's panel hides the game screen behind it).
bool onShow(const QWidget& w)
{
    QRegion shown = QRegion(w.geometry()).intersected(w.parentWidget()->rect());
    const QObjectList& siblings = w.parentWidget()->children();
    for (auto it = siblings.begin() + siblings.indexOf(&w) + 1; it != siblings.end(); ++it)
        if (const auto* above = qobject_cast<const QWidget*>(*it); above && !above->isHidden())
            shown -= above->geometry();
    return !shown.isEmpty();
}

// Where the glyphs of a label's caption lie, in its parent (its box is taller:
// it holds the font's whole line, and lines are set closer than that).
QRect ink(const Label& l)
{
    const QFontMetrics fm(l.font());
    const QRect tight = fm.tightBoundingRect(l.Caption());
    const int baseline = (l.height() - fm.height()) / 2 + fm.ascent();
    return tight.translated(l.x(), l.y() + baseline);
}

// The room a caption has inside its control (a button's face, a panel's bevels).
bool captionFits(const QWidget& w, const QString& caption, int margin)
{
    return caption.isEmpty() || QFontMetrics(w.font()).horizontalAdvance(caption) <= w.width() - 2 * margin;
}

}  // namespace

void checkLayout(QWidget& page, const QString& name)
{
    const std::string where = name.toStdString() + ": ";
    std::vector<const Label*> texts;
    for (QWidget* w : page.findChildren<QWidget*>()) {
        // Qt's own parts of a control (scroll bars, viewports) are Qt's business.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(&page) ||
            !onShow(*w))
            continue;
        const QWidget* parent = w->parentWidget();
        EXPECT_TRUE(parent->rect().contains(w->geometry()) || overhangs(*w))
            << where << describe(*w) << " goes beyond " << describe(*parent);
        if (const auto* b = qobject_cast<const QPushButton*>(w)) {
            EXPECT_TRUE(captionFits(*b, b->text(), 3)) << where << describe(*b) << " cuts its caption";
        } else if (const auto* p = qobject_cast<const Panel*>(w)) {
            EXPECT_TRUE(captionFits(*p, p->Caption(), 2)) << where << describe(*p) << " cuts its caption";
        } else if (const auto* l = qobject_cast<const Label*>(w)) {
            if (!l->Caption().trimmed().isEmpty()) texts.push_back(l);
        } else if (auto* image = qobject_cast<Image*>(w)) {
            const QPixmap picture = image->picture();
            EXPECT_TRUE(picture.isNull() || picture.devicePixelRatio() >= image->devicePixelRatioF() - 1e-9)
                << where << describe(*image) << " is enlarged from " << picture.width() << "x" << picture.height();
        }
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i]->parentWidget() != texts[j]->parentWidget()) continue;
            // Lines set as closely as their font allows may touch: a descender
            // meeting the capitals below is no overlap.
            const QRect both = ink(*texts[i]).intersected(ink(*texts[j]));
            EXPECT_TRUE(both.isEmpty() || both.height() <= 2)
                << where << describe(*texts[i]) << " overlaps " << describe(*texts[j]);
        }
}

}  // namespace bp
