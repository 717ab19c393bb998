#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace vuxa::qt {

// Whether a player with these interface languages, in their order of preference, gets English:
// the first of Japanese and English decides, and a list naming neither gets English, since a
// Japanese interface helps no one who does not read it. "C" (the untranslated texts) is Japanese.
bool englishFor(const QStringList& languages);

// The player's interface languages as gettext reads them: the list in LANGUAGE, unless the
// messages locale (the first set of LC_ALL, LC_MESSAGES and LANG) is C or POSIX, which ignore
// it; then that locale alone.
QStringList interfaceLanguages(const QProcessEnvironment& environment);

// Chooses the interface language for these interface languages (englishFor) and installs its
// translators, replacing those an earlier call installed, so only windows and texts made
// afterwards follow the new choice. The translators belong to the application.
void installTranslations(const QStringList& languages);
inline void installTranslations(const QLocale& locale) {
    installTranslations(locale.uiLanguages());
}

// Whether the last installTranslations chose English.
bool englishInterface();

// A text of the toolkit-free layers as the player reads it. Whole texts are looked up as they
// stand; texts built around numbers are matched against their templates and only the fixed parts
// are translated. A text that matches nothing (a typed name, a score row) is shown as it is.
QString shown(std::string_view utf8);

// Every fixed text of the toolkit-free layers that can reach the screen, templates included
// ("%1" for a number), as the translation files hold them.
QStringList allShownTexts();

}  // namespace vuxa::qt
