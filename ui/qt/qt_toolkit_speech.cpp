// QtToolkit's speech: the game's phrases said through Qt's engine, one at a time, or handed to a
// screen reader while one listens.
#include "ui/qt/qt_toolkit.h"

#include <QAccessible>
#include <QTextToSpeech>

#include <utility>

#include "ui/qt/translation.h"

namespace vuxa::qt {

bool QtToolkit::speechAvailable() {
    return !QTextToSpeech::availableEngines().isEmpty();
}

namespace {

// The platform's engine. Qt 6.4's speech-dispatcher plug-in cancels every client's speech
// when asked to say a phrase while one is still said, so a phrase is handed over only once the
// last is done.
class PlatformSpeaker final : public QtToolkit::Speaker {
public:
    PlatformSpeaker() : speech_(new QTextToSpeech) {
        speech_->setLocale(englishInterface() ? QLocale(QLocale::English)
                                              : QLocale(QLocale::Japanese, QLocale::Japan));
        QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, speech_.get(),
                         [this](QTextToSpeech::State state) {
                             if (state == QTextToSpeech::Ready && done) {
                                 done();
                             } else if (state == QTextToSpeech::Error && failed) {
                                 failed(speech_->errorString());
                             }
                         });
    }
    // Asked once made: in the error state every phrase would open the connection again.
    bool inError() const { return speech_->state() == QTextToSpeech::Error; }
    QString failure() const { return speech_->errorString(); }
    void say(const QString& phrase) override { speech_->say(phrase); }
    void stop() override { speech_->stop(); }

private:
    std::unique_ptr<QTextToSpeech> speech_;
};

// A test's function: each phrase said whole at once.
class FunctionSpeaker final : public QtToolkit::Speaker {
public:
    explicit FunctionSpeaker(std::function<void(const QString&)> say) : say_(std::move(say)) {}
    void say(const QString& phrase) override {
        say_(phrase);
        // Done after the caller has marked it under way; dropped when this goes first.
        QMetaObject::invokeMethod(
            &context_,
            [this] {
                if (done) {
                    done();
                }
            },
            Qt::QueuedConnection);
    }
    void stop() override {}

private:
    std::function<void(const QString&)> say_;
    QObject context_;
};

}  // namespace

void QtToolkit::setSpeaker(std::function<void(const QString&)> speaker) {
    testOwned_ = std::make_unique<FunctionSpeaker>(std::move(speaker));
    setSpeaker(testOwned_.get());
}

void QtToolkit::setSpeaker(Speaker* speaker) {
    if (speaker != testOwned_.get()) {
        testOwned_.reset();
    }
    queue_.clear();
    busy_ = false;
    chosen_ = speaker;
    attach(speaker);
}

void QtToolkit::attach(Speaker* speaker) {
    speaker_ = speaker;
    speaker_->done = [this] { phraseDone(); };
    speaker_->failed = [this](const QString& reason) { fail(reason); };
}

void QtToolkit::fail(const QString& reason) {
    // Nothing more is said until speech is switched on again; the engine stays until then, as
    // this may run inside its own signal.
    speechFailure_ =
        reason.isEmpty()
            ? QCoreApplication::translate("vuxa::qt::QtToolkit", "音声合成エンジンに接続できません")
            : reason;
    queue_.clear();
    busy_ = false;
    speaker_ = nullptr;
    if (speechFailed_) {
        speechFailed_();
    }
}

void QtToolkit::setSpeaking(bool on) {
    if (on == speaking_) {
        return;
    }
    speaking_ = on;
    if (on) {
        return;
    }
    // Switched on again, a new engine tries again (a test's speaker, the same one).
    queue_.clear();
    busy_ = false;
    speaker_ = chosen_;
    if (chosen_ == nullptr) {
        ownSpeaker_.reset();
    }
    if (!speechFailure_.isEmpty()) {
        speechFailure_.clear();
        if (speechFailed_) {
            speechFailed_();  // offered again
        }
    }
}

QtToolkit::Speaker* QtToolkit::engine() {
    if (!speechFailure_.isEmpty() || speaker_ != nullptr || chosen_ != nullptr) {
        return speechFailure_.isEmpty() ? speaker_ : nullptr;
    }
    // Made when first wanted: a player who never switches speech on loads no engine.
    if (!speechAvailable()) {
        return nullptr;
    }
    auto made = std::make_unique<PlatformSpeaker>();
    const bool failed = made->inError();
    const QString failure = made->failure();
    ownSpeaker_ = std::move(made);
    if (failed) {
        fail(failure);
        return nullptr;
    }
    attach(ownSpeaker_.get());
    return speaker_;
}

void QtToolkit::sayBox(const Text& text) {
    // A screen reader reads the box itself as it opens.
    if (speaking_ && !QAccessible::isActive()) {
        speak(text, false);
    }
}

void QtToolkit::speak(const Text& phrase, bool newStep) {
    const QString text = spoken(phrase);
    if (text.isEmpty()) {
        return;  // a message the English leaves out says nothing, nor cuts off the last phrase
    }
    if (QAccessible::isActive()) {
        if (announce_) {
            announce_(text);
        }
        return;
    }
    Speaker* speaker = engine();
    if (speaker == nullptr) {
        return;
    }
    // A new step cuts off what an earlier one still says: the player hears what the game is at.
    if (newStep) {
        queue_.clear();
        if (busy_) {
            busy_ = false;
            speaker->stop();
        }
    }
    queue_ << text;
    sayNext();
}

void QtToolkit::confirm(const Text& phrase) {
    if (QAccessible::isActive() && announce_) {
        announce_(spoken(phrase));
    }
}

void QtToolkit::sayNext() {
    if (busy_ || queue_.isEmpty() || speaker_ == nullptr) {
        return;
    }
    busy_ = true;
    speaker_->say(queue_.takeFirst());
}

void QtToolkit::phraseDone() {
    busy_ = false;
    sayNext();
}

}  // namespace vuxa::qt
