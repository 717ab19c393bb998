// vuxa-count: a region's code, cells, symmetries, tilings and classes, without a window. The
// region is read as rows of '#' and '.' from a file or standard input, or as a code; the counts
// are those of the enumerator the game uses.
//   vuxa-count [--tilings] [FILE | -]
//   vuxa-count [--tilings] --code CODE
// Exit status: 0 when the input is a region (whatever its count), 2 when it is not or the
// command line is wrong, 1 when the output cannot be written.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/pieces.h"
#include "core/region.h"
#include "solutions/solutions.h"

namespace {

using vuxa::Board;

constexpr std::string_view kProgram = "vuxa-count";
constexpr int kBadInput = 2;
constexpr int kWriteFailed = 1;

constexpr std::string_view kUsage =
    "Usage: vuxa-count [--tilings] [FILE | -]\n"
    "       vuxa-count [--tilings] --code CODE\n"
    "Counts the tilings of a region by the twelve pentominoes.\n"
    "\n"
    "The region is read from FILE (standard input without FILE, or with -) as rows of\n"
    "'#' (a cell) and '.' (none), or given as its CODE. Printed, one per line:\n"
    "  code CODE, cells N, symmetries N, tilings N, classes N\n"
    "\n"
    "  --tilings      also print every tiling as rows of piece letters\n"
    "  --code CODE    read the region from its code\n"
    "  --help         print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Exit status: 0 for a region (a region of other than 60 cells has no tilings),\n"
    "2 for input that is not a region or a wrong command line, 1 when the output\n"
    "cannot be written.\n";

// One line on standard error, the program's name first.
int refuse(std::string_view what) {
    std::cerr << kProgram << ": " << what << '\n';
    return kBadInput;
}

struct Options {
    bool tilings = false;
    std::optional<std::string> code;
    std::optional<std::string> file;  // "-" or none: standard input
    bool help = false;
    bool version = false;
};

// The options, or the reason the command line is wrong.
std::optional<Options> parse(int argc, char** argv, std::string& why) {
    Options options;
    bool operandsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!operandsOnly && arg == "--") {
            operandsOnly = true;
        } else if (!operandsOnly && arg == "--tilings") {
            options.tilings = true;
        } else if (!operandsOnly && arg == "--help") {
            options.help = true;
        } else if (!operandsOnly && arg == "--version") {
            options.version = true;
        } else if (!operandsOnly && (arg == "--code" || arg.starts_with("--code="))) {
            if (options.code) {
                why = "--code given twice";
                return std::nullopt;
            }
            if (arg == "--code") {
                if (i + 1 == argc) {
                    why = "--code needs a code";
                    return std::nullopt;
                }
                options.code = argv[++i];
            } else {
                options.code = std::string(arg.substr(std::strlen("--code=")));
            }
        } else if (!operandsOnly && arg.size() > 1 && arg[0] == '-') {
            why = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        } else if (options.file) {
            why = "more than one file given";
            return std::nullopt;
        } else {
            options.file = std::string(arg);
        }
    }
    if (options.code && options.file) {
        why = "a file and a code given: give one of them";
        return std::nullopt;
    }
    return options;
}

// The whole of a file or of standard input, or the reason it cannot be read.
std::optional<std::string> readAll(std::FILE* in, const std::string& name, std::string& why) {
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        text.append(buffer, got);
    }
    if (std::ferror(in) != 0) {
        why = name + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return text;
}

// The rows of the text, each without its line end and the blanks after its last character (so
// CRLF files and editors' trailing spaces read as their rows); the reason when a row holds a
// character other than '#' and '.'.
std::optional<std::vector<std::string>> splitRows(std::string_view text, const std::string& name,
                                                  std::string& why) {
    std::vector<std::string> rows;
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        const std::size_t end = line.find_last_not_of(" \t\r");
        line = line.substr(0, end == std::string_view::npos ? 0 : end + 1);
        const std::size_t bad = line.find_first_not_of("#.");
        if (bad != std::string_view::npos) {
            const auto byte = static_cast<unsigned char>(line[bad]);
            char shown[16];
            if (byte >= 0x21 && byte < 0x7F) {
                std::snprintf(shown, sizeof shown, "'%c'", static_cast<char>(byte));
            } else {
                std::snprintf(shown, sizeof shown, "byte 0x%02X", static_cast<unsigned>(byte));
            }
            why = name + ":" + std::to_string(rows.size() + 1) + ":" + std::to_string(bad + 1) +
                  ": " + shown + " is neither '#' (a cell) nor '.' (none)";
            return std::nullopt;
        }
        rows.emplace_back(line);
    }
    return rows;
}

// Why a code does not decode, told to the one who typed it.
std::string codeRefusal(vuxa::CodeError error) {
    switch (error) {
        case vuxa::CodeError::Empty:
            return "the code is empty";
        case vuxa::CodeError::BadCharacter:
            return "the code holds a character that no code has (codes are digits and the "
                   "letters A-Z without U)";
        case vuxa::CodeError::BadLength:
            return "the code is too short or too long for the box it names";
        case vuxa::CodeError::TooLarge:
            return "the code names a box over 20 x 20";
        case vuxa::CodeError::BadCheck:
            return "the code's last character does not agree with the others (a character "
                   "mistyped or two swapped?)";
        case vuxa::CodeError::NoCell:
            return "the code holds no cell";
        case vuxa::CodeError::NotSixtyCells:
        case vuxa::CodeError::None:
            break;
    }
    return "the code does not decode";
}

// The region the options name, or the one line that says why there is none.
std::optional<Board> readRegion(const Options& options, std::string& why) {
    if (options.code) {
        const vuxa::DecodedRegion decoded = vuxa::decodeRegionCode(*options.code, false);
        if (!decoded.region) {
            why = "code '" + *options.code + "': " + codeRefusal(decoded.error);
            return std::nullopt;
        }
        return decoded.region;
    }
    std::optional<std::string> text;
    std::string name;
    if (!options.file || *options.file == "-") {
        name = "standard input";
        text = readAll(stdin, name, why);
    } else {
        name = *options.file;
        std::FILE* in = std::fopen(name.c_str(), "rb");
        if (in == nullptr) {
            why = name + ": " + std::strerror(errno);
            return std::nullopt;
        }
        text = readAll(in, name, why);
        std::fclose(in);
    }
    if (!text) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::string>> rows = splitRows(*text, name, why);
    if (!rows) {
        return std::nullopt;
    }
    std::string reason;
    const std::optional<Board> region = vuxa::regionFromRows(*rows, &reason);
    if (!region) {
        why = name + ": " + reason;
        return std::nullopt;
    }
    if (region->freeCellCount() == 0) {
        why = name + ": no cell ('#') in the rows";
        return std::nullopt;
    }
    return region;
}

// A tiling as rows of piece letters over the board's box, '.' for a cell outside the region.
void printTiling(std::ostream& out, const vuxa::Solutions& solutions, int tiling) {
    const Board& board = solutions.board();
    std::string line;
    for (int row = 0; row < board.rows(); ++row) {
        line.clear();
        for (int column = 0; column < board.columns(); ++column) {
            const int piece = solutions.pieceAt(tiling, board.cellAt(row, column));
            line += piece < 0 ? '.' : vuxa::kPieceLetters[static_cast<std::size_t>(piece)];
        }
        out << line << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::string why;
    const std::optional<Options> options = parse(argc, argv, why);
    if (!options) {
        return refuse(why + " (see vuxa-count --help)");
    }
    if (options->help) {
        std::cout << kUsage;
        return std::cout.flush() ? 0 : kWriteFailed;
    }
    if (options->version) {
        // The project's version, from the build.
        std::cout << kProgram << ' ' << VUXA_COUNT_VERSION << '\n';
        return std::cout.flush() ? 0 : kWriteFailed;
    }
    // Counted on its identity, so that every image of a region prints the same lines.
    const std::optional<Board> read = readRegion(*options, why);
    if (!read) {
        return refuse(why);
    }
    const Board region = vuxa::regionIdentity(*read);
    const int cells = region.freeCellCount();

    std::cout << "code " << vuxa::regionCode(region) << '\n'
              << "cells " << cells << '\n'
              << "symmetries " << region.symmetryCount() << '\n';
    if (cells != vuxa::kBoardCells) {
        std::cout << "tilings 0\nclasses 0\n";
        std::cout.flush();
        std::cerr << kProgram << ": no tilings: the twelve pieces cover " << vuxa::kBoardCells
                  << " cells, the region has " << cells << '\n';
    } else {
        const vuxa::Solutions solutions(region);
        std::cout << "tilings " << solutions.tilingCount() << '\n'
                  << "classes " << solutions.classCount() << '\n';
        if (solutions.tilingCount() == 0) {
            if (const int part = partNotOfFives(region); part != 0) {
                std::cout.flush();
                std::cerr << kProgram << ": no tilings: a part of the region has " << part
                          << " cells, not a multiple of 5\n";
            }
        }
        if (options->tilings) {
            for (int tiling = 0; tiling < solutions.tilingCount(); ++tiling) {
                std::cout << '\n';
                printTiling(std::cout, solutions, tiling);
            }
        }
    }
    if (!std::cout.flush()) {
        std::cerr << kProgram << ": cannot write the output\n";
        return kWriteFailed;
    }
    return 0;
}
