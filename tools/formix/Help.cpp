/*
 * Holds the French text that main writes to standard output, unchanged, for --help or -h. It
 * describes behaviour set elsewhere: the 8 decimals by default and the range 0 to 255 are those of
 * Options and ParseDecimals, and the exit states 0, 1 and 2 are those that main returns. A change
 * there has to be made here as well.
 */
#include "Help.h"

// A raw string: the \n of the printf example and the \x1b are written as a backslash and letters,
// and a line break here is one in the output. A closing parenthesis followed at once by a double
// quote would end the text. Help.h has to be included above, since its extern declaration gives
// the constant external linkage; a const at namespace scope is otherwise local to its file.
const char *const kHelpText = R"(Utilisation : formix [OPTIONS] [LIGNE...]

Calcule avec la bibliothèque FORMIX, comme la feuille de calcul de ZOLTE.
Chaque LIGNE donnée est une ligne de calcul ; formix répond à chacune par
une ligne.

  formix "2+3="           écrit 5
  formix "RAC(2)*3"       écrit 4.24264069
  formix "2+2=4"          écrit VRAI (ou FAUX si les deux membres diffèrent)
  formix "2,35+1,40="     écrit 3,75

Sans LIGNE, formix lit les lignes de l'entrée standard et répond à chacune
par une ligne ; REP garde le résultat du dernier calcul d'une ligne à l'autre :

  printf '3+4=\nREP*2=\n' | formix       écrit 7 puis 14

Règles des lignes :
  - une ligne terminée par « = », ou sans « = », est calculée ;
  - une ligne « A = B » est une égalité : VRAI quand A et B diffèrent de moins
    de 0,00000001, FAUX sinon ; REP ne change pas ; une ligne qui a un
    second « = » est recopiée telle quelle, comme dans la feuille de calcul ;
  - les milliers s'écrivent par groupes de trois chiffres (1 000 vaut 1000,
    12 500,5 vaut 12500,5 ; 7 8 reste le produit 56) ;
  - un x entre deux nombres multiplie (3x4, 3 x 4) ; une ligne terminée par
    « = » qui contient un autre x (l'inconnue d'un problème, 2x+1) n'est pas
    calculée : formix la recopie sans son « = » ;
  - la notation de l'école est comprise : la virgule décimale (2,5) quand la
    ligne n'a pas de point, « : » et « ÷ » pour diviser, « × » pour
    multiplier, « – » et « − » pour soustraire ; une ligne écrite ainsi, et
    une ligne qui reprend REP après elle, répondent avec une virgule
    (10:4= écrit 2,5) ;
  - une ligne vide donne une ligne vide ;
  - une ligne de plus de 255 caractères n'est pas calculée.

Une erreur s'écrit à sa place, après le calcul et « !! », par exemple
« 1/0 !! Division par zéro. » ; pour une égalité, le membre qui échoue.
Un caractère de commande de la ligne (tabulation, échappement, saut de ligne
dans un argument) est écrit sous la forme \x suivi de son code en hexadécimal,
par exemple \x1b : la réponse tient toujours sur une ligne.

Options :
  --radians        angles en radians (en degrés sinon, comme dans ZOLTE)
  --decimales N    nombre de décimales des résultats, de 0 à 255 (8 sinon ;
                   au-delà de 11, 11)
  --help, -h       affiche cette aide
  --               la suite est faite de lignes, même si elles commencent
                   par « -- »

État de sortie : 0 si tout a été calculé, 1 si un calcul a échoué,
2 si la ligne de commande est incorrecte.
)";
