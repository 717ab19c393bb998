#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "core/board.h"
#include "core/text.h"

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

// The context of every text the toolkit-free layers mark (VUXA_TR).
inline constexpr const char* kTextContext = "vuxa";

// A text of the toolkit-free layers as the player reads it: the template translated (with its
// disambiguation), then its arguments, each shown the same way, put into the translation's
// places; a verbatim text (a number, a typed name, a score row) as it stands; a Japanese-only
// text empty in English.
QString shown(const Text& text);
// A board as titles name it: by the player's name for it when there is one, a library shape by
// its name in the language shown, any other by its size, rows first ("5×12").
QString boardShownName(const Board& board, const std::string& ownName);

// A text as speech says it: as shown, but each template's printed brackets ("（重複）",
// "「」", "()") are a pause, not words a voice reads out; the arguments stand as they are.
QString spoken(const Text& text);

// The how-to-play text: each line's words translated, at its indent; in English at the
// translation's indent, the Japanese-only lines left out.
QString shownHelp();

}  // namespace vuxa::qt
