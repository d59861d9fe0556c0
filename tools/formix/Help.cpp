#include "Help.h"

const char *const kHelpText = R"(Utilisation : formix [OPTIONS] [CALCUL]

Calcule avec la bibliothèque FORMIX, comme la feuille de calcul de ZOLTE.

  formix "2+3="           écrit 5
  formix "RAC(2)*3"       écrit 4.24264069
  formix "2+2=4"          écrit VRAI (ou FAUX si les deux membres diffèrent)

Sans CALCUL, formix lit les lignes de l'entrée standard et répond à chacune ;
REP garde le résultat du dernier calcul d'une ligne à l'autre :

  printf '3+4=\nREP*2=\n' | formix       écrit 7 puis 14

Règles des lignes :
  - une ligne terminée par « = », ou sans « = », est calculée ;
  - une ligne « A = B » est une égalité : VRAI quand A et B diffèrent de moins
    de 0.00000001, FAUX sinon ; REP ne change pas ;
  - une ligne terminée par « = » qui contient la lettre x (l'inconnue d'un
    problème) n'est pas calculée : formix la recopie sans son « = » ;
  - une ligne vide est ignorée.

Une erreur s'écrit sur la sortie d'erreur, après le calcul et « !! », par
exemple « 1/0 !! Division par zéro. ».

Options :
  --radians        angles en radians (en degrés sinon, comme dans ZOLTE)
  --decimales N    nombre de décimales des résultats, de 0 à 255 (8 sinon ;
                   au-delà de 11, 11)
  --help, -h       affiche cette aide
  --               la suite est le calcul, même s'il commence par « -- »

Code de sortie : 0 si tout a été calculé, 1 si un calcul a échoué,
2 si la ligne de commande est incorrecte.
)";
