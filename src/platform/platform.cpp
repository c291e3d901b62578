#include "platform/platform.h"

#include <QDialog>
#include <algorithm>

namespace bp {

bool Platform::isModalOpen(const QDialog& dialog) const
{
    return std::find(stack_.begin(), stack_.end(), &dialog) != stack_.end();
}

int Platform::runModal(QDialog& dialog)
{
    if (isModalOpen(dialog)) return QDialog::Rejected;
    stack_.push_back(&dialog);
    showModal(dialog);
    if (auto* hooks = dynamic_cast<ModalHooks*>(&dialog)) hooks->modalShown();
    // The shown hook may already have closed it.
    if (dialog.isVisible()) waitUntilHidden(dialog);
    stack_.erase(std::find(stack_.begin(), stack_.end(), &dialog));
    // The dialog now on top gets the focus back, unless it has hidden itself
    // meanwhile (the offer search hides under the screen it opened).
    if (QDialog* top = topModal(); top && top->isVisible())
        if (auto* hooks = dynamic_cast<ModalHooks*>(top)) hooks->modalReactivated();
    return dialog.result();
}

}  // namespace bp
