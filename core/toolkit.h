#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/text.h"

namespace vuxa {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// The windows other than the main one, plus the main one itself for show/bring-to-front.
enum class Window { Main, Startup, Gaid, Version, Sucor, Collection, Keys, Statistics };

struct DateTime {
    int year = 2000;  // four digits
    int month = 1;
    int day = 1;
    int hour = 0;  // 0..23
    int minute = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Why a picture did not load: it claims more than decoding it may cost, or it is no picture
// that can be read (no regular file, not decodable).
enum class PictureRefusal { Unreadable, TooLarge };

// The id of a loaded picture, or why there is none.
class PictureLoad {
public:
    PictureLoad() = default;
    PictureLoad(std::uint32_t id) : id_(id) {}
    PictureLoad(PictureRefusal refusal) : refusal_(refusal) {}

    explicit operator bool() const { return id_.has_value(); }
    std::uint32_t operator*() const { return *id_; }
    PictureRefusal refusal() const { return refusal_; }

private:
    std::optional<std::uint32_t> id_;
    PictureRefusal refusal_ = PictureRefusal::Unreadable;
};

// What the rules need from the platform and cannot do themselves. All texts are UTF-8; what the
// player reads comes as a Text, for the toolkit to show in the interface's language.
class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Modal. No title means the toolkit's default title.
    virtual Answer messageBox(const Text& text, const std::optional<Text>& title,
                              Buttons buttons) = 0;
    // Modal. Empty text when cancelled. With maxBytes, it takes no more text than that many
    // bytes of code page 932 hold (the score line's name field); 0 takes any length.
    virtual std::string inputBox(const Text& prompt, const Text& title,
                                 const std::string& defaultText, std::size_t maxBytes) = 0;
    // Modal: another program holds a data file that a save needs. `tryAgain` tries once, without
    // blocking, to take the file, and is true when the wait is over (the file taken, or found to
    // be nothing to wait for). The toolkit calls it again at short intervals, possibly from
    // another thread but never two calls at once, while a box says `text` and offers to try again
    // at once or to give up, the window answering all the while; the box closes by itself once
    // the wait is over. False when the player gave up; no call of `tryAgain` follows the return.
    // A toolkit that cannot wait gives up.
    virtual bool waitForFile(const Text& text, const Text& title,
                             const std::function<bool()>& tryAgain) {
        (void)text;
        (void)title;
        (void)tryAgain;
        return false;
    }
    // Modal. The filter is "label|pattern|label|pattern...". No value when cancelled.
    virtual std::optional<std::string> openFileDialog(const std::string& initialDir,
                                                      const Text& filter) = 0;

    virtual std::string readSetting(const std::string& app, const std::string& section,
                                    const std::string& key, const std::string& defaultValue) = 0;
    virtual void writeSetting(const std::string& app, const std::string& section,
                              const std::string& key, const std::string& value) = 0;

    // Loads a BMP or JPEG file; the id names the loaded picture for the view. No id on failure,
    // but why.
    virtual PictureLoad loadPicture(const std::string& path) = 0;

    // Show without blocking; an open window comes to the front.
    virtual void showWindow(Window window) = 0;
    virtual void unloadWindow(Window window) = 0;
    // Fills the score list of the score window (shown separately).
    virtual void setScoreList(const std::vector<Text>& rows) = 0;
    virtual void processEvents() = 0;
    // A new tiling went into the register, so a window that lists them can read it again.
    virtual void registerChanged() {}
    // A game's line went into the history, so a window that shows it can read it again.
    virtual void historyChanged() {}
    virtual void endProgram() = 0;
    // Says a phrase aloud after those of the same step, each whole; the first phrase of a new
    // step (`newStep`) cuts off what an earlier step still says. Never waits for it. A toolkit
    // without speech says nothing.
    virtual void speak(const Text& phrase, bool newStep) {
        (void)phrase;
        (void)newStep;
    }
    // What a step did that a screen reader cannot see from the focus (a fix: the focus stays on
    // the cell it held; an undo, a redo, the pause), told to assistive technology when it
    // listens while "読み上げ" is off (which says it otherwise).
    virtual void confirm(const Text& phrase) { (void)phrase; }

    // Puts a text on the clipboard as the player reads it (in the interface's language), to be
    // pasted elsewhere. A toolkit without a clipboard keeps nothing.
    virtual void copyText(const Text& text) { (void)text; }

    virtual DateTime now() = 0;
    virtual void reseedRandom() = 0;
    // Uniform in [0, 1).
    virtual double nextRandom() = 0;
};

}  // namespace vuxa
