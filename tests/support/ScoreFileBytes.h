// Score files built byte by byte, as the installation's other programs lay them out, as byte
// vectors or as the strings that the window and series tests write.
#ifndef ZOLTE_TESTS_SCOREFILEBYTES_H
#define ZOLTE_TESTS_SCOREFILEBYTES_H

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace zolte::test {

using Bytes = std::vector<uint8_t>;

// A counted text of the given width; the bytes after the text are `filler`.
inline Bytes CountedText(const std::string &text, int width, uint8_t filler = 0) {
    Bytes bytes(1 + width, filler);
    bytes[0] = static_cast<uint8_t>(text.size());
    std::copy(text.begin(), text.end(), bytes.begin() + 1);
    return bytes;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes &part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

inline Bytes Slice(const Bytes &bytes, size_t from, size_t to) {
    return Bytes(bytes.begin() + from, bytes.begin() + to);
}

inline Bytes Int16(int value) {
    return {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF)};
}

// A header whose unused bytes are not zero, so that rewriting it would show.
inline Bytes Header(const std::string &name1 = "Marie", const std::string &name2 = "Dupont",
                    const std::string &extra = "CM2") {
    return Concat(
        {CountedText(name1, 20, 0xEE), CountedText(name2, 20, 0xEE), CountedText(extra, 10, 0xEE)});
}

// The bytes as a string.
inline std::string AsString(const Bytes &bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The 53-byte header of a score file with zero bytes after each name, as the player writes it.
inline std::string PupilHeaderBytes(const std::string &name1, const std::string &name2,
                                    const std::string &extra) {
    return AsString(
        Concat({CountedText(name1, 20), CountedText(name2, 20), CountedText(extra, 10)}));
}

inline Bytes Record(const std::string &exerciseFile, const std::string &programName, int runCount,
                    int bestScore) {
    return Concat({CountedText(exerciseFile, 8), CountedText(programName, 8), Int16(runCount),
                   Int16(bestScore)});
}

inline void WriteFile(const std::string &path, const Bytes &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    ASSERT_TRUE(out.good()) << path;
}

inline Bytes ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The message of an I/O error on the named score file, in Windows-1252.
inline std::string IoErrorText(const std::string &fileName) {
    return "Erreur d'entr\xE9"
           "e-sortie sur le fichier " +
           fileName;
}

} // namespace zolte::test

#endif
