/*
 * Gives Qt's accessibility layer descriptions of the custom panels, labels and gauges, and holds
 * the helpers those widgets need to behave as buttons. Qt calls the registered factory with a
 * class name and an object, and gets back a wrapper that keeps no state of its own: role, name and
 * actions are read from the widget at each query. The remaining functions look at the widget tree
 * or at one key event, and the Tab stop's memory is a flag the caller owns.
 */
#include "widgets/accessibility.h"

#include "widgets/dialog_base.h"
#include "widgets/gauge.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <vector>

namespace bp {

namespace {

// Our panel: a button when it acts on clicks itself, text when it only shows
// a caption, a silent frame otherwise.
class PanelAccessible final : public QAccessibleWidget {
public:
    // Pane is just the base class's starting role; role() decides afresh, because a caption or a
    // click may be set after the wrapper is made.
    explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    Panel* panel() const { return static_cast<Panel*>(widget()); }

    QAccessible::Role role() const override
    {
        // Tested before the caption, so a captioned panel that takes clicks is announced as a
        // button and not as plain text.
        if (panel()->actsAsButton()) return QAccessible::Button;
        if (!panel()->Caption().isEmpty()) return QAccessible::StaticText;
        return QAccessible::Pane;
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the name is worked out here. The first source that isn't empty wins: explicit
        // accessible name, caption, hint, then the labels lying on the panel.
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (!panel()->accessibleName().isEmpty()) return panel()->accessibleName();
        if (!panel()->Caption().isEmpty()) return panel()->Caption();
        // A frame the keyboard can rest on (the promotion's) says what is written on it.
        if (!panel()->actsAsButton() && !(panel()->focusPolicy() & Qt::TabFocus)) return {};
        if (!panel()->toolTip().isEmpty()) return panel()->toolTip();
        return textOfLabelsOn(panel());
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Put first, ahead of Qt's own actions; a disabled panel doesn't offer it.
        if (panel()->actsAsButton() && panel()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        // The conditions of actionNames are checked again, since the panel may have been disabled
        // or lost its click after the list was read.
        if (action == pressAction() && panel()->actsAsButton() && panel()->isEnabled()) {
            panel()->press();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Our label: text, or a button where its click is its own (the welcome's "Play and enjoy!").
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    Label* label() const { return static_cast<Label*>(widget()); }

    QAccessible::Role role() const override
    {
        return label()->actsAsButton() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!label()->accessibleName().isEmpty()) return label()->accessibleName();
            return label()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->actsAsButton() && label()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && label()->actsAsButton() && label()->isEnabled()) {
            label()->press();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Our gauge: a progress bar whose value a screen reader can read.
class GaugeAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    Gauge* gauge() const { return static_cast<Gauge*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes the value interface lies at another address than
        // the object's start, and Qt casts the void pointer straight back to that interface.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return gauge()->Text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return gauge()->Progress(); }
    void setCurrentValue(const QVariant&) override {}  // the game moves it, not the player
    QVariant maximumValue() const override { return gauge()->MaxValue(); }
    QVariant minimumValue() const override { return gauge()->MinValue(); }
    QVariant minimumStepSize() const override { return 1; }
};

// Qt tries an object's class name and then those of its base classes, so a subclass of Panel is
// described too. The names carry the namespace because the meta-object's do. The qobject_cast
// makes the wrappers' static_cast valid, and a null return lets Qt go on to other factories. Qt
// owns the wrapper returned.
QAccessibleInterface* describe(const QString& className, QObject* object)
{
    if (className == QLatin1String("bp::Gauge")) {
        if (auto* gauge = qobject_cast<Gauge*>(object)) return new GaugeAccessible(gauge);
    }
    if (className == QLatin1String("bp::Panel")) {
        if (auto* panel = qobject_cast<Panel*>(object)) return new PanelAccessible(panel);
    }
    if (className == QLatin1String("bp::Label")) {
        if (auto* label = qobject_cast<Label*>(object)) return new LabelAccessible(label);
    }
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    // A local static is initialised once, so later calls from further widgets register nothing
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

bool clickTakenAround(const QWidget* widget)
{
    // Starts at the parent, so the widget's own click doesn't count. The window test comes last:
    // the dialog itself is still examined, but a window that owns it is not.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto* panel = qobject_cast<const Panel*>(w); panel && panel->OnClick) return true;
        if (auto* dialog = qobject_cast<const DialogBase*>(w); dialog && dialog->OnClick) return true;
        if (w->isWindow()) break;
    }
    return false;
}

QString textOfLabelsOn(const QWidget* widget)
{
    std::vector<const QLabel*> labels;
    // Direct children only, so text on nested panels is left out. isHidden, unlike a test for
    // visibility, keeps labels whose parent hasn't been shown yet.
    for (const QLabel* l : widget->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly))
        if (!l->isHidden() && !l->text().trimmed().isEmpty()) labels.push_back(l);
    // Rows go by exact y, then x: labels at (164, 32), (188, 8) and (100, 32) are read as the
    // second, the third, the first.
    std::stable_sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QStringList parts;
    for (const QLabel* l : labels) parts << l->text().trimmed();
    return parts.join(QLatin1Char(' '));
}

void syncTabStop(QWidget& widget, bool actsAsButton, bool& focusForClicks)
{
    // Only a widget without focus is changed and flagged, so the other branch takes back just what
    // was given here. Repeated calls with the same answer change nothing.
    if (actsAsButton && widget.focusPolicy() == Qt::NoFocus) {
        widget.setFocusPolicy(Qt::StrongFocus);
        focusForClicks = true;
    } else if (!actsAsButton && focusForClicks) {
        widget.setFocusPolicy(Qt::NoFocus);
        focusForClicks = false;
    }
}

bool isPressKey(const QKeyEvent& event)
{
    const int key = event.key();
    // Return is the main key and Enter the keypad's; ignoring repeats makes a held key press once.
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event.isAutoRepeat();
}

}  // namespace bp
