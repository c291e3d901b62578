#pragma once
// What every dialog screen shares: fixed size, black, centred on the screen,
// the border icons its screen asks for, and one way out: Close(), which asks
// FormCloseQuery and then hides the dialog (ending its modal run).
//
// A close from the window system (Alt+F4, a close box the desktop draws even
// when we ask for none) goes to windowSystemClose(): a dialog with a close box
// closes, one without ignores it (its screen is left through its buttons, and
// closing it behind their back would leave the game's clock stopped). Screens
// that give such a close a meaning override the hook. Escape presses the
// cancel button where the screen names one, closes a dialog that only informs
// where the screen asks for it, and does nothing elsewhere; Enter
// presses the focused button. Where a click on the dialog itself means
// something (OnClick), Enter or Space away from a button does the same.

#include "platform/platform.h"
#include "widgets/look.h"

#include <QDialog>
#include <functional>

class QPushButton;

namespace bp {

enum BorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

class DialogBase : public QDialog, public ModalHooks {
    Q_OBJECT
public:
    DialogBase(QWidget* parent, const QString& name, const QString& caption, int clientWidth, int clientHeight);

    QString Caption() const { return caption_; }
    // An empty caption shows a blank title bar.
    void setCaption(const QString& caption);
    // Client area size; the dialog cannot be resized by the player.
    void setClientSize(int w, int h);
    void setClientWidth(int w) { setClientSize(w, height()); }
    // Outer size as a classic desktop counted it (frame and caption included).
    void setOuterSize(int w, int h) { setClientSize(w - kOuterFrameWidth, h - kOuterFrameHeight); }
    void setOuterWidth(int w) { setClientWidth(w - kOuterFrameWidth); }
    void setBorderIcons(int icons);
    int BorderIcons() const { return borderIcons_; }
    // The button Escape presses; none means Escape does nothing.
    void setCancelButton(QPushButton* button) { cancelButton_ = button; }
    // Without a cancel button: Escape closes the dialog as its close box does.
    void setEscapeCloses(bool on) { escapeCloses_ = on; }

    // Asks FormCloseQuery, then hides the dialog. The query runs on a hidden
    // dialog too: a screen that hid itself still closes properly.
    void Close();
    // Whether the dialog may close; screens that veto or act on closing override it.
    virtual void FormCloseQuery(bool& canClose);

    // A left click on the dialog itself (not on a control that takes clicks).
    std::function<void()> OnClick;

    void reject() override;
    void accept() override { Close(); }

    // Alt+F4 or the desktop's close box: Close() where the title bar has a
    // close box, nothing elsewhere.
    virtual void windowSystemClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showCaption();  // the caption onto the window's title
    void chooseFirstFocus();
    void centreOnScreen();

    QString caption_;
    int borderIcons_ = biSystemMenu;
    QPushButton* cancelButton_ = nullptr;
    bool escapeCloses_ = false;
    bool closing_ = false;
    bool pressed_ = false;
    bool placing_ = false;  // shown by the game, its showing handler still running
};

// A push button with the game's look (system font, grey face); no auto-default,
// so Enter only presses the focused button.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w = 75,
                        int h = 25);
// The same with a bold caption, in `text` while the button is enabled.
QPushButton* makeBoldButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h,
                            const QColor& text = Qt::black);

}  // namespace bp
