/*
 * Decides whether an identifier can serve as a plain file name, and turns identifiers into score
 * file names and back. Both checks walk the identifier character by character through one helper
 * and return the first problem found, with the bytes that caused it where there are such bytes.
 * The check for new pupils puts a UTF-8 test before the common rules and a search for blanks after
 * them.
 */
#include "PupilId.h"

#include "ControlCharacter.h"
#include "Utf8Text.h"
#include "Windows1252.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace zolte {
namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<uint8_t>(c) < 0x80; });
}

// The characters of an identifier one by one: UTF-8 sequences when the identifier is UTF-8,
// else Windows-1252 bytes. `visit` gets each code point with its bytes and stops the walk by
// returning a problem.
template <typename Visit> PupilIdCheck EachCharacter(std::string_view id, Visit visit) {
    const bool utf8 = IsAscii(id) || IsMultiByteUtf8(id);
    size_t length = 1;
    for (size_t pos = 0; pos < id.size(); pos += length) {
        char32_t codePoint = 0;
        // An undecodable position is read as a single Windows-1252 byte; length goes back to 1
        // because the sequence before it may have left it longer.
        if (!utf8 || !DecodeUtf8At(id, pos, codePoint, length)) {
            codePoint = Windows1252ToUnicode(static_cast<uint8_t>(id[pos]));
            length = 1;
        }
        const PupilIdProblem problem = visit(codePoint);
        if (problem != PupilIdProblem::None) {
            return {problem, std::string(id.substr(pos, length))};
        }
    }
    return {};
}

PupilIdProblem CharacterProblem(char32_t c) {
    if (IsControlCodePoint(c)) {
        return PupilIdProblem::ControlCharacter;
    }
    if (c == '/' || c == '\\') {
        return PupilIdProblem::FolderSign;
    }
    return PupilIdProblem::None;
}

} // namespace

PupilIdCheck CheckPupilId(std::string_view id) {
    if (id.empty()) {
        return {PupilIdProblem::Empty, {}};
    }
    if (id.size() > kPupilIdLength) {
        return {PupilIdProblem::TooLong, {}};
    }
    if (PupilIdCheck check = EachCharacter(id, CharacterProblem); !check.Ok()) {
        return check;
    }
    // Tested after the walk, so "./a" is reported for its '/' and not for its dot.
    if (id.front() == '.') {
        return {PupilIdProblem::LeadingDot, "."};
    }
    return {};
}

PupilIdCheck CheckNewPupilId(std::string_view id) {
    // Comes before CheckPupilId, which would read the bytes as Windows-1252 and could accept them:
    // the byte E9 followed by "t" is refused here, with E9 as the wrong character.
    if (!id.empty() && !IsAscii(id) && !IsMultiByteUtf8(id)) {
        // The first byte that starts no valid sequence.
        size_t length = 1;
        for (size_t pos = 0; pos < id.size(); pos += length) {
            char32_t codePoint = 0;
            if (!DecodeUtf8At(id, pos, codePoint, length)) {
                return {PupilIdProblem::NotUtf8, std::string(1, id[pos])};
            }
        }
    }
    if (PupilIdCheck check = CheckPupilId(id); !check.Ok()) {
        return check;
    }
    return EachCharacter(
        id, [](char32_t c) { return c == ' ' ? PupilIdProblem::Blank : PupilIdProblem::None; });
}

std::string ScoreFileName(std::string_view id) {
    return std::string(id.substr(0, kPupilIdLength)) + std::string(kScoreFileExtension);
}

std::optional<std::vector<std::string>> ScoreFileIdsIn(const std::string &folder) {
    std::vector<std::string> ids;
    std::error_code error;
    // The error_code overloads do not throw: a failure ends the loop, and the names gathered so
    // far are then dropped.
    for (std::filesystem::directory_iterator it(folder, error), end; it != end && !error;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Strictly longer, so an entry named just ".sco" gives no empty identifier.
        if (name.size() > kScoreFileExtension.size() && name.ends_with(kScoreFileExtension)) {
            ids.push_back(name.substr(0, name.size() - kScoreFileExtension.size()));
        }
    }
    if (error) {
        return std::nullopt;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace zolte
