/*
 * Holds the fixed French text that a new problem file opens with.
 */
#include "ProblemFileTemplate.h"

namespace zolte::teaching {

std::string ProblemFileTemplate() {
    // The sample follows the order that its comment lines describe: theme, answer, statement. Its
    // answer, 12, is 36 divided by 3.
    return "; Fichier de problèmes pour ZOLTE. Les lignes qui commencent par ; sont des\n"
           "; commentaires, que ZOLTE ne montre pas.\n"
           "; Chaque exercice commence par une ligne # suivie de son thème ; la ligne d'après\n"
           "; donne la réponse attendue (une virgule pour les décimales), les suivantes\n"
           "; l'énoncé. ZOLTE tire au plus 10 exercices du fichier.\n"
           "#Partages\n"
           "12\n"
           "Trois amis se partagent 36 billes.\n"
           "Combien de billes chaque ami reçoit-il ?\n";
}

} // namespace zolte::teaching
