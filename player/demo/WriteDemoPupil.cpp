// Writes the score file of the demo pupil: the 53-byte header that the installation's pupil
// manager would write, with no records yet.
#include <cstdio>
#include <string>

namespace {

// A counted text of the given width: the length byte, the Windows-1252 bytes, zeros after.
std::string CountedText(const std::string &text, size_t width) {
    std::string field(1 + width, '\0');
    field[0] = static_cast<char>(text.size());
    field.replace(1, text.size(), text);
    return field;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.sco\n", argv[0]);
        return 2;
    }
    // "Léa" and "Moreau" in Windows-1252, then the class.
    const std::string header = CountedText("L\xE9"
                                           "a",
                                           20) +
                               CountedText("Moreau", 20) + CountedText("CM2", 10);
    std::FILE *file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
