// The program's own fonts: the default font, which every widget without a font of its own takes
// (Qt's boxes and dialogs, context menus, completion lists), and the fonts that the desktop gives
// some kinds of widgets (menus, message boxes, tool tips, item views). The leading window's zoom
// scales them, so that everything that the program shows follows it.
#ifndef ZOLTE_PROGRAMFONTS_H
#define ZOLTE_PROGRAMFONTS_H

#include <QFont>

namespace ProgramFonts {

// The default font at 100 %: the program's default font while no zoom scales it.
QFont BaseFont();
// Scales the fonts to percent; the first call records them at 100 %.
void Scale(int percent);
// Gives the fonts back as they were at 100 %.
void Restore();

} // namespace ProgramFonts

#endif
