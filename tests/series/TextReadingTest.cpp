// Text files read into Windows-1252 lines: line ends, the end of the file, the line length
// limit, and the two character sets a problem file may be written in.
#include "TextReading.h"
#include "CodePage850.h"
#include "SeriesTestSupport.h"
#include "Utf16Bytes.h"

#include <gtest/gtest.h>

namespace zolte::test {
namespace {

using Lines = std::vector<std::string>;

// The bytes are what stands on disk in any of the accepted character sets; the expected lines are
// in Windows-1252 throughout.
struct TextCase {
    const char *name;
    std::string bytes;
    Lines lines;
    friend void PrintTo(const TextCase &row, std::ostream *os) { *os << row.name; }
};

// These strings have to stand before the table that uses them, since objects in one source file
// are initialised in the order of their definitions.
const std::string k300Digits(300, '7');
const std::string k255Digits(255, '7');

// The std::string constructor repeats only a single char, and an accented letter in UTF-8 takes
// two bytes.
std::string Repeated(const std::string &piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The character set is settled for the whole text: the lone 82 in InvalidUtf8ReadAsOem rules out
// UTF-8, so C3 A9 is read as two code page 850 characters as well. Only bytes before Ctrl+Z count
// for this. The length limit counts characters and not bytes: 300 accented letters, 600 bytes in
// UTF-8, are cut to 255, and the rest of the line is dropped. In UTF-16, Ctrl+Z is a whole unit,
// so the low byte of 201A does not end the file.
const TextCase kTextCases[] = {
    {"CrLf", "#A\r\n12\r\nvingt\r\n", {"#A", "12", "vingt"}},
    {"CrAlone", "#A\r12\rvingt\r", {"#A", "12", "vingt"}},
    {"LfAlone", "#A\n12\nvingt\n", {"#A", "12", "vingt"}},
    {"MixedEnds", "#A\r\n12\nvingt\r", {"#A", "12", "vingt"}},
    {"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
    {"EmptyLinesKept", "a\r\n\r\n\nb", {"a", "", "", "b"}},
    {"LastLineWithoutEnd", "#A\r\n12", {"#A", "12"}},
    {"EmptyFile", "", {}},
    {"CtrlZEndsTheFile", "#A\r\n12\r\n\x1A#B\r\n5\r\n", {"#A", "12"}},
    {"CtrlZInsideALine", "#A\r\n12\x1Arest", {"#A", "12"}},
    {"BytesAfterCtrlZDoNotSpoilUtf8", "caf\xC3\xA9\x1A\xFF\xFE", {"caf\xE9"}},
    {"LongLineCut", "#A\r\n" + k300Digits + "\r\nnext", {"#A", k255Digits, "next"}},
    {"LineOf255Kept", k255Digits + "\n", {k255Digits}},
    {"Utf8LongLineCutInCharacters",
     Repeated("\xC3\xA9", 300) + "\nnext",
     {std::string(255, '\xE9'), "next"}},
    {"OemEAcute", "r\x82ponse", {"r\xE9ponse"}},
    {"OemFrenchLetters",
     "\x85\x87\x8A\x88\x97\x93\x8C\x90\x9C",
     {"\xE0\xE7\xE8\xEA\xF9\xF4\xEE\xC9\xA3"}},
    {"OemLettersOutsideLatin1", "\x9F\xD5\xF2", {"\x83i_"}},
    {"OemBoxDrawing", "\xDA\xC4\xC2\xBF\xB3\xC5\xCD\xBA\xBC", {"+-++|+=|+"}},
    {"OemBlocksHaveNoLookAlike", "\xB0\xB1\xB2\xDB\xDC\xDF\xFE", {"???????"}},
    {"Utf8EAcute", "r\xC3\xA9ponse", {"r\xE9ponse"}},
    {"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBF#Partages\r\n", {"#Partages"}},
    {"Utf8OutsideWindows1252",
     "\xE2\x89\xA4 \xE2\x88\x92 \xE2\x82\xAC \xE2\x80\xAF!",
     {"? - \x80 \xA0!"}},
    {"Utf8BoxDrawing", "\xE2\x94\xBC\xE2\x95\xB1\xE2\x95\x90\xE2\x94\x82", {"+/=|"}},
    {"Utf8FourByteSequence", "\xF0\x9F\x98\x80", {"?"}},
    {"InvalidUtf8ReadAsOem", "\xC3\xA9 et \x82", {"+\xAE et \xE9"}},
    {"OverlongUtf8ReadAsOem", "\xC0\xAF", {"+\xBB"}},
    {"AsciiOnly", "12 billes", {"12 billes"}},
    // Notepad's "ANSI" against the DOS code page, told apart by the French letters.
    {"Windows1252Statement",
     "#G\xE9om\xE9trie\r\nL\xE9"
     "a ach\xE8te 3 cahiers \xE0 2,35 \x80 pi\xE8"
     "ce.",
     {"#G\xE9om\xE9trie", "L\xE9"
                          "a ach\xE8te 3 cahiers \xE0 2,35 \x80 pi\xE8"
                          "ce."}},
    {"CodePage850Statement",
     "#G\x82om\x82trie\r\nL\x82"
     "a ach\x8Ate 3 cahiers \x85 2,35 F pi\x8A"
     "ce.",
     {"#G\xE9om\xE9trie", "L\xE9"
                          "a ach\xE8te 3 cahiers \xE0 2,35 F pi\xE8"
                          "ce."}},
    {"Windows1252CapitalsAndLigature",
     "\xC9l\xE8ve, \x9C"
     "uf, c\x9C"
     "ur, l\x92"
     "ann\xE9"
     "e",
     {"\xC9l\xE8ve, \x9C"
      "uf, c\x9C"
      "ur, l\x92"
      "ann\xE9"
      "e"}},
    {"CodePage850CapitalsAndApostrophe",
     "\x90l\x8Ave, l'ann\x82"
     "e, \x85 c\x93t\x82",
     {"\xC9l\xE8ve, l'ann\xE9"
      "e, \xE0 c\xF4t\xE9"}},
    {"SignsAloneKeepCodePage850", "\x80 \xC9\xCD\xBB", {"\xC7 +=+"}},
    // Notepad's "Unicode": UTF-16 with its byte order mark.
    {"Utf16LittleEndian",
     Utf16(u"#Th\u00E8me\r\nL\u00E9a paie 2,35 \u20AC.\r\n", true),
     {"#Th\xE8me", "L\xE9"
                   "a paie 2,35 \x80."}},
    {"Utf16BigEndian", Utf16(u"#Th\u00E8me\r\n12", false), {"#Th\xE8me", "12"}},
    {"Utf16UnitWithByte1A",
     Utf16(u"#A\r\n\u201A12", true),
     {"#A", "\x82"
            "12"}},
    {"Utf16CtrlZEndsTheFile", Utf16(u"#A\r\n12\u001A#B", true), {"#A", "12"}},
};

class TextReadingTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextReadingTest, ReadsConvertedLines) {
    TempFolder folder;
    // The line already there must be gone afterwards: the read replaces the content of the vector
    // and does not add to it, even for an empty file, which is read with success and gives no
    // lines.
    Lines lines{"stale"};
    ASSERT_TRUE(ReadTextFileLines(folder.Write("text.dat", GetParam().bytes), lines));
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Files, TextReadingTest, ::testing::ValuesIn(kTextCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(TextReadingFailure, MissingFileAndFolderCannotBeRead) {
    TempFolder folder;
    // A folder can be found under its name but has no text to read, so finding the path is not
    // enough for success.
    std::filesystem::create_directory(folder.File("folder.dat"));
    const struct {
        const char *name;
        std::string path;
    } rows[] = {{"missing", folder.File("absent.dat")},
                {"folder", folder.File("folder.dat")},
                {"empty name", ""}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Lines lines;
        EXPECT_FALSE(ReadTextFileLines(row.path, lines));
    }
}

TEST(CodePage850, LowHalfUnchangedAndHighHalfNeverControl) {
    // The counter is an int because a uint8_t could never reach the 0x100 that ends the second
    // loop; it would wrap to 0 and run on.
    for (int byte = 0; byte < 0x80; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(CodePage850ToWindows1252(static_cast<uint8_t>(byte)), byte);
    }
    // No converted character may end a line or the file, or be a control character.
    for (int byte = 0x80; byte < 0x100; ++byte) {
        SCOPED_TRACE(byte);
        // The bound of 0x21 excludes line feed (0A), carriage return (0D) and Ctrl+Z (1A), and the
        // plain blank (20) too, so a converted sign cannot add a blank that separates words.
        EXPECT_GE(CodePage850ToWindows1252(static_cast<uint8_t>(byte)), 0x21);
    }
}

} // namespace
} // namespace zolte::test
