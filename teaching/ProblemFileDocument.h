// A problem file as the teacher writes it in the editor: its text, read as the player would
// read its bytes, the findings of the checks, and the exercise that a line belongs to.
#ifndef ZOLTE_TEACHING_PROBLEMFILEDOCUMENT_H
#define ZOLTE_TEACHING_PROBLEMFILEDOCUMENT_H

#include "KeptExercises.h"
#include "ProblemFileCheck.h"
#include "ProblemFileReport.h"

#include <optional>
#include <string>
#include <vector>

namespace zolte::teaching {

class ProblemFileDocument {
  public:
    // The text in UTF-8 with '\n' line ends.
    explicit ProblemFileDocument(std::string utf8 = {});
    // Its exercises point into its report: a copy would point into the original.
    ProblemFileDocument(const ProblemFileDocument &) = delete;
    ProblemFileDocument &operator=(const ProblemFileDocument &) = delete;
    ProblemFileDocument(ProblemFileDocument &&) = default;
    ProblemFileDocument &operator=(ProblemFileDocument &&) = default;

    const std::string &Text() const { return text_; }
    const ProblemFileReport &Report() const { return report_; }
    // The findings in line order; a text that has no file yet never "cannot be opened".
    const std::vector<Finding> &Findings() const { return findings_; }
    // The exercises that the player plays, in file order.
    const std::vector<KeptExercise> &Exercises() const { return exercises_; }

    // The exercise of a line (from 1): the last played one whose '#' line is at or before it;
    // none before the first.
    std::optional<KeptExercise> ExerciseAtLine(size_t line) const;

    // "ZOLTE joue ce fichier : 3 exercices.", or the refusal as the player words it.
    std::string SummaryText() const;

  private:
    std::string text_;
    ProblemFileReport report_;
    std::vector<Finding> findings_;
    std::vector<KeptExercise> exercises_;
};

// "ZOLTE refuse ce fichier (« Fichier de données absent ou non valide. »)": the player's own
// words for a file that it refuses, in UTF-8.
std::string RefusedFileText();

} // namespace zolte::teaching

#endif
