#pragma once
// What the gallery's pages share: saving a widget as a PNG file of the
// gallery, and showing a dialog modally to take its picture.
//
// A screen's pages are a function registered with GALLERY_PAGE in a file of
// its own in this folder; the gallery renders them all after the main window.

#include "testkit/test_game.h"

#include <QString>

class QWidget;

namespace bp {

// Writes `widget` as <gallery folder>/<name>.png.
void save(QWidget& widget, const QString& name);
// Shows a dialog modally, lets `ms` of virtual time pass inside it, saves it and closes it.
void saveDialog(TestGame& t, int formNumber, const QString& name, long long ms = 0);

struct GalleryPage {
    GalleryPage(const char* name, void (*render)());
    const char* name;
    void (*render)();
};

}  // namespace bp

#define GALLERY_PAGE(name, function) static const ::bp::GalleryPage galleryPage_##function(name, function)
