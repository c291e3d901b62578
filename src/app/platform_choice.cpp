#include "app/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
#include <cstring>
#include <wayland-client.h>

namespace bp {

// mutter places a Wayland window that has a parent like any other window
// (from the top left) unless GTK's own protocol, gtk_shell1, has told it the
// window is a modal dialog, and lays out a window by the geometry it declares,
// which the title bar the game draws on Wayland lies outside of. Qt speaks no
// gtk_shell1. Through Xwayland the game places its dialogs itself, centred,
// and mutter draws their title bars with the buttons each asks for. Where
// there is no Xwayland (no DISPLAY), the game stays a Wayland client.
void choosePlatform()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
    if (compositorOffersGtkShell()) qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {

void noteGlobal(void* found, wl_registry*, std::uint32_t, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, "gtk_shell1") == 0) *static_cast<bool*>(found) = true;
}

void globalGone(void*, wl_registry*, std::uint32_t)
{
}

}  // namespace

bool compositorOffersGtkShell()
{
    // One round trip of the registry on a connection of our own: about a millisecond.
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return false;
    bool found = false;
    static const wl_registry_listener listener{&noteGlobal, &globalGone};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &found);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return found;
}

}  // namespace bp
