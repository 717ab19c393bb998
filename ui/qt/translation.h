#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace vuxa::qt {

// Chooses the interface language from `locale`: English when its first user-interface language
// is English, Japanese (the source texts) otherwise. Replaces the translators an earlier call
// installed, so only windows and texts made afterwards follow the new choice.
void installTranslations(const QLocale& locale);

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
