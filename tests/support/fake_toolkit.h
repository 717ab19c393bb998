#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/toolkit.h"

namespace vuxa::test {

// A scripted toolkit: records what was asked (texts as the game writes them, in Japanese),
// answers from queues.
class FakeToolkit : public Toolkit {
public:
    struct Box {
        std::string text;
        std::optional<std::string> title;
        Buttons buttons;
    };

    Answer messageBox(const Text& message, const std::optional<Text>& title,
                      Buttons buttons) override {
        const std::string text = message.text();
        boxes.push_back({text, title ? std::optional(title->text()) : std::nullopt, buttons});
        events.push_back("box:" + text);
        if (onBox) {
            onBox(boxes.back());
        }
        if (buttons == Buttons::Ok) {
            return Answer::Ok;
        }
        if (answers.empty()) {
            return Answer::Yes;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }

    std::string inputBox(const Text& prompt, const Text& title, const std::string& defaultText,
                         std::size_t maxBytes) override {
        prompts.push_back({prompt.text(), title.text(), defaultText, maxBytes});
        events.push_back("input:" + prompt.text());
        if (onInput) {
            onInput(prompts.back());
        }
        if (inputs.empty()) {
            return {};
        }
        std::string s = inputs.front();
        inputs.pop_front();
        return s;
    }

    enum class FileAnswer { Retry, Cancel };
    struct FileBox {
        std::string text, title;
    };
    // The box of a data file another program holds: the answers of `fileAnswers` in turn
    // ("再試行": one try at once, the box staying while it fails; "キャンセル": give up). With
    // none left it waits as the window does, trying at short intervals; after a minute it gives
    // up, so that a test that never lets the file go fails rather than hangs.
    bool waitForFile(const Text& text, const Text& title,
                     const std::function<bool()>& tryAgain) override {
        fileBoxes.push_back({text.text(), title.text()});
        events.push_back("wait:" + text.text());
        while (!fileAnswers.empty()) {
            const FileAnswer answer = fileAnswers.front();
            fileAnswers.pop_front();
            if (onFileAnswer) {
                onFileAnswer(answer);
            }
            if (answer == FileAnswer::Cancel) {
                return false;
            }
            if (tryAgain()) {
                return true;
            }
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!tryAgain()) {
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::optional<std::string> openFileDialog(const std::string& initialDir,
                                              const Text& filter) override {
        dialogs.push_back({initialDir, filter.text()});
        if (files.empty()) {
            return std::nullopt;
        }
        auto f = files.front();
        files.pop_front();
        return f;
    }

    std::string readSetting(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& defaultValue) override {
        const auto it = settings.find(app + "/" + section + "/" + key);
        return it == settings.end() ? defaultValue : it->second;
    }
    void writeSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override {
        settings[app + "/" + section + "/" + key] = value;
        written.push_back(key);
    }

    PictureLoad loadPicture(const std::string& path) override {
        loaded.push_back(path);
        const auto it = pictures.find(path);
        if (it == pictures.end()) {
            const auto refused = refusals.find(path);
            return refused == refusals.end() ? PictureRefusal::Unreadable : refused->second;
        }
        return it->second;
    }

    void showWindow(Window window) override {
        shown.push_back(window);
        events.push_back("show:" + std::to_string(static_cast<int>(window)));
    }
    void unloadWindow(Window window) override {
        unloaded.push_back(window);
        events.push_back("unload:" + std::to_string(static_cast<int>(window)));
    }
    void setScoreList(const std::vector<Text>& rows) override {
        scoreRows.clear();
        for (const Text& row : rows) {
            scoreRows.push_back(row.text());
        }
    }
    void processEvents() override { events.push_back("events"); }
    void registerChanged() override { ++registerChanges; }
    void speak(const Text& phrase, bool newStep) override {
        spoken.push_back(phrase.text());
        if (newStep) {
            ++speechSteps;
        }
    }
    void confirm(const Text& phrase) override { confirmed.push_back(phrase.text()); }
    void copyText(const Text& text) override { copied.push_back(text.text()); }
    void endProgram() override {
        ended = true;
        events.push_back("end");
    }

    DateTime now() override { return clock; }
    void reseedRandom() override { ++reseeds; }
    double nextRandom() override {
        if (randoms.empty()) {
            return 0.0;
        }
        const double r = randoms.front();
        randoms.pop_front();
        return r;
    }

    struct Prompt {
        std::string prompt, title, defaultText;
        std::size_t maxBytes = 0;
    };
    struct Dialog {
        std::string initialDir, filter;
    };

    std::vector<Box> boxes;
    std::function<void(const Box&)> onBox;
    std::deque<Answer> answers;
    std::vector<Prompt> prompts;
    // Runs while the input box is open, before it is answered.
    std::function<void(const Prompt&)> onInput;
    std::deque<std::string> inputs;
    std::vector<FileBox> fileBoxes;
    std::deque<FileAnswer> fileAnswers;
    // Runs as the player gives each answer, before it is acted on.
    std::function<void(FileAnswer)> onFileAnswer;
    std::vector<Dialog> dialogs;
    std::deque<std::optional<std::string>> files;
    std::map<std::string, std::string> settings;
    std::vector<std::string> written;
    std::vector<std::string> spoken;     // the phrases said, in Japanese
    int speechSteps = 0;                 // the phrases that began a step of their own
    std::vector<std::string> confirmed;  // what assistive technology was told with speech off
    std::vector<std::string> copied;     // what went to the clipboard, in Japanese
    std::map<std::string, std::uint32_t> pictures;
    // Why a path not among the pictures is refused (unreadable when not listed).
    std::map<std::string, PictureRefusal> refusals;
    std::vector<std::string> loaded;
    std::vector<Window> shown, unloaded;
    std::vector<std::string> scoreRows;
    std::vector<std::string> events;
    bool ended = false;
    int registerChanges = 0;
    DateTime clock{2001, 3, 5, 14, 25};
    int reseeds = 0;
    std::deque<double> randoms;
};

}  // namespace vuxa::test
