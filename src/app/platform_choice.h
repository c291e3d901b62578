#pragma once
// Which window system the game runs on, chosen before Qt chooses.

namespace bp {

// Under GNOME's compositor (mutter) the game runs as an X11 client through
// Xwayland where the session has it; elsewhere, Qt's own choice stands (a
// Wayland client in a Wayland session), and so does a choice made outside
// (QT_QPA_PLATFORM). Call before the QApplication exists.
void choosePlatform();

// Whether the Wayland compositor the session names (WAYLAND_DISPLAY) offers
// GTK's own shell protocol, gtk_shell1: mutter and its kin do.
bool compositorOffersGtkShell();

}  // namespace bp
