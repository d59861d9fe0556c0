// The fonts of the player's windows. The faces that the windows were drawn with ("System",
// "Arial", "MS Sans Serif") are not on this desktop: each becomes the nearest sans-serif face
// of the same pixel height.
#ifndef ZOLTE_WINDOWFONTS_H
#define ZOLTE_WINDOWFONTS_H

#include <QFont>

enum class FontWeight { Regular, Bold };

QFont SansSerifFont(int pixelHeight, FontWeight weight = FontWeight::Regular);

#endif
