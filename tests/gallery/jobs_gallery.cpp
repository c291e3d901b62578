// The jobs screen of a "Программист" (three jobs open), up to the 15th with a
// job taken, and from the 16th on.
#include "core/ladders.h"
#include "gallery/gallery.h"
#include "screens/jobs.h"

#include <QPushButton>

namespace bp {
namespace {

void jobsPages()
{
    TestGame t;
    t.state.Status = status::Programmer;
    t.state.Day = 15;
    t.advance(1000);  // the screen's timer opens the jobs of the status
    t.game.form6->Button4->click();
    saveDialog(t, 6, QStringLiteral("62_jobs"), 700);
    t.state.Day = 16;
    saveDialog(t, 6, QStringLiteral("63_jobs_after_15th"), 700);
}

}  // namespace

GALLERY_PAGE("62_jobs", jobsPages);

}  // namespace bp
