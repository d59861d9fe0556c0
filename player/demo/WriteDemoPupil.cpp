// Creates the score file of the demo pupil in the given folder, as the installation's pupil
// manager would: the header with the names and no record. An existing file is left as it is, so
// the scores recorded while trying the program stay.
#include "PupilFileCreation.h"

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER/ ID\n", argv[0]);
        return 2;
    }
    // "Léa" and "Moreau" in Windows-1252, then the class.
    const zolte::PupilHeader header{"L\xE9"
                                    "a",
                                    "Moreau", "CM2"};
    switch (zolte::CreatePupilFile(argv[1], argv[2], header)) {
    case zolte::PupilFileCreation::Created:
    case zolte::PupilFileCreation::AlreadyExists:
        return 0;
    default:
        std::fprintf(stderr, "%s: cannot create the score file of %s in %s\n", argv[0], argv[2],
                     argv[1]);
        return 1;
    }
}
