// What the problem-file fuzz targets share: a series view that keeps only what their checks
// look at, and the test of a text that the loader or the draw hands to the series.
#ifndef ZOLTE_FUZZ_SERIESFUZZING_H
#define ZOLTE_FUZZ_SERIESFUZZING_H

#include "SeriesView.h"
#include "TextReading.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Keeps only what the checks look at.
class CountingView : public zolte::SeriesView {
  public:
    void ShowTheme(const std::string &) override {}
    void ShowPosition(const std::string &) override {}
    void ShowStatement(const std::vector<std::string> &) override { ++exercisesShown; }
    void ShowScore(int16_t) override {}
    void ShowInformation(const std::string &text) override { messages.push_back(text); }
    void Beep() override {}
    void ClearAnswer() override {}
    void FocusCalculationSheet() override {}
    void ClearCalculationSheet() override {}
    void RequestClose() override {}
    void EndProgram() override { ended = true; }

    int exercisesShown = 0;
    std::vector<std::string> messages;
    bool ended = false;
};

// One line of at most 255 bytes, as every text of a loaded or drawn exercise is.
inline bool IsOneLine(const std::string &text) {
    return text.size() <= zolte::kMaxLineLength &&
           text.find_first_of(std::string("\r\n\x1A", 3)) == std::string::npos;
}

} // namespace fuzz

#endif
