#include "compiler/CompileError.h"

namespace formix {

CountedString CompileErrorText(uint8_t code) {
    // Windows-1252 texts, indexed by code.
    static const char *const kMessages[] = {
        "",
        "Erreur de syntaxe.",
        "Symbole inconnu.",
        "Identificateur d\xE9j\xE0 utilis\xE9.",
        "Expression attendue.",
        "M\xE9moire insuffisante.",
        "Erreur de parenth\xE8ses.",
        "Mot inconnu.",
        // Two literals, so that the hex escape ends before the "c"; one element of the table.
        ("Nombre mal \xE9"
         "crit."),
        "Pas de calcul \xE0 faire.",
    };
    return FormixString(kMessages[code]);
}

CountedString CompileErrorMessage() {
    const CountedString message = CompileErrorText(Library.compileErrorCode);
    Library.compileErrorCode = kNoCompileError;
    return message;
}

} // namespace formix
