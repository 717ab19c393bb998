#include "ui/qt/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

#include <vector>

#include "core/game.h"
#include "core/main_form.h"
#include "records/daily.h"
#include "records/patterns.h"
#include "records/records.h"
#include "records/scores.h"
#include "ui/collection.h"
#include "ui/form_main.h"
#include "ui/help_text.h"
#include "ui/hints.h"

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

// The context of every text the toolkit-free layers hand to the window.
constexpr const char* kContext = "vuxa";

QString fromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString translated(const QString& source) {
    return QCoreApplication::translate(kContext, source.toUtf8().constData());
}

// Texts built around numbers, written as templates: "%1", "%2", ... stand for the numbers in
// their order. They follow how core, records and ui put the numbers in.
QStringList numberTemplates() {
    return {
        QStringLiteral(" %1") + fromUtf8(msg::kPatternNumberSuffix),
        QStringLiteral(" %1") + fromUtf8(msg::kBadPatternSuffix),
        fromUtf8(msg::kCountPrefix) + QStringLiteral("%1") + fromUtf8(msg::kCountSuffix),
        fromUtf8(msg::kUnreadableLinesPrefix) + QStringLiteral("%1 行"),
        fromUtf8(msg::kPuzzleStartPrefix) + QStringLiteral("%1") +
            fromUtf8(msg::kPuzzleStartSuffix),
        fromUtf8(msg::kDailyPrefix) + QStringLiteral("%1") + fromUtf8(msg::kDailySeconds) +
            fromUtf8(msg::kDailyBestBefore) + QStringLiteral("%2") + fromUtf8(msg::kDailyBestAfter),
        fromUtf8(msg::kDailyPrefix) + QStringLiteral("%1") + fromUtf8(msg::kDailySeconds) +
            fromUtf8(msg::kDailyNewBest),
        QStringLiteral("発見した解：%1 / %2（鏡像と回転を区別すると %3 / %4）"),
        QStringLiteral(" %1分 %2秒"),
        QStringLiteral(" %1秒"),
    };
}

struct Pattern {
    QString source;
    QRegularExpression match;
};

const std::vector<Pattern>& patterns() {
    static const std::vector<Pattern> table = [] {
        std::vector<Pattern> out;
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (const QString& source : numberTemplates()) {
            QString expression;
            qsizetype from = 0;
            for (auto it = placeholder.globalMatch(source); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                expression +=
                    QRegularExpression::escape(source.mid(from, m.capturedStart() - from));
                expression += QStringLiteral("(-?\\d+)");
                from = m.capturedEnd();
            }
            expression += QRegularExpression::escape(source.mid(from));
            out.push_back(
                {source, QRegularExpression(QRegularExpression::anchoredPattern(expression))});
        }
        return out;
    }();
    return table;
}

// The help text's lines without their indents: the words are translated, the indents kept.
QStringList helpLines() {
    QStringList out;
    for (const QString& line : fromUtf8(help::text()).split(QStringLiteral("\r\n"))) {
        const QString words = line.trimmed();
        if (!words.isEmpty()) {
            out << words;
        }
    }
    return out;
}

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

QString shown(std::string_view utf8) {
    const QString text = fromUtf8(utf8);
    if (!english || text.isEmpty()) {
        return text;
    }
    if (text.contains(QStringLiteral("\r\n"))) {
        // The help text: line by line, each keeping its indent.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        for (QString& line : lines) {
            const QString words = line.trimmed();
            if (!words.isEmpty()) {
                line = line.left(line.indexOf(words)) + translated(words);
            }
        }
        return lines.join(QStringLiteral("\r\n"));
    }
    const QString whole = translated(text);
    if (whole != text) {
        return whole;
    }
    const QString found = fromUtf8(msg::kFoundImagesPrefix);
    if (text.startsWith(found)) {
        QStringList names = text.mid(found.size()).split(QStringLiteral("・"));
        for (QString& name : names) {
            name = translated(name);
        }
        return translated(found) + names.join(QStringLiteral(", "));
    }
    for (const Pattern& p : patterns()) {
        const QRegularExpressionMatch m = p.match.match(text);
        if (m.hasMatch()) {
            QString out = translated(p.source);
            for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
                out = out.arg(m.captured(i));
            }
            return out;
        }
    }
    return text;
}

QStringList allShownTexts() {
    const char* const constants[] = {
        msg::kNoPiece,           msg::kCannotMove,         msg::kNotInGame,
        msg::kOverlap,           msg::kNoPickUpInPractice, msg::kRestartQuestion,
        msg::kRestartTitle,      msg::kCompleted,          msg::kCompletedTitle,
        msg::kStartHint,         msg::kNewPattern,         msg::kNewPatternTitle,
        msg::kPatternsEnd,       msg::kViewerQuestion,     msg::kViewerTitle,
        msg::kViewerHint,        msg::kPatternNotSaved,    msg::kRegisterNotRead,
        msg::kHintedNotRanked,   msg::kNewRecord,          msg::kScoreEntered,
        msg::kNamePrompt,        msg::kNameTitle,          msg::kTopTen,
        msg::kScoreHeader,       msg::kScoreNotSaved,      msg::kScoreNotRead,
        msg::kNameUnmappable,    msg::kCollectionTitle,    msg::kShowUnfound,
        msg::kCollectionLoading, msg::kFoundImagesPrefix,  msg::kNoImageFound,
        msg::kEndQuestion,       msg::kPictureFilter,      msg::kNoCompletion,
        msg::kNoHintInPractice,  msg::kGivenPieceStays,    msg::kDailyNotRead,
        msg::kDailyNotSaved,     msg::kHintGiven,          msg::kFirstHintGiven,
    };
    QStringList out;
    for (const char* c : constants) {
        out << QString::fromUtf8(c);
    }
    for (const char* name : kImageNames) {
        out << QString::fromUtf8(name);
    }
    out << fromUtf8(help::kDisclaimer);
    // The mode label's caption before the first game names the mode.
    out << fromUtf8(MainForm{}.Label1.Caption);
    out << numberTemplates() << helpLines();
    out.removeDuplicates();
    return out;
}

}  // namespace vuxa::qt
