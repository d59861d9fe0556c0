/*
 * Holds the help texts as constants that the commands write out when --help is given. Each text is
 * a run of adjacent literals that the compiler joins, so nothing is built at run time and nothing
 * has to be freed. The paragraph about the data folder is shared through a macro by the texts that
 * need it. Including the header matters for linking: a constant at namespace scope is private to
 * its source file unless an extern declaration comes first. Lines are broken by hand with \n.
 */
#include "HelpTexts.h"

// A macro and not a constant, because only literals can be joined to their neighbours by the
// compiler; a pointer in the middle of a text would not compile. It ends with a newline of its
// own, so a text that goes on after it adds one more \n to get a blank line. The search order told
// here has to follow FindDataFolder and the functions it calls.
#define DATA_FOLDER_HELP                                                                           \
    "Le dossier des élèves est celui de ZOLTE : la valeur Dossier de la section\n"               \
    "[Installation] du fichier selmanto.ini, suivie de Exer6 ; selmanto.ini est cherché dans\n"   \
    "$XDG_CONFIG_HOME (par défaut ~/.config), puis dans chaque dossier de $XDG_CONFIG_DIRS\n"     \
    "(par défaut /etc/xdg). Sans cette valeur, c'est le dossier du programme. L'option\n"         \
    "--dossier DOSSIER en donne un autre. La commande dit toujours quel dossier elle a pris,\n"    \
    "et pourquoi.\n"

// Written by RunOutils for --help without a command. The list of commands mirrors the comparisons
// made there, so a new command or action has to be added in both places, and a renamed one changed
// in both. The exit statuses promised at the end are those that scripts rely on: a refused command
// line is told apart from a command that ran and failed, which is why UsageError and Failure are
// separate functions.
const char *const kToolHelp =
    "Utilisation : zolte-outils COMMANDE [ARGUMENTS] [--dossier DOSSIER]\n"
    "\n"
    "Les outils de l'enseignant pour ZOLTE : vérifier les fichiers de problèmes, créer les\n"
    "fichiers des élèves et lire leurs résultats.\n"
    "\n"
    "Commandes :\n"
    "  verifier FICHIER... [--apercu [--tirages N]]\n"
    "                                  vérifie des fichiers de problèmes comme ZOLTE les lit\n"
    "  eleve creer ID NOM1 [NOM2]      crée le fichier d'un élève\n"
    "  eleve importer CLASSE.csv       crée les fichiers des élèves d'une classe\n"
    "  eleve renommer ID NOUVEL_ID [NOM1 [NOM2]]\n"
    "                                  change l'identifiant ou les noms d'un élève\n"
    "  eleve archiver ID...            range des élèves dans le dossier archives\n"
    "  eleve restaurer ID...           ramène des élèves archivés\n"
    "  eleves                          liste les élèves du dossier\n"
    "  resultats [ID...] [--csv]       montre les résultats des élèves\n"
    "  resultats --historique [ID...]  montre le journal des séries des élèves\n"
    "  analyse FICHIER [--csv]         montre, exercice par exercice, ce que la classe a fait\n"
    "\n"
    "Options :\n"
    "  --dossier DOSSIER  le dossier des élèves (voir plus bas)\n"
    "  --help, -h         affiche cette aide ; « zolte-outils COMMANDE --help » aide sur une\n"
    "                     commande\n"
    "  --version          affiche la version\n"
    "  --                 la fin des options (pour un nom de fichier qui commence par -)\n"
    "\n" DATA_FOLDER_HELP "\n"
    "État de sortie : 0 si tout va bien, 1 pour une erreur ou un refus, 2 pour une ligne de\n"
    "commande incorrecte. Les erreurs sont écrites sur la sortie d'erreur.\n";

// Describes the command that reads problem files; it leaves out the data folder paragraph, as its
// usage line has no --dossier. The numbers quoted (20 and 255 characters, 1000 draws, 1 to 100 for
// --tirages) are plain text here and do not follow a change made in the code. An example of the
// warning about points: a pupil who types "a.m." is read as "a,m,", which can no longer equal an
// expected "a.m.". The text holds a percent sign, so it must be written as data and never as a
// printf format.
const char *const kVerifyHelp =
    "Utilisation : zolte-outils verifier FICHIER... [--apercu [--tirages N]]\n"
    "\n"
    "Lit chaque fichier de problèmes exactement comme ZOLTE et dit, avec le numéro de ligne :\n"
    "  - les erreurs, pour lesquelles ZOLTE refuse le fichier (« Fichier de données absent ou\n"
    "    non valide. ») : fichier impossible à ouvrir, ligne de texte avant la première ligne\n"
    "    « # », aucun exercice ;\n"
    "  - les avertissements, pour ce qu'un élève rencontrera : exercice sans réponse attendue\n"
    "    (ZOLTE le laisse de côté), réponse attendue qui semble manquer (une phrase de\n"
    "    l'énoncé juste après la ligne « # »), réponse sans nombre écrite avec un point (ZOLTE\n"
    "    change les points de l'élève en virgules : la réponse entière ne peut plus être\n"
    "    trouvée), réponse qui commence par des blancs ou qui est vide, réponse de plus de 20\n"
    "    caractères (la case de réponse n'en prend pas plus) ou avec un signe qu'un clavier\n"
    "    français n'a pas (‰, ³, ½...), ligne de plus de 255 caractères (coupée), thème vide,\n"
    "    exercice sans énoncé, caractère que Windows-1252 ne peut pas afficher, deux\n"
    "    exercices au même énoncé ;\n"
    "  - pour les exercices aux nombres tirés (lignes « ;= » et « ;? »), tirés 1000 fois\n"
    "    chacun : une formule qui ne se calcule pas (avec le message du calcul), une\n"
    "    condition jamais ou rarement remplie (avec la part des tirages), un champ « {...} »\n"
    "    qui ne se calcule pas ou une accolade qui n'en ouvre aucun, une réponse qui n'est\n"
    "    pas un nombre que l'élève peut écrire exactement, un exercice qu'aucun tirage ne\n"
    "    donne (ZOLTE le laisse de côté), un nom de variable déjà pris (majuscules et\n"
    "    minuscules confondues) ou qui est celui d'une fonction, et en note les valeurs\n"
    "    prises par chaque variable ;\n"
    "  - un résumé : le codage lu (page de code 850, Windows-1252, UTF-8 ou UTF-16), le\n"
    "    nombre d'exercices, combien une série en joue et les points de chaque exercice.\n"
    "\n"
    "Options :\n"
    "  --apercu      montre aussi chaque exercice comme ZOLTE l'affiche, avec sa réponse\n"
    "                attendue, et avertit d'un énoncé à faire défiler ou d'un thème coupé à\n"
    "                100 % ; un exercice aux nombres tirés est montré tiré\n"
    "  --tirages N   avec --apercu, montre N tirages de chaque exercice aux nombres tirés\n"
    "                (de 1 à 100 ; 1 sans cette option)\n"
    "\n"
    "État de sortie : 0 si aucun fichier n'a d'erreur (les avertissements n'en sont pas),\n"
    "1 si un fichier en a une, 2 pour une ligne de commande incorrecte.\n";

// Shown for « eleve --help » without an action. With a known action the command line goes to that
// action's own function, which has a longer text, so this one only lists the usages and points
// there. An unknown action gets a usage error even with --help. The usage lines repeat those of
// the longer texts without their options, and both have to change together.
const char *const kPupilHelp =
    "Utilisation : zolte-outils eleve creer ID NOM1 [NOM2]\n"
    "        zolte-outils eleve importer CLASSE.csv\n"
    "        zolte-outils eleve renommer ID NOUVEL_ID [NOM1 [NOM2]]\n"
    "        zolte-outils eleve archiver ID...\n"
    "        zolte-outils eleve restaurer ID...\n"
    "\n"
    "Crée les fichiers des élèves (ID.sco) dans le dossier des élèves, que ZOLTE ne crée\n"
    "jamais, les renomme, les archive et les restaure. « zolte-outils eleve ACTION --help »\n"
    "en dit plus.\n";

// The length limit counts an accented letter twice: « éléonore » has 8 letters but counts for 10,
// so it is refused, while « leonore » counts for 7. The double backslash in the source prints as a
// single one. The promise that an existing file is never replaced has one exception, told under
// --remplacer: an empty or damaged file without results, the kind that « eleves » points out in
// its remarks.
const char *const kCreatePupilHelp =
    "Utilisation : zolte-outils eleve creer ID NOM1 [NOM2] [--remplacer] [--dossier DOSSIER]\n"
    "\n"
    "Crée ID.sco dans le dossier des élèves, avec les noms de l'élève et aucun résultat.\n"
    "L'élève est ensuite reconnu par « zolte ID ». ZOLTE affiche NOM1, une espace et NOM2.\n"
    "\n"
    "L'identifiant a de 1 à 8 caractères (une lettre accentuée en compte deux), sans espace,\n"
    "sans caractère de contrôle, sans / ni \\, et ne commence pas par un point. Les noms sont\n"
    "gardés en Windows-1252 et coupés à 20 caractères ; un nom qui contient un caractère de\n"
    "contrôle ou un caractère que Windows-1252 n'a pas est refusé. Un fichier qui existe déjà,\n"
    "ou un lien, n'est jamais remplacé.\n"
    "\n"
    "--remplacer  refait l'en-tête d'un ID.sco vide ou abîmé (« eleves » le signale), qu'un\n"
    "             arrêt brutal ou un disque plein a laissé ; un fichier qui contient des\n"
    "             résultats est refusé.\n"
    "\n" DATA_FOLDER_HELP;

// The separators are tried in a fixed order for each line: « a,b;c » is split at the semicolon
// into « a,b » and « c », and the comma counts only when the line has neither semicolon nor
// tabulation. Two kinds of file are described: plain lines in a fixed order, and lists whose title
// line names the columns. The limit of one Mio is written here by hand, while RunImportPupils
// prints kMaxPupilImportSize in its refusal, so the two have to agree. The exit status told here
// comes from the count of refused lines.
const char *const kImportPupilsHelp =
    "Utilisation : zolte-outils eleve importer CLASSE.csv [--dossier DOSSIER]\n"
    "\n"
    "Crée un élève pour chaque ligne « identifiant;nom1;nom2 » du fichier, avec les règles\n"
    "de « eleve creer ». Le fichier est en UTF-8, en Windows-1252 ou en UTF-16 (le « texte\n"
    "Unicode » d'un tableur) ; les champs sont séparés par « ; », par une tabulation sur une\n"
    "ligne sans « ; », ou par « , » sur une ligne sans les deux ; un champ entre guillemets\n"
    "peut contenir le séparateur. Le nom2 peut manquer. Les lignes vides (« ;; » compris) et\n"
    "une première ligne dont le premier champ est « identifiant » sont sautées. Un fichier de\n"
    "plus d'un Mio est refusé.\n"
    "\n"
    "Les listes qu'exportent les logiciels de l'école sont lues aussi : une première ligne de\n"
    "titres « Nom », « Prénom » et, si elle y est, « Identifiant », dans n'importe quel ordre,\n"
    "en majuscules ou non, avec ou sans accents (« Nom;Prénom », « nom,prenom,classe »,\n"
    "« Identifiant;Nom;Prénom »). Les autres colonnes sont ignorées, et nommées. Sans colonne\n"
    "« Identifiant », l'identifiant de chaque élève est fait à partir de ses noms : l'initiale\n"
    "du prénom suivie du nom, en minuscules, sans accents ni blancs, 8 caractères au plus, et\n"
    "un chiffre à la fin quand il est déjà pris (« Léa Martin » donne lmartin, puis lmartin2).\n"
    "ZOLTE affiche le prénom, un blanc et le nom.\n"
    "\n"
    "Chaque ligne refusée est signalée, avec son numéro, sur la sortie d'erreur ; les autres\n"
    "élèves sont créés. L'état de sortie est 1 quand une ligne a été refusée.\n"
    "\n" DATA_FOLDER_HELP;

// The advice to repeat ID in order to change only the names matches RunRenamePupil, which skips
// the move when both identifiers are equal. « eleve renommer lea lea Léa Martin » therefore leaves
// the files where they are and changes the names. When NOM1 comes without NOM2, the second name is
// passed on as an empty text.
const char *const kRenamePupilHelp =
    "Utilisation : zolte-outils eleve renommer ID NOUVEL_ID [NOM1 [NOM2]] [--dossier DOSSIER]\n"
    "\n"
    "Donne à l'élève ID l'identifiant NOUVEL_ID : son fichier de scores ID.sco et ses journaux\n"
    "ID.jnl et ID.exo changent de nom ensemble, chacun verrouillé pendant le déplacement. Le\n"
    "nouvel identifiant suit les règles de « eleve creer » ; il est refusé quand un élève le\n"
    "porte déjà, ou porte un identifiant qui n'en diffère que par les majuscules (lea et LEA\n"
    "sont un seul fichier sur un partage Windows). Avec NOM1 et NOM2, les noms de l'élève\n"
    "changent aussi ; pour ne changer que les noms, NOUVEL_ID est ID.\n"
    "\n" DATA_FOLDER_HELP;

// Chosen by RunArchivePupils, which serves both archiving and restoring, when the action is not «
// restaurer ». Several identifiers may be given, and they are handled one after the other: a
// refusal for one does not keep the next from being moved.
const char *const kArchivePupilsHelp =
    "Utilisation : zolte-outils eleve archiver ID... [--dossier DOSSIER]\n"
    "\n"
    "Range chaque élève nommé dans le dossier « archives » du dossier des élèves (créé s'il\n"
    "manque) : son fichier de scores et ses journaux y sont déplacés, jamais effacés. ZOLTE ne\n"
    "le reconnaît plus et ne le propose plus. « eleve restaurer » le ramène.\n"
    "\n" DATA_FOLDER_HELP;

// The counterpart of the archiving text, picked by the same function from the second word of the
// command line. The rule on capitals is the one told for renaming: with « lea » in the folder, an
// archived « LEA » is not brought back, as both would be a single file on a Windows share.
const char *const kRestorePupilsHelp =
    "Utilisation : zolte-outils eleve restaurer ID... [--dossier DOSSIER]\n"
    "\n"
    "Ramène chaque élève nommé du dossier « archives » dans le dossier des élèves, avec ses\n"
    "journaux. Refusé quand le dossier des élèves a déjà un élève de cet identifiant, ou d'un\n"
    "identifiant qui n'en diffère que par les majuscules.\n"
    "\n" DATA_FOLDER_HELP;

// A remark and a failing status are different things. A file that was read but is damaged gets a
// remark and leaves the status at success; the status is 1 only when a file could not be read, as
// IsUnreadable decides. A script that looks for damaged files therefore has to read the remarks
// and not just the status.
const char *const kListPupilsHelp =
    "Utilisation : zolte-outils eleves [--dossier DOSSIER]\n"
    "\n"
    "Liste les élèves du dossier (les fichiers ID.sco) : identifiant, noms et nombre de\n"
    "séries jouées. La remarque signale un fichier abîmé et un élève que ZOLTE ne\n"
    "pourra pas reconnaître. L'état de sortie est 1 quand un fichier n'a pas pu être lu.\n"
    "\n" DATA_FOLDER_HELP;

// The two options can be combined: --csv with --historique writes the journal as CSV, under the
// titles of kHistoryCsvTitles and not under those of the results export. The folder line moves to
// the error stream with --csv so that the standard output can be saved as a file and opened by a
// spreadsheet. Damaged input still gives what could be read, so a status of 1 does not mean that
// the output is empty.
const char *const kResultsHelp =
    "Utilisation : zolte-outils resultats [ID...] [--csv] [--historique] [--dossier DOSSIER]\n"
    "\n"
    "Montre les résultats des élèves nommés, ou de tous les élèves du dossier : pour chaque\n"
    "fichier de problèmes joué (son nom entier quand le journal des séries le connaît, ses 8\n"
    "premiers caractères sinon) et chaque programme, le nombre de séries et le meilleur\n"
    "score. Un fichier abîmé est signalé sur la sortie d'erreur, et ce qui peut en être lu\n"
    "est montré ; l'état de sortie est alors 1.\n"
    "\n"
    "Options :\n"
    "  --csv  écrit un texte CSV (UTF-8, séparé par « ; », avec une ligne de titres) pour un\n"
    "         tableur, aux colonnes de l'export de l'espace enseignant : avec aussi le score\n"
    "         et la date de la dernière série de chaque fichier, tirés du journal (la date\n"
    "         écrite 2026-12-10 11:00, qu'un tableur lit comme une date) ; un élève\n"
    "         sans résultat y a une ligne aux champs de résultat vides.\n"
    "         La ligne du dossier va alors sur la sortie d'erreur.\n"
    "  --historique  montre le journal des séries (ID.jnl, que ZOLTE complète à la fin de\n"
    "         chaque série enregistrée) : date, fichier de problèmes, programme, score,\n"
    "         nombre d'exercices, réussis du premier coup, réussis après des erreurs,\n"
    "         réponses montrées, durée en secondes. Une ligne abîmée est ignorée et comptée\n"
    "         sur la sortie d'erreur ; l'état de sortie est alors 1.\n"
    "\n" DATA_FOLDER_HELP;

// FICHIER is a name to look up in the pupils' exercise journals, not a path to open, hence « sans
// dossier ». The list of missed exercises depends on the last meeting alone: a pupil who first
// failed an exercise and later solved it at the first try is not listed for it, while the reverse
// order lists him. Series that were not recorded for a known pupil, or that scored 0, do not
// count.
const char *const kAnalyseHelp =
    "Utilisation : zolte-outils analyse FICHIER [--csv] [--detail] [--dossier DOSSIER]\n"
    "\n"
    "Montre ce que les élèves ont fait des exercices du fichier de problèmes FICHIER (son nom,\n"
    "sans dossier, tel que ZOLTE l'a noté), d'après leurs journaux d'exercices ID.exo : pour\n"
    "chaque exercice, son numéro dans le fichier, son thème, la réponse attendue, le nombre\n"
    "d'élèves qui l'ont rencontré et de fois où il a été montré, la part des fois où il a été\n"
    "réussi au premier essai et où la réponse a été révélée, le temps médian passé dessus et\n"
    "les réponses fausses les plus fréquentes, avec leur nombre. Suivent, pour chaque élève,\n"
    "les exercices qu'il a manqués : ceux que la dernière fois il n'a pas réussis au premier\n"
    "essai. Seules les séries notées (un élève reconnu, un score d'au moins 1) y figurent.\n"
    "\n"
    "Options :\n"
    "  --csv     le tableau des exercices pour un tableur (séparateur « ; »)\n"
    "  --detail  aussi, pour chaque exercice, chaque fois qu'un élève l'a rencontré : comment\n"
    "            il s'est terminé, le temps, les réponses fausses et les calculs de la feuille\n"
    "\n" DATA_FOLDER_HELP;
