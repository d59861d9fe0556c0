#include "ClassList.h"

#include "FoldedText.h"
#include "PupilId.h"

#include <algorithm>
#include <filesystem>

namespace zolte {
namespace {

// The identifiers of the folder's entries named "<id>.sco", whatever their kind.
std::vector<std::string> ScoreFileIds(const std::string &dataFolder) {
    std::vector<std::string> ids;
    std::error_code error;
    const std::filesystem::path folder(dataFolder.empty() ? "." : dataFolder);
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() > kScoreFileExtension.size() && name.ends_with(kScoreFileExtension)) {
            ids.push_back(name.substr(0, name.size() - kScoreFileExtension.size()));
        }
    }
    return ids;
}

} // namespace

std::vector<ClassPupil> OfferedPupils(const ScoreFiles &scoreFiles) {
    std::vector<ClassPupil> pupils;
    for (std::string &id : ScoreFileIds(scoreFiles.DataFolder())) {
        PupilHeader header;
        if (!CheckPupilId(id).Ok() || !scoreFiles.PupilFileExists(id) ||
            !scoreFiles.ReadPupilHeader(id, header).ok) {
            continue;
        }
        pupils.push_back({std::move(id), header.name1 + ' ' + header.name2});
    }
    std::sort(pupils.begin(), pupils.end(), [](const ClassPupil &a, const ClassPupil &b) {
        const std::string foldedA = FoldedText(a.name);
        const std::string foldedB = FoldedText(b.name);
        return foldedA != foldedB ? foldedA < foldedB : a.id < b.id;
    });
    return pupils;
}

bool NameMatches(const ClassPupil &pupil, std::string_view typed) {
    return FoldedText(pupil.name).find(FoldedText(typed)) != std::string::npos;
}

} // namespace zolte
