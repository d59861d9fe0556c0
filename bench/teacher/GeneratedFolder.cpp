/*
 * Builds folders of score files and journals whose records and lines are computed from their
 * indexes, and keeps them for later runs. GeneratedFolder names a folder after its shape and has
 * WritePupil fill it, unless a marker file shows that an earlier build finished. FilesOf and
 * BytesOf then work on the result and pass over the marker, whose name starts with a dot.
 */
#include "GeneratedFolder.h"

#include "ScoreFileLayout.h"
#include "SeriesJournal.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

std::string PupilId(int index) {
    char id[16];
    std::snprintf(id, sizeof id, "e%05d", index);
    return id;
}

// Distinct in its first 8 bytes, the record's key.
std::string ProblemFile(int index) {
    char name[20];
    // The letter and seven digits fill the eight bytes: index 3 gives f0000003.dat.
    std::snprintf(name, sizeof name, "f%07d.dat", index);
    return name;
}

void WriteFile(const std::filesystem::path &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void WritePupil(const std::filesystem::path &folder, int index, const FolderShape &shape) {
    const std::string id = PupilId(index);
    zolte::PupilHeader header{
        "Pr\xE9nom" + std::to_string(index), "Nom" + std::to_string(index), {}};
    const zolte::PupilHeaderBytes headerBytes = zolte::EncodePupilHeader(header);
    std::string score(headerBytes.begin(), headerBytes.end());
    for (int r = 0; r < shape.records; ++r) {
        const zolte::ScoreRecordBytes record =
            zolte::EncodeScoreRecord({ProblemFile(r).substr(0, zolte::kKeyWidth), "zolte",
                                      static_cast<int16_t>(shape.journalLines / shape.records + 1),
                                      static_cast<int16_t>(50 + r)});
        score.append(record.begin(), record.end());
    }
    WriteFile(folder / (id + ".sco"), score);
    std::string journal = zolte::JournalTitleLine() + '\n';
    for (int line = 0; line < shape.journalLines; ++line) {
        char date[40];
        std::snprintf(date, sizeof date, "2024-%02d-%02dT%02d:%02d:00+02:00", 1 + line / 300 % 12,
                      1 + line / 10 % 28, 8 + line % 10, line % 60);
        journal += zolte::JournalLine({date, ProblemFile(line % shape.records), "zolte",
                                       (line * 7) % 101, 10, 6, 2, 1, 60 + line % 400}) +
                   '\n';
    }
    WriteFile(folder / zolte::JournalFileName(id), journal);
}

} // namespace

std::string GeneratedFolder(const FolderShape &shape) {
    const std::filesystem::path folder =
        std::filesystem::path(BENCH_DATA_FOLDER) /
        (std::to_string(shape.pupils) + "x" + std::to_string(shape.journalLines) + "x" +
         std::to_string(shape.records));
    const std::filesystem::path done = folder / ".complete";
    // A folder without the marker may be half written, so it is emptied and built again. A
    // finished one is reused as it is, even after a change to WritePupil, until it is deleted.
    if (!std::filesystem::exists(done)) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (int p = 0; p < shape.pupils; ++p) {
            WritePupil(folder, p, shape);
        }
        // Written last, since its presence vouches for all the files before it.
        WriteFile(done, {});
    }
    return folder.string() + '/';
}

std::vector<std::string> FilesOf(const std::string &folder) {
    std::vector<std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().front() != '.') {
            files.push_back(entry.path().string());
        }
    }
    return files;
}

size_t BytesOf(const std::string &folder) {
    size_t bytes = 0;
    for (const std::string &file : FilesOf(folder)) {
        bytes += std::filesystem::file_size(file);
    }
    return bytes;
}

} // namespace bench
