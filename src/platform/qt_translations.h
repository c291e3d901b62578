#pragma once
// Qt's own texts (message-box buttons, the edit boxes' context menu) in
// Russian, like every other text the player sees. Debian ships them in
// qt6-translations-l10n.

class QCoreApplication;

namespace bp {

// Loads Qt's Russian translations into the application; false when they
// are not installed (Qt's texts then stay English).
bool installQtTranslations(QCoreApplication& app);

}  // namespace bp
