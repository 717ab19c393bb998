#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QTextToSpeech;

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "core/board.h"
#include "core/toolkit.h"

namespace vuxa {
class Game;
class Records;
}  // namespace vuxa

namespace vuxa::qt {

class FrmSucor;

// The platform under the rules, realised with Qt Widgets.
class QtToolkit : public Toolkit {
public:
    QtToolkit();
    ~QtToolkit() override;

    // The main window: parent of the boxes, shown by Window::Main.
    void setMainWindow(QWidget* window) { main_ = window; }
    // The game and its records, which the score list and the collection window show: the board
    // being played and its register, asked for as each window is built.
    void setPlayed(const Game* game, const Records* records) {
        game_ = game;
        records_ = records;
    }
    // Run before a modal box opens, so the window shows the state it asks about.
    void setBeforeModal(std::function<void()> hook) { beforeModal_ = std::move(hook); }
    // What ending the program does (the application quits by default).
    void setEndHook(std::function<void()> hook) { end_ = std::move(hook); }

    Answer messageBox(const Text& text, const std::optional<Text>& title, Buttons buttons) override;
    std::string inputBox(const Text& prompt, const Text& title, const std::string& defaultText,
                         std::size_t maxBytes) override;
    // A box ("FileBusy") with "再試行" and "キャンセル" while a worker thread tries at short
    // intervals; a try's success closes it.
    bool waitForFile(const Text& text, const Text& title,
                     const std::function<bool()>& tryAgain) override;
    std::optional<std::string> openFileDialog(const std::string& initialDir,
                                              const Text& filter) override;
    std::string readSetting(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& defaultValue) override;
    void writeSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override;
    PictureLoad loadPicture(const std::string& path) override;
    void showWindow(Window window) override;
    void unloadWindow(Window window) override;
    void registerChanged() override;
    void historyChanged() override;
    void setScoreList(const std::vector<Text>& rows) override;
    void processEvents() override;
    void endProgram() override;
    // Through the platform's speech engine, once speech is switched on and an engine is there
    // (or through the speaker a test put in its place): a step's phrases one after another, each
    // whole, a new step's first one cutting off what is still said. While assistive technology
    // listens, through the announcer instead, in the screen reader's own voice: the engine is
    // then neither used nor stopped (a stop cancels every client's speech, the reader's too).
    void speak(const Text& phrase, bool newStep) override;
    // Through the announcer, while assistive technology listens.
    void confirm(const Text& phrase) override;
    // The application's clipboard, as plain text.
    void copyText(const Text& text) override;
    // Whether "読み上げ" is on: the boxes then say their texts as they open. Switched on again
    // after the engine failed, it tries a new one.
    void setSpeaking(bool on);
    // Whether a speech engine is installed (the speech-dispatcher plug-in on Debian).
    static bool speechAvailable();
    // Why the engine said nothing more once made (it could not reach its server); empty while
    // it works or before it is made.
    const QString& speechFailure() const { return speechFailure_; }
    // Told when the engine fails or, switched off, is given up, so that the window offers
    // speech as it now stands.
    void setSpeechFailed(std::function<void()> hook) { speechFailed_ = std::move(hook); }
    // Where the phrases go while assistive technology listens (the message line's notification).
    void setAnnouncer(std::function<void(const QString&)> announce) {
        announce_ = std::move(announce);
    }

    // What the toolkit asks of a speech engine: the platform's, or a test's in its place, which
    // calls done() once a phrase is said whole (or cut off).
    class Speaker {
    public:
        virtual ~Speaker() = default;
        virtual void say(const QString& phrase) = 0;
        virtual void stop() = 0;
        std::function<void()> done;
        std::function<void(const QString&)> failed;  // why it can say nothing more
    };
    // Takes the phrases instead of the speech engine (tests): `speaker` says each whole at once,
    // or, as a Speaker, as long as it likes. The toolkit does not own it.
    void setSpeaker(std::function<void(const QString&)> speaker);
    void setSpeaker(Speaker* speaker);
    DateTime now() override;
    void reseedRandom() override;
    double nextRandom() override;

    // The picture a loaded id names (the built-in photo for 0); a null image when unknown.
    QImage picture(std::uint32_t id) const;
    // The windows' size changed: the secondary windows are built again at it, the open ones
    // where they are.
    void zoomChanged();
    // Another board was chosen: the score list and the collection are that board's (built
    // again, the open ones where they are), read from its register.
    void boardChanged();
    // The letters or the palette were switched: the open collection is drawn again with them.
    void looksChanged();
    // The open secondary window, if any.
    QWidget* window(Window window) const;

    // The filter text of the open dialog as Qt name filters.
    static QStringList nameFilters(const QString& filter);
    // Pictures larger than this are read scaled down: the board shows them at a few hundred
    // pixels, and a picture of enormous dimensions must not take the memory.
    static constexpr int kMaxPictureSide = 2048;

private:
    QWidget* create(Window window);
    const Board& playedBoard() const;
    // The player's name for the board played, empty for none.
    std::string ownName() const;
    // Builds the windows `which` names again: the hidden ones when next shown, the open ones
    // now, where they are.
    void rebuild(const std::function<bool(Window)>& which);

    QPointer<QWidget> main_;
    std::map<Window, QPointer<QWidget>> windows_;
    const Game* game_ = nullptr;
    const Records* records_ = nullptr;
    QStringList scoreRows_;
    std::map<std::uint32_t, QImage> pictures_;
    mutable QImage builtInPhoto_;
    std::uint32_t nextPicture_ = 1;
    std::function<void()> beforeModal_;
    std::function<void()> end_;
    // The engine for the phrases, made when first wanted; null where none is there or it failed.
    Speaker* engine();
    void attach(Speaker* speaker);
    void fail(const QString& reason);
    // A box's text, after the step's phrases; while a screen reader listens it reads the box.
    void sayBox(const Text& text);
    void sayNext();
    void phraseDone();

    bool speaking_ = false;
    std::unique_ptr<Speaker> ownSpeaker_;  // the platform's engine
    std::unique_ptr<Speaker> testOwned_;   // a test's function
    Speaker* chosen_ = nullptr;            // a test's speaker in the engine's place
    Speaker* speaker_ = nullptr;           // the one in use
    QStringList queue_;                    // the step's phrases still to say
    bool busy_ = false;                    // a phrase is being said
    QString speechFailure_;
    std::function<void()> speechFailed_;
    std::function<void(const QString&)> announce_;
    std::mt19937 random_;
};

}  // namespace vuxa::qt
