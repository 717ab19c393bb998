/*
 * Keeps the player's boards as lines of code and name, and changes them by rewriting the file.
 * Adding, renaming and removing all go through change(), which gives rewriteLines one callback
 * that loads the lines and another that derives the new ones, or no value when nothing is to be
 * written. One line parser decides, for the list and for changes alike, what counts as a board:
 * code and name must come back unchanged from regionCode and boardNameKept.
 */
#include "records/own_boards.h"

#include <algorithm>

#include "core/region.h"

namespace vuxa {
namespace {

// One byte more than a line may have, so that an overlong line still shows as too long in take()
// after being cut.
constexpr LineLimits kLimits{OwnBoards::kMaxLineBytes + 1, OwnBoards::kMaxBytes};

// The length of the UTF-8 sequence at s[i] and its character, or 0 when it is not one
// (a stray continuation, an overlong form, a surrogate, past U+10FFFF, cut short).
std::size_t utf8At(std::string_view s, std::size_t i, char32_t& c) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t least = 0;
    if (b < 0x80) {
        c = b;
        return 1;
    }
    // C0 and C1 could only start overlong forms, and leads above F4 only characters past U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2, c = b & 0x1F, least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3, c = b & 0x0F, least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4, c = b & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E3 81 82 gives 0x3, then 0xC1, then 0x3042.
        c = c << 6 | (t & 0x3F);
    }
    // Catches the longer overlong forms: E0 80 AF decodes to 0x2F, below the 0x800 that three
    // bytes must reach.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return n;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

// What the file holds: every line as read, and where each board of ours stands among them.
struct BoardsFile {
    std::vector<std::string> lines;
    std::vector<std::pair<std::size_t, OwnBoard>> boards;  // line index, board; first of a code

    LineTaken take(const std::string& line) {
        if (lines.size() >= OwnBoards::kMaxLines || line.size() > OwnBoards::kMaxLineBytes) {
            return LineTaken::NotOurs;
        }
        if (std::optional<OwnBoard> b = readOwnBoardLine(line)) {
            const bool seen = std::any_of(boards.begin(), boards.end(),
                                          [&](const auto& e) { return e.second.code == b->code; });
            if (!seen) {
                // lines.size() is the index this line is about to get, so this has to come before
                // the push below.
                boards.emplace_back(lines.size(), std::move(*b));
            }
        }
        lines.push_back(line);
        return LineTaken::More;
    }
    bool read(LineReader& reader) {
        return readLines(reader, [this](const std::string& line) { return take(line); });
    }
};

}  // namespace

std::string boardNameKept(std::string_view name) {
    std::string out;
    std::size_t characters = 0;
    // Counts characters, not bytes. A bad byte counts as one and is stepped over alone, so the
    // next byte is tried as a fresh start.
    for (std::size_t i = 0; i < name.size() && characters < kMaxBoardNameCharacters;) {
        char32_t c = 0;
        const std::size_t n = utf8At(name, i, c);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else if (isControl(c)) {
            out += ' ';
            i += n;
        } else {
            out.append(name.substr(i, n));
            i += n;
        }
        ++characters;
    }
    // Blanks at either end, the ideographic space among them, in any mix.
    static constexpr std::string_view kWide = "\xE3\x80\x80";
    // Trimming comes after the cut to length, which may itself leave a blank at the end. The
    // result thus passes through this function unchanged, as readOwnBoardLine requires of a stored
    // name.
    for (bool cut = true; cut;) {
        cut = false;
        if (out.ends_with(' ') || out.ends_with(kWide)) {
            out.erase(out.size() - (out.back() == ' ' ? 1 : kWide.size()));
            cut = true;
        }
        if (out.starts_with(' ') || out.starts_with(kWide)) {
            out.erase(0, out.front() == ' ' ? 1 : kWide.size());
            cut = true;
        }
    }
    return out;
}

std::string buildOwnBoardLine(const OwnBoard& board) {
    return board.code + ' ' + board.name;
}

std::optional<OwnBoard> readOwnBoardLine(const std::string& line) {
    // Only the first blank separates, so a name may hold blanks of its own.
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos || blank == 0) {
        return std::nullopt;
    }
    OwnBoard board{line.substr(0, blank), line.substr(blank + 1)};
    const DecodedRegion decoded = decodeRegionCode(board.code);
    // Only the spelling regionCode produces is accepted, so boards can be matched by comparing
    // codes as strings.
    if (!decoded.region || regionCode(*decoded.region) != board.code) {
        return std::nullopt;
    }
    if (board.name.empty() || boardNameKept(board.name) != board.name) {
        return std::nullopt;
    }
    return board;
}

OwnBoards::Listed OwnBoards::list() const {
    LineReader reader(file_, kLimits.maxLineBytes, kLimits.maxFileBytes);
    BoardsFile file;
    Listed out;
    // When this is false, the list may still hold the boards found before reading stopped.
    out.read = file.read(reader);
    for (auto& [at, board] : file.boards) {
        out.boards.push_back(std::move(board));
    }
    return out;
}

Rewrite OwnBoards::add(const Board& region, std::string_view name) {
    return change(regionCode(region), boardNameKept(name), true);
}

Rewrite OwnBoards::rename(std::string_view code, std::string_view name) {
    return change(code, boardNameKept(name), false);
}

Rewrite OwnBoards::remove(std::string_view code) {
    // No name means removal; an empty name is something else, and change() turns it away.
    return change(code, std::nullopt, false);
}

Rewrite OwnBoards::change(std::string_view code, const std::optional<std::string>& name,
                          bool addNew) {
    if (name && name->empty()) {
        return Rewrite::Left;
    }
    BoardsFile file;
    bool tooLarge = false;
    const auto read = [&file](LineReader& reader) { return file.read(reader); };
    const auto changed = [&]() -> std::optional<std::vector<std::string>> {
        std::vector<std::string> lines;
        bool found = false;
        bool differs = false;
        for (const std::string& line : file.lines) {
            // Parsed afresh because file.boards holds only the first line of each code, and later
            // ones must be found here to be dropped.
            const std::optional<OwnBoard> b = readOwnBoardLine(line);
            if (!b || b->code != code) {
                lines.push_back(line);
                continue;
            }
            // The board's first line takes the change; a second line of it goes.
            if (found) {
                differs = true;
                continue;
            }
            found = true;
            if (!name) {
                differs = true;
                continue;
            }
            const std::string renamed = buildOwnBoardLine({std::string(code), *name});
            // The same name again leaves this false, unless a duplicate line was dropped.
            differs = differs || renamed != line;
            lines.push_back(renamed);
        }
        if (!found && addNew && name) {
            lines.push_back(buildOwnBoardLine({std::string(code), *name}));
            differs = true;
        }
        std::uintmax_t bytes = 0;
        for (const std::string& line : lines) {
            bytes += line.size() + 2;
        }
        // Tested before the bounds, so a change with nothing to do is never reported as too large.
        if (!differs) {
            return std::nullopt;
        }
        if (lines.size() > kMaxLines || bytes > kMaxBytes) {
            // The old file stays one the next game reads.
            tooLarge = true;
            return std::nullopt;
        }
        return lines;
    };
    const Rewrite done = rewriteLines(file_, wait_, kLimits, read, changed);
    // The callback can only answer with no value, which also means nothing to change; the flag
    // turns a refusal for size into a failure.
    return tooLarge ? Rewrite::NotWritten : done;
}

std::optional<Text> ownBoardsFailure(Rewrite done) {
    if (done == Rewrite::NotRead) {
        return Text(msg::kOwnBoardsNotRead);
    }
    if (done == Rewrite::NotWritten) {
        return Text(msg::kOwnBoardsNotSaved);
    }
    // Left gets no text either, so an empty name or an absent code passes without a message from
    // here.
    return std::nullopt;
}

}  // namespace vuxa
