// What a series shows, through the main window. Every text is Windows-1252 bytes; the window
// converts them at its edge.
#ifndef ZOLTE_SERIESVIEW_H
#define ZOLTE_SERIESVIEW_H

#include <cstdint>
#include <string>
#include <vector>

namespace zolte {

class SeriesView {
  public:
    virtual ~SeriesView() = default;

    // The theme, whole text, for example "Thème : Partages".
    virtual void ShowTheme(const std::string &text) = 0;
    // The position in the series, whole text, for example "Enoncé : 3 sur 10".
    virtual void ShowPosition(const std::string &text) = 0;
    // The statement: the area emptied, then these lines added in order (none: left empty).
    virtual void ShowStatement(const std::vector<std::string> &lines) = 0;
    // The series score, 0 to 100, drawn as a percentage.
    virtual void ShowScore(int16_t value) = 0;

    // The information message box: title "Information", information icon, one OK button.
    // Modal: returns when the pupil dismisses it. A CR (byte 13) in the text is a line break.
    virtual void ShowInformation(const std::string &text) = 0;
    // The system's default beep.
    virtual void Beep() = 0;

    // Empties the answer box.
    virtual void ClearAnswer() = 0;
    // Gives the focus to the calculation sheet.
    virtual void FocusCalculationSheet() = 0;
    // Clears all the text of the calculation sheet.
    virtual void ClearCalculationSheet() = 0;

    // Asks the main window to close. The window answers at once, before this returns, by
    // running the close query (Series::FinishSeries, which always lets it close) and freeing
    // the set: the series reads nothing of itself after the request.
    virtual void RequestClose() = 0;
    // Ends the program after a bad problem file: the event loop stops and no further input is
    // handled; the end of the series is not run.
    virtual void EndProgram() = 0;
};

} // namespace zolte

#endif
