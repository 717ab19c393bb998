#include "ui/form_main.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/board_library.h"
#include "core/region.h"
#include "solutions/puzzle_code.h"
#include "solutions/puzzles.h"
#include "ui/hints.h"

namespace vuxa {

std::int16_t zoomSetting(const std::string& text) {
    // Only the number as the end command writes it: "150abc" or " 150" was not ours.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return kDesignedZoom;
    }
    return listedZoom(std::stoi(text));
}

int dateNumber(const DateTime& at) {
    return at.year * 10000 + at.month * 100 + at.day;
}

// ---- Start-up and load ----

void FormMain::Main() {
    // The splash already shows at the player's size (the load reads the key again).
    game_.setZoom(zoomSetting(tk_.readSetting(kSettingsApp, kSettingsSection, "Zoom", "")));
    tk_.showWindow(Window::Startup);
    tk_.processEvents();
    Form_Load();
    tk_.showWindow(Window::Main);
    tk_.unloadWindow(Window::Startup);
}

std::optional<PictureRefusal> FormMain::loadPhoto() {
    if (PhotoPath.empty()) {
        game_.setPhoto(Picture{PictureKind::None});
        return std::nullopt;
    }
    const PictureLoad loaded = tk_.loadPicture(PhotoPath);
    if (!loaded) {
        return loaded.refusal();
    }
    game_.setPhoto(Picture{PictureKind::Photo, *loaded});
    return std::nullopt;
}

void FormMain::Form_Load() {
    settings_ = readSettings(tk_);
    PhotoPath = settings_.Phot;
    if (!PhotoPath.empty()) {
        if (const PictureLoad id = tk_.loadPicture(PhotoPath)) {
            game_.setPhoto(Picture{PictureKind::Photo, *id});
        } else {
            PhotoPath.clear();  // the stored value stays, so the next start tries it again
        }
    }
    game_.loadBoard(settings_.Game, settings_.Play, boardOfKey(settings_.Board));
    records_.setBoard(game_.board());
    game_.InitTables();
    game_.setCountChecked(settings_.Count != 0);
    game_.setSpeechChecked(settings_.Speech != 0);
    game_.setLettersChecked(settings_.Letters != 0);
    game_.setPaletteChecked(settings_.Palette != 0);
    game_.setZoom(zoomSetting(settings_.Zoom));
    if (game_.countShown()) {
        Solutions::startSharedBuild(game_.board());  // off this thread, before a game needs it
    }
}

// ---- Menus and the end command ----

void FormMain::ComEnd_Click() {
    if (tk_.messageBox(msg::kEndQuestion, std::nullopt, Buttons::YesNo) != Answer::Yes) {
        return;
    }
    endGame(HistoryEnd::EndCommand);
    Settings now = settings_;
    now.Game = game_.state().GameMode;
    now.Play = game_.state().PlayStyle;
    now.Phot = PhotoPath;
    now.Count = game_.countShown() ? 1 : 0;
    now.Speech = game_.speechOn() ? 1 : 0;
    now.Letters = game_.lettersShown() ? 1 : 0;
    now.Palette = game_.paletteChosen() ? 1 : 0;
    // Once used (chosen, or stored before), the board and the size in use; a value that was not
    // ours goes with it.
    if (settings_.isUsed("Board")) {
        now.Board = boardKey(game_.board());
    }
    if (settings_.isUsed("Zoom")) {
        now.Zoom = std::to_string(game_.form().Zoom);
    }
    writeSettings(tk_, now);
    tk_.endProgram();
}

void FormMain::menuPic_Click() {
    if (std::optional<std::string> chosen = tk_.openFileDialog(programDir_, msg::kPictureFilter)) {
        dialogPath_ = *chosen;
    }
    PhotoPath = dialogPath_;
    const std::optional<PictureRefusal> refused = loadPhoto();
    if (game_.state().withBackground()) {
        game_.menuadlt_Click();
    }
    // The old picture stays; the player learns why the chosen one did not come.
    if (refused) {
        game_.setMessage(*refused == PictureRefusal::TooLarge ? msg::kPictureTooLarge
                                                              : msg::kPictureUnreadable);
    }
}

void FormMain::menuBoard_Click(const Board& board) {
    endCause_ = HistoryEnd::BoardChoice;
    if (game_.chooseBoard(board)) {
        settings_.markUsed("Board");
    }
}

void FormMain::playBoard(const Board& region, const std::string& name) {
    const Board board = boardOfKey(boardKey(regionIdentity(region)));
    if (board.freeCellCount() != kBoardCells || regionIdentity(region) != board) {
        return;  // a region of another size has no game
    }
    menuBoard_Click(board);
    if (game_.board() == board && !name.empty()) {
        boardNames_[boardKey(board)] = name;
    }
}

std::string FormMain::boardTitle() const {
    // The name the player keeps first; a library shape is named by the library, in the
    // player's language.
    if (std::string kept = records_.ownName(game_.board()); !kept.empty()) {
        return kept;
    }
    if (libraryShapeOf(game_.board()) != nullptr) {
        return {};
    }
    const auto it = boardNames_.find(boardKey(game_.board()));
    return it != boardNames_.end() ? it->second : std::string();
}

void FormMain::followBoard() {
    const Board& board = game_.board();
    records_.setBoard(board);
    if (game_.countShown()) {
        Solutions::startSharedBuild(board);
    }
}

void FormMain::menuZoom_Click(int percent) {
    settings_.markUsed("Zoom");
    game_.setZoom(percent);
}

void FormMain::zoomStep(int steps) {
    const auto* at = std::find(kZoomPercents.begin(), kZoomPercents.end(), game_.form().Zoom);
    const int index = static_cast<int>(at - kZoomPercents.begin()) + steps;
    menuZoom_Click(kZoomPercents[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(kZoomPercents.size()) - 1))]);
}

// ---- Hints ----

void FormMain::menuCount_Click() {
    game_.setCountChecked(!game_.countShown());
    const GameState& g = game_.state();
    const bool counted = g.InGame == 1 && !g.isPractice();
    if (!game_.countShown()) {
        // The count goes with its option.
        if (counted && game_.form().LabelMsg.message().source() == msg::kCount) {
            game_.setMessage("");
        }
        return;
    }
    Solutions::startSharedBuild(game_.board());
    if (counted) {
        // At once, for the position as it stands, not at the next step.
        game_.setMessage(countMessage(solutions().count(fixedPieces(game_))));
    }
}

void FormMain::choosePiece(std::int16_t piece) {
    // Practice tags count P pieces, so a tag names a piece only in a normal game.
    if (!game_.state().isPractice()) {
        const MainForm& f = game_.form();
        for (int k = 0; k < game_.board().cellCount(); ++k) {
            if (f.ImageBase[k].Tag == piece) {
                game_.imageBase_Click(static_cast<std::int16_t>(k));
                return;
            }
        }
    }
    said_ = {SpokenCommand::Kind::Choose, piece};
    game_.imageGaid_Click(piece);
}

std::optional<Hint> FormMain::agreeingHint() {
    if (game_.paused()) {
        return std::nullopt;
    }
    if (const std::optional<Text> refusal = hintRefusal(game_)) {
        game_.setMessage(*refusal);
        return std::nullopt;
    }
    const std::optional<Hint> hint = hintFor(game_, solutions());
    if (!hint) {
        game_.setMessage(msg::kNoCompletion);
    }
    return hint;
}

void FormMain::menuHint_Click() {
    const std::optional<Hint> hint = agreeingHint();
    if (!hint) {
        return;
    }
    const bool first = !game_.hintUsed();
    // As if the player had chosen it from the guide and moved and turned it there.
    game_.giveHint(static_cast<std::int16_t>(hint->piece), hint->position, hint->orientation);
    // A puzzle is never scored: what a hint costs there is the date's best time.
    game_.setMessage(!first                    ? msg::kHintGiven
                     : game_.puzzle().active() ? msg::kFirstHintInPuzzle
                                               : msg::kFirstHintGiven);
}

void FormMain::menuNameHint_Click() {
    const std::optional<Hint> hint = agreeingHint();
    if (!hint) {
        return;
    }
    const bool first = !game_.hintUsed();
    game_.nameHint(static_cast<std::int16_t>(hint->piece));
    const Text letter =
        Text::verbatim(std::string(1, kPieceLetters[static_cast<std::size_t>(hint->piece)]));
    game_.setMessage(Text(!first                    ? msg::kPieceNamed
                          : game_.puzzle().active() ? msg::kFirstPieceNamedInPuzzle
                                                    : msg::kFirstPieceNamed)
                         .arg(letter));
}

// ---- Puzzles ----

void FormMain::menuPuzzle_Click(PuzzleChoice choice) {
    PuzzleSetup setup;
    Puzzle puzzle;
    if (choice == PuzzleChoice::Today) {
        // Today's puzzle is the 6 x 10's, the same for every player: the start's one question
        // also gives up another board.
        const Solutions& solutions = Solutions::shared(kStandardBoard);
        setup.board = kStandardBoard;
        setup.caption = msg::kTodayCaption;
        setup.date = dateNumber(tk_.now());
        puzzle = dailyPuzzle(solutions, setup.date);
        setup.given = givenPlacements(solutions, puzzle);
    } else {
        const Solutions& solutions = this->solutions();
        // Two draws of 32 bits each: a level game is new every time.
        tk_.reseedRandom();
        const auto high = static_cast<std::uint64_t>(tk_.nextRandom() * 4294967296.0);
        const auto low = static_cast<std::uint64_t>(tk_.nextRandom() * 4294967296.0);
        const PuzzleLevel level = choice == PuzzleChoice::Easy     ? PuzzleLevel::Easy
                                  : choice == PuzzleChoice::Medium ? PuzzleLevel::Medium
                                                                   : PuzzleLevel::Hard;
        puzzle = drawPuzzle(solutions, level, high << 32 | low);
        setup.caption = choice == PuzzleChoice::Easy     ? msg::kEasyCaption
                        : choice == PuzzleChoice::Medium ? msg::kMediumCaption
                                                         : msg::kHardCaption;
        setup.given = givenPlacements(solutions, puzzle);
    }
    const Board was = game_.board();
    if (game_.startPuzzle(setup) && game_.board() != was) {
        settings_.markUsed("Board");
    }
}

void FormMain::menuCopyCode_Click() {
    const PuzzleState& puzzle = game_.puzzle();
    if (!puzzle.active()) {
        game_.setMessage(msg::kNoPuzzleToCopy);
        return;
    }
    const Placements& placement = game_.state().Placement;
    std::vector<GivenPiece> given;
    for (int p = 0; p < kPieceCount; ++p) {
        if (puzzle.isGiven(p)) {
            given.push_back(
                {static_cast<std::int16_t>(p), placement.code(p), placement.orientation(p)});
        }
    }
    const std::string code = puzzleCode(game_.board(), given);
    if (code.empty()) {
        game_.setMessage(msg::kNoPuzzleToCopy);
        return;
    }
    tk_.copyText(Text::verbatim(code));
    game_.setMessage(Text(msg::kCodeCopied).arg(Text::verbatim(code)));
}

void FormMain::menuOpenCode_Click() {
    const std::string typed = tk_.inputBox(msg::kCodePrompt, msg::kCodeTitle, "", 0);
    if (typed.empty()) {
        return;  // cancelled
    }
    const PuzzleCodeRead read = readPuzzleCode(typed);
    if (!read.puzzle) {
        game_.setMessage(read.refusal == CodeRefusal::UnknownBoard ? msg::kCodeUnknownBoard
                                                                   : msg::kCodeUnreadable);
        return;
    }
    const Board& board = read.puzzle->board;
    const Solutions& solutions = Solutions::shared(board);
    std::vector<PlacedPiece> placed;
    for (const GivenPiece& p : read.puzzle->given) {
        placed.push_back(
            {p.piece, *board.pieceCells(game_.tables(), p.piece, p.orientation, p.position)});
    }
    const int completions = solutions.count(placed);
    if (completions == 0) {
        game_.setMessage(msg::kCodeNoCompletion);
        return;
    }
    PuzzleSetup setup;
    setup.given = read.puzzle->given;
    setup.caption = msg::kSharedCaption;
    setup.board = board;
    const Board was = game_.board();
    if (!game_.startPuzzle(setup)) {
        return;
    }
    if (game_.board() != was) {
        settings_.markUsed("Board");
    }
    if (completions > 1) {
        game_.setMessage(Text(msg::kCodeCompletions).arg(completions));
    }
}

void FormMain::menuCopyResult_Click() {
    const DateTime now = tk_.now();
    const int today = dateNumber(now);
    std::optional<DayResult> result;
    if (dayResult_ && dayResult_->date == today) {
        result = dayResult_;
    }
    // A time without a hint, kept in the file by this copy of the game or another, counts first.
    if (const std::optional<int> best = records_.daily.best(today);
        best && (!result || result->hinted || *best < result->seconds)) {
        result = DayResult{today, *best, false};
    }
    if (!result) {
        game_.setMessage(msg::kTodayNotSolved);
        return;
    }
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
    const Text time =
        result->seconds < 60
            ? Text(msg::kResultSeconds).arg(result->seconds)
            : Text(msg::kResultMinutes).arg(result->seconds / 60).arg(result->seconds % 60);
    const Text line = Text(msg::kResultLine)
                          .arg(Text::verbatim(date))
                          .arg(time)
                          .arg(Text(result->hinted ? msg::kResultHinted : msg::kResultNoHint));
    tk_.copyText(line);
    game_.setMessage(Text(msg::kResultCopied).arg(line));
}

void FormMain::menuUndo_Click() {
    stepThrough(&Game::menuUndo_Click, msg::kSaidUndone);
}

void FormMain::menuRedo_Click() {
    stepThrough(&Game::menuRedo_Click, msg::kSaidRedone);
}

void FormMain::stepThrough(bool (Game::*step)(), const char* said) {
    const Position before = game_.position();
    if (!(game_.*step)()) {
        return;
    }
    if (step == &Game::menuUndo_Click && playing_) {
        ++playing_->line.undos;
    }
    if (const std::optional<Text> phrase = stepPhrase(game_, before, game_.position())) {
        stepPhrase_ = Text(said).arg(*phrase);
    }
}

void FormMain::afterEvent() {
    const GameEvents events = game_.takeEvents();
    if (events.has(GameEvent::BoardChanged)) {
        followBoard();
    }
    followGame(events);
    if (events.has(GameEvent::Completed) && game_.puzzle().date != 0) {
        const DayResult done{game_.puzzle().date, game_.state().ElapsedSec, game_.hintUsed()};
        // The better of the run's: without a hint first, then the quicker.
        if (!dayResult_ || dayResult_->date != done.date ||
            std::pair(done.hinted, done.seconds) <
                std::pair(dayResult_->hinted, dayResult_->seconds)) {
            dayResult_ = done;
        }
    }
    const MessageLine& line = game_.form().LabelMsg;
    const bool written = line.writes() != seenWrites_;
    seenWrites_ = line.writes();
    countAfter(events, written);
    speakAfter(events);
    // The next handler is a new step: its first phrase may cut this one's off.
    stepSpoken_ = false;
    commandSpoken_ = false;
}

void FormMain::followGame(GameEvents events) {
    const HistoryEnd cause = std::exchange(endCause_, HistoryEnd::NewStart);
    const GameState& g = game_.state();
    if (events.has(GameEvent::Started)) {
        // The game given up for this one, at its time as the last handler left it.
        endGame(cause);
        const PuzzleState& puzzle = game_.puzzle();
        HistoryLine line;
        line.start = tk_.now();
        line.board = boardKey(game_.board());
        // A puzzle opened from its code is named so on the mode label.
        line.kind = g.isPractice()                                ? HistoryKind::Practice
                    : !puzzle.active()                            ? HistoryKind::Normal
                    : puzzle.date != 0                            ? HistoryKind::Daily
                    : puzzle.caption == Text(msg::kSharedCaption) ? HistoryKind::Shared
                                                                  : HistoryKind::Level;
        playing_ = Playing{std::move(line)};
        return;
    }
    if (!playing_) {
        return;
    }
    playing_->line.seconds = g.ElapsedSec;
    playing_->fixed = playing_->fixed || events.has(GameEvent::Fixed);
    if (events.has(GameEvent::HintUsed)) {
        ++playing_->line.hints;
    }
    if (events.has(GameEvent::Completed)) {
        endGame(HistoryEnd::Completed);
    } else if (g.InGame == 0) {
        endGame(cause);  // the viewer
    }
}

void FormMain::endGame(HistoryEnd end) {
    if (!playing_) {
        return;
    }
    Playing ended = std::move(*playing_);
    playing_.reset();
    if (!ended.fixed) {
        return;  // a game in which nothing was played is none
    }
    ended.line.end = end;
    const GameHistory::Saved saved = records_.history.append(ended.line);
    if (saved == GameHistory::Saved::Appended || saved == GameHistory::Saved::Trimmed) {
        tk_.historyChanged();
    }
}

void FormMain::speakSoFar() {
    const bool command =
        said_.kind != SpokenCommand::Kind::None || stepPhrase_ || game_.events().any();
    speakAfter(game_.events());
    commandSpoken_ = commandSpoken_ || command;
}

void FormMain::speakAfter(GameEvents events) {
    const SpokenCommand command = std::exchange(said_, {});
    std::optional<Text> front = std::exchange(stepPhrase_, std::nullopt);
    const MessageLine& line = game_.form().LabelMsg;
    if (!game_.speechOn()) {
        spokenMessage_ = line.message();
        spokenWrites_ = line.writes();
        // What the focus does not show: the front's own steps (undo, redo, the pause), a fix.
        if (front) {
            tk_.confirm(*front);
        } else if (events.has(GameEvent::Fixed) && !commandSpoken_) {
            const std::int16_t piece = game_.beforeLastStep().piece;
            if (piece >= 0 && piece < kPieceCount) {
                // A practice board's pieces are all P.
                const char letter = kPieceLetters[static_cast<std::size_t>(
                    game_.state().isPractice() ? kPracticePiece : piece)];
                tk_.confirm(Text(msg::kSaidPlaced).arg(Text::verbatim(std::string(1, letter))));
            }
        }
        return;
    }
    const bool refused =
        (command.kind == SpokenCommand::Kind::Move || command.kind == SpokenCommand::Kind::Turn) &&
        game_.state().MoveBlocked == 1;
    std::optional<Text> phrase =
        commandSpoken_ ? std::nullopt : commandPhrase(game_, command, events, refused);
    if (front) {
        phrase = front;
    }
    const Text& message = line.message();
    // A refusal the phrase already says in its own words is not said twice, nor the hint's
    // message, which the phrase says with the piece and its place.
    const bool saidAlready =
        phrase &&
        (refused || message == Text(msg::kOverlap) || message == Text(msg::kBlockedArea) ||
         message == Text(msg::kHintGiven) || message == Text(msg::kFirstHintGiven));
    if (phrase && message == Text(msg::kFirstHintGiven)) {
        phrase = Text(msg::kSaidThen).arg(*phrase).arg(Text(msg::kHintedNotRanked));
    }
    // A message written again is said again (a refusal repeated), but for the count line,
    // which is said when it changed.
    const bool rewritten = line.writes() != spokenWrites_ && line.writes() != countWrites_;
    if (!message.empty() && !saidAlready && (message != spokenMessage_ || rewritten)) {
        phrase = phrase ? Text(msg::kSaidThen).arg(*phrase).arg(message) : message;
    }
    spokenMessage_ = message;
    spokenWrites_ = line.writes();
    if (phrase) {
        say(*phrase);
    }
}

void FormMain::Counter_Timer() {
    const std::int16_t before = game_.state().ElapsedSec;
    game_.Counter_Timer();
    const std::int16_t now = game_.state().ElapsedSec;
    if (now != before && now % 60 == 0) {
        say(Text(msg::kSaidMinutes).arg(now / 60));
    }
}

void FormMain::countAfter(GameEvents events, bool written) {
    const GameState& g = game_.state();
    const MainForm& f = game_.form();
    if (!game_.countShown() || g.InGame != 1 || g.isPractice()) {
        return;
    }
    // A command that clears the line without a message of its own (a move, a guide choice)
    // would wipe the count; a command's own message (a refusal, a hint) stays.
    const bool placed = events.has(GameEvent::Started) || events.has(GameEvent::Fixed) ||
                        events.has(GameEvent::PickedUp);
    if (written ? f.LabelMsg.empty() : placed) {
        game_.setMessage(countMessage(solutions().count(fixedPieces(game_))));
        seenWrites_ = f.LabelMsg.writes();
        countWrites_ = seenWrites_;
    }
}

}  // namespace vuxa
