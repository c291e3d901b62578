// The offer search: searching, with its clip a few frames on, and the search
// that found nothing.
#include "gallery/gallery.h"
#include "screens/offer_search.h"
#include "widgets/animation_clip.h"

namespace bp {
namespace {

void offerSearchPages()
{
    TestGame t;
    TForm15& search = *t.game.form15;
    t.state.SearchTarget = 2;
    t.random.queue({0, 1});  // three seconds, nothing found
    t.expectModal(QStringLiteral("Form15"), [&](QDialog& d) {
        t.advance(1000);
        for (int frame = 0; frame < 3; ++frame) search.Animate1->advanceFrame();
        save(d, QStringLiteral("60_offer_search"));
        t.advance(2000);
        save(d, QStringLiteral("61_offer_search_nothing"));
        closeDialog(d);
    });
    t.platform.runModal(search);
}

}  // namespace

GALLERY_PAGE("60_offer_search", offerSearchPages);

}  // namespace bp
