// The text that the voice reads for a statement, written the way a child hears it. Every text
// is Windows-1252 bytes, as the series keeps them.
#ifndef ZOLTE_SPOKENSTATEMENT_H
#define ZOLTE_SPOKENSTATEMENT_H

#include <string>
#include <vector>

namespace zolte {

// The statement's lines as one text: each line without its surrounding blanks, blank lines
// left out, the others joined by a space. A number with a decimal comma is read as a decimal
// ("12,5" becomes "12 virgule 5", "0,05" becomes "0 virgule z\xE9ro 5"); the euro sign and the
// units of problem files ("km", "kg", "cm", "m\xB2", "h", "min") standing as words become
// words, singular after an amount below 2 ("1,5 km": "kilom\xE8tre") and plural otherwise. A
// number in thousands groups is one number ("100 000": "100000"); a fraction is read as in
// class ("3/8": "3 huiti\xE8mes", "1/2": "1 demi"), or with "sur" for another denominator than
// 2 to 10, 100 and 1000 ("3/17": "3 sur 17", "1/100 000": "1 sur 100000").
std::string SpokenStatement(const std::vector<std::string> &lines);

} // namespace zolte

#endif
