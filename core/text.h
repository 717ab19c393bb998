#pragma once

#include <string>
#include <vector>

// Marks a message template where it is defined, for lupdate: the update target reads VUXA_TR as
// QT_TR_NOOP and VUXA_TR_CONTEXT as Q_DECLARE_TR_FUNCTIONS (ui/qt/CMakeLists.txt), so every text
// marked at namespace scope under vuxa falls in the one context "vuxa". Inside a class or a
// function lupdate would take the class's or a guessed name instead: mark constants only.
#define VUXA_TR(source) source
#define VUXA_TR_CONTEXT(context)
// A template whose Japanese another one shares, told apart by its disambiguation (lupdate reads
// the second argument of a QT_TR_NOOP as one): the same text() and a translation of its own.
// clang-format off
#define VUXA_TR_DISAMBIGUATED(source, disambiguation) ::vuxa::Disambiguated{source, disambiguation}
// clang-format on

namespace vuxa {
VUXA_TR_CONTEXT(vuxa)
namespace msg {
VUXA_TR_CONTEXT(vuxa)
}  // namespace msg

struct Disambiguated {
    const char* source;
    const char* disambiguation;
};

// A text for the player: a marked template whose "%1".."%9" take the arguments in order, or a
// text that stands as it is (a number, a typed name, a score row). The layers without a toolkit
// hand these over whole, so the window can translate the template and put the same arguments
// into the translation.
class Text {
public:
    Text() = default;
    // A template, as a marked constant.
    Text(const char* source) : source_(source) {}
    // A template with its disambiguation, as a marked constant.
    Text(Disambiguated marked) : source_(marked.source), disambiguation_(marked.disambiguation) {}

    // Shown as it stands in every language.
    static Text verbatim(std::string text);
    // A template the Japanese says and a translation leaves out: where the Japanese reads one
    // message for two cases, the English may say nothing in one of them.
    static Text japaneseOnly(const char* source);

    // A copy with the next argument: a number as the game writes it (no blank added, the sign of
    // a negative one), or a text of its own.
    [[nodiscard]] Text arg(long long number) const;
    [[nodiscard]] Text arg(Text text) const;

    // The text as the game writes it, in Japanese.
    std::string text() const;
    bool empty() const { return text().empty(); }

    bool isVerbatim() const { return verbatim_; }
    bool isJapaneseOnly() const { return japaneseOnly_; }
    // The template, or the verbatim text.
    const std::string& source() const { return source_; }
    // What tells the template from another of the same Japanese; empty for most.
    const std::string& disambiguation() const { return disambiguation_; }
    const std::vector<Text>& args() const { return args_; }

    // The same template (with its disambiguation) and arguments: two texts that read alike in
    // Japanese may still differ in English.
    friend bool operator==(const Text&, const Text&) = default;
    // A template is not its Japanese: compare text() with a string.
    friend bool operator==(const Text&, const char*) = delete;

private:
    std::string source_;
    std::string disambiguation_;
    bool verbatim_ = false;
    bool japaneseOnly_ = false;
    std::vector<Text> args_;
};

}  // namespace vuxa
