#include "ui/qt/translation.h"

#include "core/board_library.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

#include <vector>

#include "ui/help_text.h"

// The translations live in a static library, so nothing would pull them into the program unless
// somebody names their initialiser; this has to sit outside any namespace.
static void registerTranslations() {
    static const bool done = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    Q_UNUSED(done);
}

namespace vuxa::qt {
namespace {

bool english = false;
std::vector<QPointer<QTranslator>> installed;

// The language part of "ja_JP.UTF-8", "en-GB" or "de@euro", in lower case.
QString languageCode(const QString& name) {
    static const QRegularExpression separator(QStringLiteral("[-_.@]"));
    return name.section(separator, 0, 0).toLower();
}

}  // namespace

bool englishFor(const QStringList& languages) {
    for (const QString& name : languages) {
        const QString code = languageCode(name);
        if (code == QLatin1String("ja") || code == QLatin1String("c") ||
            code == QLatin1String("posix")) {
            return false;
        }
        if (code == QLatin1String("en")) {
            return true;
        }
    }
    return !languages.isEmpty();
}

QStringList interfaceLanguages(const QProcessEnvironment& environment) {
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment.value(QString::fromLatin1(variable));
        if (!messages.isEmpty()) {
            break;
        }
    }
    if (messages.isEmpty() || messages == QLatin1String("C") ||
        messages == QLatin1String("POSIX")) {
        return {QStringLiteral("C")};
    }
    const QStringList listed =
        environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    return listed.isEmpty() ? QStringList{messages} : listed;
}

void installTranslations(const QStringList& languages) {
    for (const QPointer<QTranslator>& t : installed) {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    installed.clear();
    english = englishFor(languages);
    // Owned by the application, so they go when it goes.
    auto* translator = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    if (english) {
        registerTranslations();
        loaded = translator->load(QStringLiteral(":/i18n/vuxa_en.qm"));
    } else {
        // The standard boxes' buttons in Japanese, like the rest of the interface.
        loaded = translator->load(QLocale(QLocale::Japanese, QLocale::Japan),
                                  QStringLiteral("qtbase"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    if (loaded) {
        QCoreApplication::installTranslator(translator);
        installed.emplace_back(translator);
    } else {
        delete translator;
    }
}

bool englishInterface() {
    return english;
}

QString shown(const Text& text) {
    if (text.isVerbatim()) {
        return QString::fromStdString(text.source());
    }
    if (text.source().empty() || (text.isJapaneseOnly() && english)) {
        return {};
    }
    QString out = QCoreApplication::translate(
        kTextContext, text.source().c_str(),
        text.disambiguation().empty() ? nullptr : text.disambiguation().c_str());
    // The arguments are numbers and the game's own texts, none with a place of its own, so
    // filling the places one by one fills each once.
    for (const Text& arg : text.args()) {
        out = out.arg(shown(arg));
    }
    return out;
}

namespace {

// The brackets a voice would read as words ("カッコ"), each in a template a pause instead.
QString unbracketed(QString text) {
    static const QRegularExpression brackets(
        QStringLiteral("\\s*[（）「」『』【】〔〕()\\[\\]]+\\s*"));
    text.replace(brackets, english ? QStringLiteral(", ") : QStringLiteral("、"));
    // No pause at either end, nor beside a mark of the text's own.
    static const QRegularExpression extra(
        QStringLiteral("^(、|, )+|(、|, )+$|(、|, )+(?=[、。：,.:])|(?<=[、。：,.:])(、|, )+"));
    text.remove(extra);
    return text;
}

}  // namespace

QString spoken(const Text& text) {
    if (text.isVerbatim()) {
        return QString::fromStdString(text.source());
    }
    if (text.source().empty() || (text.isJapaneseOnly() && english)) {
        return {};
    }
    QString out = unbracketed(QCoreApplication::translate(
        kTextContext, text.source().c_str(),
        text.disambiguation().empty() ? nullptr : text.disambiguation().c_str()));
    for (const Text& arg : text.args()) {
        out = out.arg(spoken(arg));
    }
    return out;
}

QString shownHelp() {
    QString out;
    for (const help::Line& line : help::lines()) {
        if (!english) {
            out += QString::fromStdString(line.indent()) + shown(line.words);
        } else if (line.japaneseOnly) {
            continue;
        } else {
            out += QString::fromStdString(line.translatedIndent()) + shown(line.words);
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

QString boardShownName(const Board& board, const std::string& ownName) {
    if (!ownName.empty()) {
        return QString::fromStdString(ownName);
    }
    if (const LibraryShape* shape = libraryShapeOf(board);
        shape != nullptr && !isListedBoard(board)) {
        return shown(Text(shape->name));
    }
    return QStringLiteral("%1×%2").arg(board.rows()).arg(board.columns());
}

}  // namespace vuxa::qt
