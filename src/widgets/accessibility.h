#pragma once
// What a screen reader hears and a keyboard player reaches. Qt describes its
// own controls; our panels and labels that take clicks are described here:
// one that acts on its own is a button (focus by Tab, Space or Enter presses
// it, a "press" action for assistive tools), named by its caption, its hint
// or the text on it. A click already taken by a panel or dialog around it is
// that one's (the exit button's bar, the virus dialog's texts), so such a
// control is no extra stop for Tab. Frames without a caption are nameless
// and silent, unless the keyboard can rest on one (then it says the text on
// it); a captioned panel that takes no clicks reads as text.

#include <QString>

class QKeyEvent;
class QWidget;

namespace bp {

// Installs the descriptions above, once; the panel and label constructors call it.
void installAccessibility();

// Whether a click on `widget` reaches a panel or dialog around it that acts on it.
bool clickTakenAround(const QWidget* widget);

// Screens give a panel or label its click after building it, so whether it
// is a Tab stop is decided as it shows: one that acts as a button joins the
// Tab order, one that no longer does leaves it. A focus the screen gave it
// itself stays (the promotion's frame). `focusForClicks` remembers which.
void syncTabStop(QWidget& widget, bool actsAsButton, bool& focusForClicks);

// Space or Enter, not repeated: the keys that press a control acting as a button.
bool isPressKey(const QKeyEvent& event);

// The text of the labels lying on `widget`, in reading order, for naming a
// panel that shows its text through labels (the message panel).
QString textOfLabelsOn(const QWidget* widget);

}  // namespace bp
