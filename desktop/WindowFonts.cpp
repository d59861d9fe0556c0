/*
 * Builds a font sized in pixels, with a second family and a style hint as fallbacks.
 */
#include "WindowFonts.h"

#include <QStringList>

QFont SansSerifFont(int pixelHeight, FontWeight weight) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(weight == FontWeight::Bold);
    return font;
}
