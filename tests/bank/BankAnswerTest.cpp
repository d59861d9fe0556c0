// The answers of the bank's files on money, durations, measures and areas, computed again from
// the numbers that the statement shows, with a formula of this test written apart from the
// file's own: what a pupil reads must lead to what the player expects, for every fixed answer
// and for a sample of draws of each exercise that draws its numbers.
#include "BankFiles.h"
#include "Exercise.h"
#include "ExerciseDraw.h"
#include "ProblemFileReport.h"
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Numbers = std::vector<double>;
using Recompute = Numbers (*)(const Numbers &);

// The formula of one exercise, found by its file and its theme.
struct AnswerFormula {
    // Compared as a whole with the name of a bank file in RecomputedFiles. The rows of one file
    // need not stand together in the table, since that search runs over the whole table for each
    // file.
    const char *file;
    // The exercises hold their theme in Windows-1252, so the tests convert this one before they
    // compare. It needs to be unique only within its file: "Le film" stands in ce1-durees.dat,
    // ce2-durees.dat and cm1-durees.dat, each time with another formula.
    const char *theme; // UTF-8, as in the file
    // Takes the numbers of the statement in the order in which NumbersOf reads them, and returns
    // those of the answer in the order in which it is written. A number that plays no part still
    // takes an index: "La farine" uses n[0] and n[2]. Amounts written out in words are not read,
    // so a formula that needs one carries it as a constant. The vector must reach the highest
    // index used, as operator[] checks nothing; when a statement gains or loses a number, the
    // indexes have to be counted again.
    Recompute answer;
};

// The draws of an exercise that draws its numbers whose answers are computed again.
constexpr int kSampledDraws = 30;

// A time of day or a duration given in minutes, as hours and minutes.
Numbers Clock(double minutes) {
    // Whole hours, rounded down: 8 h 47 plus 25 minutes is 552 minutes, and 552 / 60 = 9.2 gives
    // 9. The hours do not wrap at 24, so 1500 minutes give 25 hours. Formulas for a night
    // therefore count up to midnight and then on: from 21 h 30 to 7 h 00 is 1440 - 1290 + 420 =
    // 570 minutes, or 9 h 30.
    const double hours = std::floor(minutes / 60);
    // The minutes are what the hours leave: 552 - 540 = 12. Two numbers come back even when the
    // minutes are 0, so an answer checked against Clock has to show both, "10 h 00" and not "10
    // h".
    return {hours, minutes - 60 * hours};
}

// clang-format off
const std::vector<AnswerFormula> kFormulas = {
    {"ce1-monnaie.dat", "La boulangerie", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"ce1-monnaie.dat", "Le rendu", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"ce1-monnaie.dat", "Les cahiers", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-monnaie.dat", "Les pièces", [](const Numbers &n) { return Numbers{n[0] * n[1] + n[2] * n[3]}; }},
    {"ce1-monnaie.dat", "Les économies", [](const Numbers &n) { return Numbers{n[0] - n[1]}; }},
    {"ce1-monnaie.dat", "Les billets", [](const Numbers &n) { return Numbers{n[0] * n[1] + n[2] * n[3] + n[4]}; }},
    {"ce1-monnaie.dat", "La brocante", [](const Numbers &n) { return Numbers{n[0] + n[1] + n[2]}; }},
    {"ce1-monnaie.dat", "Les centimes", [](const Numbers &n) { return Numbers{n[2] - n[0]}; }},
    {"ce1-monnaie.dat", "Le marché", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"ce1-monnaie.dat", "Le cinéma", [](const Numbers &n) { return Numbers{3 * n[0]}; }},
    {"ce1-monnaie.dat", "La monnaie rendue", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"ce1-monnaie.dat", "La tirelire", [](const Numbers &n) { return Numbers{n[0] + n[1] * n[2] + n[3] * n[4]}; }},
    {"ce1-monnaie.dat", "Le goûter partagé", [](const Numbers &n) { return Numbers{n[0] / 2}; }},

    {"ce1-durees.dat", "Le film", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"ce1-durees.dat", "La piscine", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"ce1-durees.dat", "Les vacances", [](const Numbers &n) { return Numbers{7 * n[0] + n[1]}; }},
    {"ce1-durees.dat", "Le gâteau au four", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"ce1-durees.dat", "Le réveil", [](const Numbers &n) { return Clock(60 * n[0] + 90); }},
    {"ce1-durees.dat", "L'entraînement", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-durees.dat", "Le marché du matin", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"ce1-durees.dat", "La récréation", [](const Numbers &n) { return Clock(60 * n[0] + n[1]); }},
    {"ce1-durees.dat", "Le train", [](const Numbers &n) { return Numbers{60 * n[0]}; }},
    {"ce1-durees.dat", "Avant les vacances", [](const Numbers &n) { return Numbers{7 * n[0]}; }},
    {"ce1-durees.dat", "Le dessin animé", [](const Numbers &n) { return Numbers{60 * n[1] + n[2] - 60 * n[0]}; }},
    {"ce1-durees.dat", "Les jours de classe", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-durees.dat", "La sieste", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},

    {"ce1-longueurs.dat", "La ficelle", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"ce1-longueurs.dat", "Le ruban", [](const Numbers &n) { return Numbers{n[0] - n[1]}; }},
    {"ce1-longueurs.dat", "La corde", [](const Numbers &n) { return Numbers{100 * n[0]}; }},
    {"ce1-longueurs.dat", "La piste", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-longueurs.dat", "La taille", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"ce1-longueurs.dat", "Le tapis", [](const Numbers &n) { return Numbers{100 * n[0] + n[1]}; }},
    {"ce1-longueurs.dat", "Le crayon", [](const Numbers &n) { return Numbers{n[0] - n[1]}; }},
    {"ce1-longueurs.dat", "La clôture", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-longueurs.dat", "Le saut", [](const Numbers &n) { return Numbers{100 * n[0] + n[1] - n[3]}; }},
    {"ce1-longueurs.dat", "La règle", [](const Numbers &n) { return Numbers{n[1] / n[0]}; }},
    {"ce1-longueurs.dat", "Le couloir", [](const Numbers &n) { return Numbers{100 * n[0]}; }},
    {"ce1-longueurs.dat", "Les escaliers", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-longueurs.dat", "Le chemin", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},

    {"ce1-masses.dat", "Le panier", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"ce1-masses.dat", "Le cartable", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"ce1-masses.dat", "Le chat et le chien", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"ce1-masses.dat", "La farine", [](const Numbers &n) { return Numbers{1000 * n[0] - n[2]}; }},
    {"ce1-masses.dat", "Les sacs de sable", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-masses.dat", "Les bouteilles", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-masses.dat", "L'arrosoir", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-masses.dat", "Le seau", [](const Numbers &n) { return Numbers{n[0] - n[1]}; }},
    {"ce1-masses.dat", "Le bébé", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"ce1-masses.dat", "Les grammes", [](const Numbers &n) { return Numbers{1000 * n[0]}; }},
    {"ce1-masses.dat", "Les paquets de riz", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-masses.dat", "Les douches", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce1-masses.dat", "Le lait", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},

    {"ce2-monnaie.dat", "Le rendu au marché", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"ce2-monnaie.dat", "Les centimes", [](const Numbers &n) { return Numbers{100 * n[0] + n[1]}; }},
    {"ce2-monnaie.dat", "Les baguettes", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce2-monnaie.dat", "La tirelire", [](const Numbers &n) { return Numbers{n[0] * n[1] + n[2] * n[3] + n[4] * n[5]}; }},
    {"ce2-monnaie.dat", "Le vélo", [](const Numbers &n) { return Numbers{n[0] - n[1]}; }},
    {"ce2-monnaie.dat", "La sortie au cinéma", [](const Numbers &n) { return Numbers{2 * n[0] + 3 * n[1]}; }},
    {"ce2-monnaie.dat", "Le bonbon", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"ce2-monnaie.dat", "Le prix du lot", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce2-monnaie.dat", "Le ticket", [](const Numbers &n) { return Numbers{100 * n[0] + n[1]}; }},
    {"ce2-monnaie.dat", "Le porte-monnaie", [](const Numbers &n) { return Numbers{n[0] * n[1] + n[2] * n[3] + n[4] * n[5] / 100}; }},
    {"ce2-monnaie.dat", "Le goûter", [](const Numbers &n) { return Numbers{100 * n[0] + n[1] + 100 * n[2]}; }},
    {"ce2-monnaie.dat", "Le supermarché", [](const Numbers &n) { return Numbers{n[0] + n[1] + n[2]}; }},
    {"ce2-monnaie.dat", "Le billet de 100 €", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},

    {"ce2-durees.dat", "Le trajet en bus", [](const Numbers &n) { return Clock(60 * n[0] + n[1] + n[2]); }},
    {"ce2-durees.dat", "Le film", [](const Numbers &n) { return Clock(60 * (n[0] + n[2]) + n[1] + n[3]); }},
    {"ce2-durees.dat", "Le train", [](const Numbers &n) { return Numbers{60 * n[0] + n[1]}; }},
    {"ce2-durees.dat", "L'heure de départ", [](const Numbers &n) { return Clock(60 * n[0] + n[1] - n[2]); }},
    {"ce2-durees.dat", "La durée de l'atelier", [](const Numbers &n) { return Numbers{60 * (n[2] - n[0]) + n[3] - n[1]}; }},
    {"ce2-durees.dat", "Le handball", [](const Numbers &n) { return Clock(60 * n[0] + n[1] + n[2]); }},
    {"ce2-durees.dat", "La plage", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"ce2-durees.dat", "Le spectacle", [](const Numbers &n) { return Numbers{n[0] / 60}; }},
    {"ce2-durees.dat", "La cuisson", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"ce2-durees.dat", "Le sommeil", [](const Numbers &n) { return Numbers{(24 * 60 - 60 * n[0] - n[1] + 60 * n[2] + n[3]) / 60}; }},
    {"ce2-durees.dat", "La journée d'école", [](const Numbers &n) { return Numbers{(60 * (n[2] - n[0]) + n[3] - n[1]) / 60 - n[4]}; }},
    {"ce2-durees.dat", "Le quart d'heure", [](const Numbers &n) { return Numbers{15 * n[0]}; }},
    {"ce2-durees.dat", "La demi-heure", [](const Numbers &n) { return Clock(60 * n[0] + n[1] + 30); }},

    {"ce2-longueurs.dat", "Le cross", [](const Numbers &n) { return Numbers{1000 * n[0]}; }},
    {"ce2-longueurs.dat", "La balade", [](const Numbers &n) { return Numbers{1000 * n[0] + n[1]}; }},
    {"ce2-longueurs.dat", "La chenille", [](const Numbers &n) { return Numbers{10 * n[0]}; }},
    {"ce2-longueurs.dat", "La couturière", [](const Numbers &n) { return Numbers{100 * n[0] - n[1]}; }},
    {"ce2-longueurs.dat", "Les étapes du vélo", [](const Numbers &n) { return Numbers{n[0] + n[1] + n[2]}; }},
    {"ce2-longueurs.dat", "Le trajet de l'école", [](const Numbers &n) { return Numbers{4 * n[0]}; }},
    {"ce2-longueurs.dat", "Le tissu", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce2-longueurs.dat", "Le plus long", [](const Numbers &n) { return Numbers{100 * n[1] - n[0]}; }},
    {"ce2-longueurs.dat", "La distance restante", [](const Numbers &n) { return Numbers{1000 * n[0] - n[1]}; }},
    {"ce2-longueurs.dat", "Le timbre", [](const Numbers &n) { return Numbers{10 * n[0] + n[1]}; }},
    {"ce2-longueurs.dat", "La hauteur", [](const Numbers &n) { return Numbers{100 * n[0] + n[1]}; }},
    {"ce2-longueurs.dat", "La guirlande", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce2-longueurs.dat", "Les plinthes", [](const Numbers &n) { return Numbers{n[1] / n[0]}; }},

    {"ce2-masses.dat", "Le sac", [](const Numbers &n) { return Numbers{1000 * n[0]}; }},
    {"ce2-masses.dat", "Le colis", [](const Numbers &n) { return Numbers{n[0] + n[1] + n[2]}; }},
    {"ce2-masses.dat", "La valise", [](const Numbers &n) { return Numbers{n[0] - n[1]}; }},
    {"ce2-masses.dat", "Le sac de farine", [](const Numbers &n) { return Numbers{1000 * n[0] - n[1]}; }},
    {"ce2-masses.dat", "La confiture", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce2-masses.dat", "La carafe", [](const Numbers &n) { return Numbers{100 * n[0]}; }},
    {"ce2-masses.dat", "Les verres", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce2-masses.dat", "L'aquarium", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce2-masses.dat", "Les cartables", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"ce2-masses.dat", "La bouteille d'eau", [](const Numbers &n) { return Numbers{std::floor(n[0] / n[1])}; }},
    {"ce2-masses.dat", "Les oranges", [](const Numbers &n) { return Numbers{n[0] / 1000}; }},
    {"ce2-masses.dat", "Le camion", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce2-masses.dat", "Le sirop", [](const Numbers &n) { return Numbers{100 * n[0] - n[1]}; }},

    {"ce2-perimetres.dat", "Le carré", [](const Numbers &n) { return Numbers{4 * n[0]}; }},
    {"ce2-perimetres.dat", "Le rectangle", [](const Numbers &n) { return Numbers{2 * (n[0] + n[1])}; }},
    {"ce2-perimetres.dat", "Le triangle", [](const Numbers &n) { return Numbers{n[0] + n[1] + n[2]}; }},
    {"ce2-perimetres.dat", "Le jardin", [](const Numbers &n) { return Numbers{2 * (n[0] + n[1])}; }},
    {"ce2-perimetres.dat", "La cour", [](const Numbers &n) { return Numbers{4 * n[0]}; }},
    {"ce2-perimetres.dat", "Le cadre", [](const Numbers &n) { return Numbers{2 * (n[0] + n[1])}; }},
    {"ce2-perimetres.dat", "Les tours de stade", [](const Numbers &n) { return Numbers{2 * 2 * (n[0] + n[1])}; }},
    {"ce2-perimetres.dat", "Le côté du carré", [](const Numbers &n) { return Numbers{n[0] / 4}; }},
    {"ce2-perimetres.dat", "Le pentagone", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce2-perimetres.dat", "La nappe", [](const Numbers &n) { return Numbers{2 * (n[0] + n[1])}; }},
    {"ce2-perimetres.dat", "La largeur", [](const Numbers &n) { return Numbers{n[0] / 2 - n[1]}; }},
    {"ce2-perimetres.dat", "L'hexagone", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"ce2-perimetres.dat", "L'étang", [](const Numbers &n) { return Numbers{2 * (n[0] + n[1])}; }},

    {"cm1-monnaie.dat", "Le rendu", [](const Numbers &n) { return Numbers{n[2] - n[0] - n[1]}; }},
    {"cm1-monnaie.dat", "Les courses", [](const Numbers &n) { return Numbers{n[0] + n[1] + n[2]}; }},
    {"cm1-monnaie.dat", "Les classeurs", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-monnaie.dat", "Le billet de 20 €", [](const Numbers &n) { return Numbers{n[2] - n[0] * n[1]}; }},
    {"cm1-monnaie.dat", "L'addition", [](const Numbers &n) { return Numbers{n[1] / n[0]}; }},
    {"cm1-monnaie.dat", "Les économies", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-monnaie.dat", "Ce qui manque", [](const Numbers &n) { return Numbers{n[0] - n[1]}; }},
    {"cm1-monnaie.dat", "Les tomates", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-monnaie.dat", "La cantine", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-monnaie.dat", "La papeterie", [](const Numbers &n) { return Numbers{n[0] + n[1] + n[2]}; }},
    {"cm1-monnaie.dat", "Les tickets de bus", [](const Numbers &n) { return Numbers{n[1] * n[0] - n[2]}; }},
    {"cm1-monnaie.dat", "Le cadeau commun", [](const Numbers &n) { return Numbers{n[0] / 4}; }},
    {"cm1-monnaie.dat", "Le meilleur prix", [](const Numbers &n) { return Numbers{n[2] - n[1] / n[0]}; }},

    {"cm1-durees.dat", "Le trajet en train", [](const Numbers &n) { return Clock(60 * n[0] + n[1] + n[2]); }},
    {"cm1-durees.dat", "La durée du voyage", [](const Numbers &n) { return Clock(60 * (n[2] - n[0]) + n[3] - n[1]); }},
    {"cm1-durees.dat", "La randonnée", [](const Numbers &n) { return Clock(n[0]); }},
    {"cm1-durees.dat", "Les secondes", [](const Numbers &n) { return Numbers{60 * n[0] + n[1]}; }},
    {"cm1-durees.dat", "L'horaire de départ", [](const Numbers &n) { return Clock(60 * n[0] + n[1] - n[2]); }},
    {"cm1-durees.dat", "Le temps de lecture", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-durees.dat", "La semaine de sport", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-durees.dat", "La course de relais", [](const Numbers &n) { return Numbers{n[0] + n[1] + n[2]}; }},
    {"cm1-durees.dat", "Trois jours", [](const Numbers &n) { return Numbers{24 * n[0]}; }},
    {"cm1-durees.dat", "Le film", [](const Numbers &n) { return Clock(60 * (n[2] - n[0]) - n[1]); }},
    {"cm1-durees.dat", "La marche", [](const Numbers &n) { return Clock(60 * (n[0] + n[2]) + n[1] + n[3]); }},
    {"cm1-durees.dat", "Le match", [](const Numbers &n) { return Numbers{n[0] * n[1] + n[2]}; }},
    {"cm1-durees.dat", "La cuisson du pain", [](const Numbers &n) { return Clock(60 * (n[2] - n[0]) + n[3] - n[1]); }},

    {"cm1-mesures.dat", "Les kilomètres", [](const Numbers &n) { return Numbers{1000 * n[0] + n[1]}; }},
    {"cm1-mesures.dat", "Le circuit", [](const Numbers &n) { return Numbers{n[0] / 1000}; }},
    {"cm1-mesures.dat", "La planche", [](const Numbers &n) { return Numbers{100 * n[0] - n[1] * n[2]}; }},
    {"cm1-mesures.dat", "Le pot de confiture", [](const Numbers &n) { return Numbers{1000 * n[0] + n[1]}; }},
    {"cm1-mesures.dat", "La valise", [](const Numbers &n) { return Numbers{1000 * (n[0] + n[1]) + n[2]}; }},
    {"cm1-mesures.dat", "Les bouteilles", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-mesures.dat", "Les verres d'eau", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-mesures.dat", "Le sirop", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-mesures.dat", "Le jus", [](const Numbers &n) { return Numbers{100 * n[0]}; }},
    {"cm1-mesures.dat", "Le ruban de la fête", [](const Numbers &n) { return Numbers{100 * n[0] / n[1]}; }},
    {"cm1-mesures.dat", "Les sacs de farine", [](const Numbers &n) { return Numbers{n[0] * n[1] / 1000}; }},
    {"cm1-mesures.dat", "La pile", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-mesures.dat", "Le réservoir", [](const Numbers &n) { return Numbers{n[0] - n[1]}; }},

    {"cm1-perimetres-aires.dat", "Le terrain", [](const Numbers &n) { return Numbers{2 * (n[0] + n[1])}; }},
    {"cm1-perimetres-aires.dat", "L'aire du rectangle", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-perimetres-aires.dat", "L'aire du carré", [](const Numbers &n) { return Numbers{n[0] * n[0]}; }},
    {"cm1-perimetres-aires.dat", "La clôture", [](const Numbers &n) { return Numbers{4 * n[0]}; }},
    {"cm1-perimetres-aires.dat", "Le carrelage", [](const Numbers &n) { return Numbers{n[0] * n[1] * n[2]}; }},
    {"cm1-perimetres-aires.dat", "La largeur", [](const Numbers &n) { return Numbers{n[0] / 2 - n[1]}; }},
    {"cm1-perimetres-aires.dat", "La plinthe", [](const Numbers &n) { return Numbers{2 * (n[0] + n[1]) - n[2]}; }},
    {"cm1-perimetres-aires.dat", "La surface à peindre", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-perimetres-aires.dat", "Le terrain de basket", [](const Numbers &n) { return Numbers{2 * (n[0] + n[1])}; }},
    {"cm1-perimetres-aires.dat", "La pelouse", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm1-perimetres-aires.dat", "Le côté du carré", [](const Numbers &n) { return Numbers{std::sqrt(n[0])}; }},
    {"cm1-perimetres-aires.dat", "Les dalles", [](const Numbers &n) { return Numbers{n[0] * n[1] / (n[2] * n[2])}; }},
    {"cm1-perimetres-aires.dat", "Le cadre", [](const Numbers &n) { return Numbers{4 * n[1]}; }},

    {"cm1-decimaux.dat", "Le saut en longueur", [](const Numbers &n) { return Numbers{n[0] + n[1] / 100}; }},
    {"cm1-decimaux.dat", "La course", [](const Numbers &n) { return Numbers{n[1] - n[2]}; }},
    {"cm1-decimaux.dat", "La taille", [](const Numbers &n) { return Numbers{n[0] + n[1] / 100}; }},
    {"cm1-decimaux.dat", "Le tissu", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"cm1-decimaux.dat", "Le lait", [](const Numbers &n) { return Numbers{n[0] - n[1]}; }},
    {"cm1-decimaux.dat", "La masse des fruits", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"cm1-decimaux.dat", "Le thermomètre", [](const Numbers &n) { return Numbers{n[0] + n[1]}; }},
    {"cm1-decimaux.dat", "Les dixièmes", [](const Numbers &n) { return Numbers{n[0] + n[1] / 10}; }},
    {"cm1-decimaux.dat", "Le plus grand", [](const Numbers &n) { return Numbers{std::max(n[0], n[1])}; }},
    {"cm1-decimaux.dat", "Les centièmes", [](const Numbers &n) { return Numbers{n[0] / n[1]}; }},
    {"cm1-decimaux.dat", "Le ruban partagé", [](const Numbers &n) { return Numbers{n[0] / 2}; }},
    {"cm1-decimaux.dat", "Le relais", [](const Numbers &n) { return Numbers{n[0] + n[1] + n[2] + n[3]}; }},
    {"cm1-decimaux.dat", "Père et fils", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},

    {"cm2-monnaie.dat", "Monnaie rendue", [](const Numbers &n) { return Numbers{n[2] - n[0] - n[1]}; }},
    {"cm2-monnaie.dat", "Cahiers", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm2-monnaie.dat", "Cadeau commun", [](const Numbers &n) { return Numbers{n[1] / n[0]}; }},
    {"cm2-monnaie.dat", "Argent de poche", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"cm2-monnaie.dat", "Au marché", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm2-monnaie.dat", "Économies", [](const Numbers &n) { return Numbers{n[1] / n[0]}; }},
    {"cm2-monnaie.dat", "Tomates", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm2-monnaie.dat", "Pièces de monnaie", [](const Numbers &n) { return Numbers{100 * n[1] / n[0]}; }},
    {"cm2-monnaie.dat", "Au cinéma", [](const Numbers &n) { return Numbers{n[0] * n[2] + n[1] * n[3]}; }},
    {"cm2-monnaie.dat", "Trois articles", [](const Numbers &n) { return Numbers{n[3] - n[0] - n[1] - n[2]}; }},
    {"cm2-monnaie.dat", "Boulangerie", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm2-monnaie.dat", "Tirelire", [](const Numbers &n) { return Numbers{n[0] * n[1] + n[2] * n[3] + n[4] * n[5] / 100}; }},
    {"cm2-monnaie.dat", "Prix d'un stylo", [](const Numbers &n) { return Numbers{n[1] / n[0]}; }},
    {"cm2-monnaie.dat", "Sortie au zoo", [](const Numbers &n) { return Numbers{n[1] + n[0] * n[2]}; }},

    {"cm2-durees.dat", "Heure d'arrivée", [](const Numbers &n) { return Clock(60 * n[0] + n[1] + n[2]); }},
    {"cm2-durees.dat", "Séance de cinéma", [](const Numbers &n) { return Numbers{60 * (n[2] - n[0]) + n[3] - n[1]}; }},
    {"cm2-durees.dat", "En minutes", [](const Numbers &n) { return Numbers{60 * n[0] + n[1]}; }},
    {"cm2-durees.dat", "Cross de l'école", [](const Numbers &n) { return Clock(n[0]); }},
    {"cm2-durees.dat", "Chez grand-mère", [](const Numbers &n) { return Clock(60 * (n[2] - n[0]) + n[3] - n[1]); }},
    {"cm2-durees.dat", "Heure de départ", [](const Numbers &n) { return Clock(60 * n[0] + n[1] - n[2]); }},
    {"cm2-durees.dat", "Gâteaux au four", [](const Numbers &n) { return Clock(60 * n[2] + n[3] + n[0] * n[1]); }},
    {"cm2-durees.dat", "Vieux château", [](const Numbers &n) { return Numbers{n[1] - n[0]}; }},
    {"cm2-durees.dat", "Colonie de vacances", [](const Numbers &n) { return Numbers{7 * n[0] + n[1]}; }},
    {"cm2-durees.dat", "Piano", [](const Numbers &n) { return Clock(n[0] + n[1] + n[2]); }},
    {"cm2-durees.dat", "Match de basket", [](const Numbers &n) { return Clock(60 * n[4] + n[5] + n[0] * n[1] + 2 * n[2] + n[3]); }},
    {"cm2-durees.dat", "Natation", [](const Numbers &n) { return Clock(n[1] * n[2] / n[0]); }},
    {"cm2-durees.dat", "La nuit", [](const Numbers &n) { return Clock(24 * 60 - 60 * n[0] - n[1] + 60 * n[2] + n[3]); }},
    {"cm2-durees.dat", "Lecture du soir", [](const Numbers &n) { return Clock(7 * n[0]); }},

    {"cm2-mesures.dat", "Corde à sauter", [](const Numbers &n) { return Numbers{100 * n[0]}; }},
    {"cm2-mesures.dat", "Parcours du cross", [](const Numbers &n) { return Numbers{1000 * n[0]}; }},
    {"cm2-mesures.dat", "Colis", [](const Numbers &n) { return Numbers{n[0] / 1000}; }},
    {"cm2-mesures.dat", "Verres d'eau", [](const Numbers &n) { return Numbers{100 * n[0] / n[1]}; }},
    {"cm2-mesures.dat", "Rubans", [](const Numbers &n) { return Numbers{100 * n[0] + n[1]}; }},
    {"cm2-mesures.dat", "Paquets de farine", [](const Numbers &n) { return Numbers{n[0] * n[1] / 1000}; }},
    {"cm2-mesures.dat", "Tour du lac", [](const Numbers &n) { return Numbers{n[0] * n[1] / 1000}; }},
    {"cm2-mesures.dat", "Sirop", [](const Numbers &n) { return Numbers{n[0] / n[1]}; }},
    {"cm2-mesures.dat", "Aquarium", [](const Numbers &n) { return Numbers{n[0] / n[1]}; }},
    {"cm2-mesures.dat", "Camion de sable", [](const Numbers &n) { return Numbers{1000 * n[0] - n[1]}; }},
    {"cm2-mesures.dat", "Ramette de papier", [](const Numbers &n) { return Numbers{10 * n[1] / n[0]}; }},
    {"cm2-mesures.dat", "Frère et sœur", [](const Numbers &n) { return Numbers{100 * n[0] - n[1]}; }},
    {"cm2-mesures.dat", "Jus de fruits", [](const Numbers &n) { return Numbers{n[0] * n[1] + n[2] * n[3] / 100}; }},
    {"cm2-mesures.dat", "Yaourts", [](const Numbers &n) { return Numbers{1000 * n[1] / n[0]}; }},

    {"cm2-perimetres-aires.dat", "Tour du potager", [](const Numbers &n) { return Numbers{2 * (n[0] + n[1])}; }},
    {"cm2-perimetres-aires.dat", "Moquette", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"cm2-perimetres-aires.dat", "Nappe carrée", [](const Numbers &n) { return Numbers{4 * n[0]}; }},
    {"cm2-perimetres-aires.dat", "Côté d'un carré", [](const Numbers &n) { return Numbers{n[0] / 4}; }},
    {"cm2-perimetres-aires.dat", "Enclos des chèvres", [](const Numbers &n) { return Numbers{2 * (n[0] + n[1]) - n[2]}; }},
    {"cm2-perimetres-aires.dat", "Dalles de terrasse", [](const Numbers &n) { return Numbers{(100 * n[0] / n[2]) * (100 * n[1] / n[2])}; }},
    {"cm2-perimetres-aires.dat", "Salle en L", [](const Numbers &n) { return Numbers{n[0] * n[1] - n[2] * n[3]}; }},
    {"cm2-perimetres-aires.dat", "Terrain à cinq côtés", [](const Numbers &n) { return Numbers{n[0] + n[1] + n[2] + n[3] + n[4]}; }},
    {"cm2-perimetres-aires.dat", "Petits carrés", [](const Numbers &n) { return Numbers{n[0] * n[1] / (n[2] * n[2])}; }},
    {"cm2-perimetres-aires.dat", "La longueur", [](const Numbers &n) { return Numbers{n[0] / 2 - n[1]}; }},
    {"cm2-perimetres-aires.dat", "Tours de terrain", [](const Numbers &n) { return Numbers{n[2] * 2 * (n[0] + n[1])}; }},
    {"cm2-perimetres-aires.dat", "Mur à peindre", [](const Numbers &n) { return Numbers{n[0] * n[1] - n[2] * n[3]}; }},
    {"cm2-perimetres-aires.dat", "Jardin carré", [](const Numbers &n) { return Numbers{(n[0] / 4) * (n[0] / 4)}; }},
    {"cm2-perimetres-aires.dat", "Photo encadrée", [](const Numbers &n) { return Numbers{(n[0] + 2 * n[2]) * (n[1] + 2 * n[2])}; }},

    {"6e-mesures.dat", "Aquarium", [](const Numbers &n) { return Numbers{n[0] * n[1] * n[2] / 1000}; }},
    {"6e-mesures.dat", "Flacon de parfum", [](const Numbers &n) { return Numbers{10 * n[0]}; }},
    {"6e-mesures.dat", "Marathon", [](const Numbers &n) { return Numbers{1000 * n[0]}; }},
    {"6e-mesures.dat", "Éléphants", [](const Numbers &n) { return Numbers{1000 * n[0] / n[1]}; }},
    {"6e-mesures.dat", "Réservoir", [](const Numbers &n) { return Numbers{10000 * n[0] / n[1]}; }},
    {"6e-mesures.dat", "Pile de jetons", [](const Numbers &n) { return Numbers{n[0] * n[1] / 10}; }},
    {"6e-mesures.dat", "Allers-retours", [](const Numbers &n) { return Numbers{2 * n[0] * n[1] * n[2] / 1000}; }},
    {"6e-mesures.dat", "Pâte à gâteau", [](const Numbers &n) { return Numbers{n[0] + n[1] / 1000 + n[2] + n[3] * n[4] / 1000}; }},
    {"6e-mesures.dat", "Robinet qui fuit", [](const Numbers &n) { return Numbers{24 * 3600 / n[0] * n[1] / 1000}; }},
    {"6e-mesures.dat", "Planche découpée", [](const Numbers &n) { return Numbers{100 * n[0] / n[1]}; }},
    {"6e-mesures.dat", "Comprimés", [](const Numbers &n) { return Numbers{n[0] * n[1] / 1000}; }},
    {"6e-mesures.dat", "Cube", [](const Numbers &n) { return Numbers{n[0] * n[0] * n[0]}; }},
    {"6e-mesures.dat", "Piscine", [](const Numbers &n) { return Numbers{n[0] * n[1] * n[2]}; }},
    {"6e-mesures.dat", "Brique de lait", [](const Numbers &n) { return Numbers{1000 * n[0] - n[1] * n[2]}; }},

    {"6e-durees.dat", "Heures décimales", [](const Numbers &n) { return Clock(60 * n[0]); }},
    {"6e-durees.dat", "En heures", [](const Numbers &n) { return Numbers{n[0] + n[1] / 60}; }},
    {"6e-durees.dat", "En bateau", [](const Numbers &n) { return Clock(24 * 60 - 60 * n[0] - n[1] + 60 * n[2] + n[3]); }},
    {"6e-durees.dat", "Course de natation", [](const Numbers &n) { return Numbers{60 * (n[3] - n[1]) + n[4] - n[2]}; }},
    {"6e-durees.dat", "Temps de trajet", [](const Numbers &n) { return Clock(60 * n[1] / n[0]); }},
    {"6e-durees.dat", "Vacances en avril", [](const Numbers &n) { return Numbers{31 - n[0] + n[1]}; }},
    {"6e-durees.dat", "Une semaine", [](const Numbers &) { return Numbers{7 * 24}; }},
    {"6e-durees.dat", "Bus de la ligne 3", [](const Numbers &n) { return Clock(60 * n[1] + n[2] + (n[4] - 1) * n[3]); }},
    {"6e-durees.dat", "Durée d'un film", [](const Numbers &n) { return Clock(n[0]); }},
    {"6e-durees.dat", "Fin de la séance", [](const Numbers &n) { return Clock(60 * (n[0] + n[2]) + n[1] + n[3]); }},
    {"6e-durees.dat", "Nuits de sommeil", [](const Numbers &n) { return Clock(n[2] * (60 * n[0] + n[1])); }},
    {"6e-durees.dat", "Secondes", [](const Numbers &n) { const Numbers m = Clock(std::floor(n[0] / 60)); return Numbers{m[0], m[1], n[0] - 60 * std::floor(n[0] / 60)}; }},
    {"6e-durees.dat", "Journée de travail", [](const Numbers &n) { return Clock(60 * (n[2] - n[0]) + n[3] - n[1] - 60 * n[4] - n[5]); }},
    {"6e-durees.dat", "Année", [](const Numbers &n) { return Numbers{std::floor(n[0] / 7)}; }},

    {"6e-perimetres-aires.dat", "Triangle rectangle", [](const Numbers &n) { return Numbers{n[0] * n[1] / 2}; }},
    {"6e-perimetres-aires.dat", "Voile de bateau", [](const Numbers &n) { return Numbers{n[0] * n[1] / 2}; }},
    {"6e-perimetres-aires.dat", "Tour de la table", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"6e-perimetres-aires.dat", "Bassin rond", [](const Numbers &n) { return Numbers{2 * n[0] * n[1]}; }},
    {"6e-perimetres-aires.dat", "Pizza", [](const Numbers &n) { return Numbers{n[1] * n[0] * n[0]}; }},
    {"6e-perimetres-aires.dat", "Champ de blé", [](const Numbers &n) { return Numbers{n[0] * n[1] / 10000}; }},
    {"6e-perimetres-aires.dat", "Affiche", [](const Numbers &n) { return Numbers{n[0] * n[1] / 10000}; }},
    {"6e-perimetres-aires.dat", "Piste d'athlétisme", [](const Numbers &n) { return Numbers{2 * n[0] + n[2] * n[1]}; }},
    {"6e-perimetres-aires.dat", "Pignon de la maison", [](const Numbers &n) { return Numbers{n[0] * n[1] + n[0] * n[2] / 2}; }},
    {"6e-perimetres-aires.dat", "Carrelage", [](const Numbers &n) { return Numbers{n[0] * n[1] * n[2]}; }},
    {"6e-perimetres-aires.dat", "Bac à sable", [](const Numbers &n) { return Numbers{n[0] * n[0]}; }},
    {"6e-perimetres-aires.dat", "Périmètre puis aire", [](const Numbers &n) { return Numbers{n[1] * (n[0] / 2 - n[1])}; }},
    {"6e-perimetres-aires.dat", "Roue de vélo", [](const Numbers &n) { return Numbers{n[2] * n[0] * n[1] / 100}; }},
    {"6e-perimetres-aires.dat", "Un hectare", [](const Numbers &n) { return Numbers{std::sqrt(10000 * n[0])}; }},

    {"6e-budget.dat", "Prix au kilogramme", [](const Numbers &n) { return Numbers{1000 * n[1] / n[0]}; }},
    {"6e-budget.dat", "Médiathèque", [](const Numbers &n) { return Numbers{n[0] * n[3] - n[1] - n[2] * n[3]}; }},
    {"6e-budget.dat", "Les courses", [](const Numbers &n) { return Numbers{n[0] - n[1] * n[2] - n[3] * n[4]}; }},
    {"6e-budget.dat", "En plusieurs fois", [](const Numbers &n) { return Numbers{n[0] / n[1]}; }},
    {"6e-budget.dat", "Bouteilles d'eau", [](const Numbers &n) { return Numbers{n[1] / n[0]}; }},
    {"6e-budget.dat", "Argent de poche", [](const Numbers &n) { return Numbers{n[0] * n[1]}; }},
    {"6e-budget.dat", "Timbres", [](const Numbers &n) { return Numbers{std::floor(n[1] / n[0])}; }},
    {"6e-budget.dat", "Four électrique", [](const Numbers &n) { return Numbers{n[0] * n[1] * n[2]}; }},
    {"6e-budget.dat", "Garde d'enfants", [](const Numbers &n) { return Numbers{(n[0] + n[1] / 60) * n[2]}; }},
    {"6e-budget.dat", "Taxi partagé", [](const Numbers &n) { return Numbers{n[0] / 3}; }},
    {"6e-budget.dat", "Carte de cantine", [](const Numbers &n) { return Numbers{n[0] * n[1] * n[2]}; }},
    {"6e-budget.dat", "Forfait téléphone", [](const Numbers &n) { return Numbers{12 * n[0]}; }},
    {"6e-budget.dat", "Pièces de 2 €", [](const Numbers &n) { return Numbers{n[0] * n[1] + n[2] * n[3] + n[4] * n[5] / 100}; }},
    {"6e-budget.dat", "Deux offres", [](const Numbers &n) { return Numbers{n[3] * n[0] - n[3] / n[1] * n[2]}; }},
};
// clang-format on

bool IsDigit(const std::string &text, size_t at) {
    // The bound is tested first, so callers may ask about positions past the end, as
    // IsThousandsGroup does with at + 3, and get false. Only the ten ASCII digits count; the ² of
    // "5 m²" is another byte (0xB2) and adds no number.
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// A letter of Windows-1252 text: ASCII letters and the accented ones (from 0xC0 on).
bool IsLetter(const std::string &text, size_t at) {
    // The end of the text counts as no letter, which lets a number or an ordinal be the last thing
    // in a text.
    if (at >= text.size()) {
        return false;
    }
    // Where char is signed, è (0xE8) has a negative value, and without this cast the comparison
    // with 0xC0 would fail for the accented letters.
    const auto c = static_cast<unsigned char>(text[at]);
    // Signs such as € (0x80) and ° (0xB0) lie below 0xC0 and are no letters. That keeps the 12 of
    // "12€", where the 12 of "12g" is dropped as part of a word.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0;
}

// "e", "er", "re" or "ème" after a number, and no other letter: an ordinal ("le 12e bus").
bool IsOrdinalSuffix(const std::string &text, size_t at) {
    // The suffixes are made into std::string because their size is needed twice below. In "\xE8me"
    // the escape is the Windows-1252 byte of è and ends before the m, which is no hexadecimal
    // digit. The order of the list does not matter, since only a suffix that ends the word is let
    // through.
    for (const std::string suffix : {"e", "er", "re", "\xE8me"}) {
        // Both halves are needed. In "1er" the suffix "e" matches but the letter r follows, so the
        // loop goes on to "er", which ends the word. In "12eme", without the accent, no suffix
        // passes. Near the end of the text compare() sees only the characters that remain and
        // finds them different. The position may equal text.size() but not go beyond it, or
        // compare() throws std::out_of_range; NumbersOf keeps to that limit.
        if (text.compare(at, suffix.size(), suffix) == 0 && !IsLetter(text, at + suffix.size())) {
            return true;
        }
    }
    return false;
}

// A group of exactly three digits at `at`, not followed by a fourth one.
bool IsThousandsGroup(const std::string &text, size_t at) {
    // The fourth position tells a group from a number of its own: "12 500" is one number, while
    // the 5000 of "12 5000" stands alone. A text that stops after one or two digits gives false as
    // well, without a test of the length here.
    return IsDigit(text, at) && IsDigit(text, at + 1) && IsDigit(text, at + 2) &&
           !IsDigit(text, at + 3);
}

// The numbers of a text, as a pupil reads them in school notation: digits with an optional
// decimal comma, thousands grouped by three after a blank ("12 500"), ordinals ("12e") too;
// digits that stand against a letter otherwise ("CE1") are part of a word, not a number.
Numbers NumbersOf(const std::string &text) {
    // One pass from left to right: `at` is where the search stands, and `end` runs ahead over the
    // number being read. A number goes through up to three stages, its first digits, its thousands
    // groups and its decimals, and is then kept or dropped by what follows it. A text without
    // digits gives an empty list.
    Numbers numbers;
    for (size_t at = 0; at < text.size();) {
        // A digit right after a letter, like the 1 of "CE1", or right after a comma starts no
        // number. The comma matters once a decimal has been read: in "1,2,3" the first number is
        // 1.2, and the 3 is passed over. In "9027, 9072" the blank after the comma lets the second
        // number start. The test of at > 0 protects the look at the character before.
        if (!IsDigit(text, at) || (at > 0 && (IsLetter(text, at - 1) || text[at - 1] == ','))) {
            ++at;
            continue;
        }
        std::string digits;
        size_t end = at;
        // Reads at least one digit, as `at` stands on one, so std::stod later has something to
        // convert. It leaves `end` on the first character after the digits, which may be the end
        // of the text.
        while (IsDigit(text, end)) {
            digits += text[end++];
        }
        // Only a number of one to three digits goes on with groups: "1500 250" is two numbers.
        if (digits.size() <= 3) {
            // The limit of three digits was tested once, before the loop, so that further groups
            // can follow: "1 250 000" grows from "1" to "1250" to "1250000" while `end` goes from
            // 1 to 5 to 9. Only a plain blank joins groups. Two separate numbers with nothing but
            // a blank between them, such as 12 and 500, would be read as 12500, so a statement
            // needs a word or a sign between them.
            while (end < text.size() && text[end] == ' ' && IsThousandsGroup(text, end + 1)) {
                // Takes the three digits without the blank before them, at which std::stod would
                // stop.
                digits.append(text, end + 1, 3);
                end += 4;
            }
        }
        // A comma is a decimal one only with a digit right after it: "1,40" gives 1.4, while the
        // comma of "9027, 9072" ends the number. This comes after the groups, so "12 500,5" is
        // first 12500 and then 12500.5. A decimal point has no such meaning here: "1.40" reads as
        // 1 and 40.
        if (end + 1 < text.size() && text[end] == ',' && IsDigit(text, end + 1)) {
            // std::stod expects a point in the default C locale; with the comma left in, it would
            // stop there and lose the decimals.
            digits += '.';
            ++end;
            while (IsDigit(text, end)) {
                digits += text[end++];
            }
        }
        // Looks at the first character after the number. In "4x4" the first 4 is dropped for the x
        // after it, and the second is refused above for the x before it, while "2e" passes as an
        // ordinal. A unit written in letters must therefore stand apart from its number: "8 h"
        // gives 8, "8h" gives nothing.
        if (!IsLetter(text, end) || IsOrdinalSuffix(text, end)) {
            numbers.push_back(std::stod(digits));
        }
        // Goes past the whole number, kept or dropped. A step of one character would read "12"
        // first as 12 and then again as 2.
        at = end;
    }
    return numbers;
}

std::string StatementText(const zolte::Exercise &exercise) {
    std::string text;
    // The newline keeps the lines apart for NumbersOf. Without it, a line that ends in 12 and a
    // next one that starts with 500 would run together as 12500, and a word at the end of a line
    // would touch a number at the start of the next. A number must not be split over two lines, as
    // its parts would be read as two.
    for (const std::string &line : exercise.statement) {
        text += line + "\n";
    }
    return text;
}

// Reads both sides, the statement and the stored answer, with NumbersOf and compares them number
// by number. It has to return void, because a failed ASSERT_EQ leaves it with a plain return. The
// caller's loop then goes on, so one wrong answer does not hide the next.
void ExpectAnswerRecomputed(const AnswerFormula &formula, const zolte::Exercise &exercise) {
    const Numbers statement = NumbersOf(StatementText(exercise));
    // With the numbers 3 and 45 in its statement, "Les centimes" of ce2-monnaie.dat would give 100
    // * 3 + 45, and the stored answer would have to read as the single number 345.
    const Numbers expected = formula.answer(statement);
    // Words and units around the answer are left out: "3,50 €" and "3,5" both read as 3.5, and "9
    // h 12" as 9 and 12. The comparison is thus about the numbers and their order, not about the
    // wording.
    const Numbers answer = NumbersOf(exercise.expectedAnswer);
    // Built before the checks because both failure messages use it, so that either one shows the
    // answer beside the statement it belongs to.
    const std::string shown = zolte::test::Readable(exercise.expectedAnswer) + " for " +
                              zolte::test::Readable(StatementText(exercise));
    // Fatal, since the loop below takes its positions from the answer and would run past the end
    // of a shorter list of expected numbers. It also refuses an answer with a number too many,
    // such as "9 h 12 (552 min)" against the two numbers of Clock.
    ASSERT_EQ(answer.size(), expected.size()) << shown;
    for (size_t i = 0; i < answer.size(); ++i) {
        // The formulas compute in binary, where 3 * 0.1 gives 0.30000000000000004, so equality
        // would be too strict. The tolerance is 1e-9 for values up to 1 and grows with larger
        // ones, to 1.25e-5 for 12500; std::max keeps it from falling to 0 when 0 is expected. It
        // does not cover rounding in the answer: 3,33 fails for 10 / 3, so the numbers of a
        // statement must lead to a result that can be written out.
        EXPECT_NEAR(answer[i], expected[i], 1e-9 * std::max(1.0, std::abs(expected[i]))) << shown;
    }
}

// One parameter of BankAnswerTest: a bank file together with the formulas that name it.
struct RecomputedFile {
    zolte::test::BankFile file;
    // Points into kFormulas, which owns the formulas. That table is const and lives as long as the
    // program, so the addresses stay valid while the tests run; they would dangle if it were built
    // inside a function.
    std::vector<const AnswerFormula *> formulas;
};

// gtest finds this overload through the type of the row and uses it to print the parameter; a
// struct without a printer comes out as raw bytes.
void PrintTo(const RecomputedFile &row, std::ostream *out) {
    zolte::test::PrintTo(row.file, out);
}

// Called when gtest draws up its list of tests, before the first one runs. The rows keep the order
// of BankFiles(), and the formulas in a row keep the order of the table.
std::vector<RecomputedFile> RecomputedFiles() {
    std::vector<RecomputedFile> files;
    for (const zolte::test::BankFile &file : zolte::test::BankFiles()) {
        RecomputedFile row{file, {}};
        for (const AnswerFormula &formula : kFormulas) {
            // The name has to be equal, not just similar, for a formula to enter the row:
            // "ce1-monnaie.dat" gathers thirteen of them. A formula is run only through the row of
            // its file.
            if (file.name == formula.file) {
                row.formulas.push_back(&formula);
            }
        }
        // A bank file that no formula names gets no test here, so files on other subjects do not
        // fail for want of formulas. As soon as one formula names a file, each exercise of that
        // file needs its own.
        if (!row.formulas.empty()) {
            files.push_back(row);
        }
    }
    return files;
}

// Runs its three tests once for each row. EveryExerciseHasOneFormula checks the pairing on which
// the other two rest. They start from the formulas, so an exercise without one would escape them,
// and they take the first exercise with the theme, so a second one of the same theme would escape
// them too.
class BankAnswerTest : public testing::TestWithParam<RecomputedFile> {};

// Each exercise of the file has its formula, found by its theme, and each formula its exercise.
TEST_P(BankAnswerTest, EveryExerciseHasOneFormula) {
    const RecomputedFile &row = GetParam();
    const zolte::ProblemFileReport report = zolte::ReportProblemFile(row.file.path);
    // Fatal, so that a file found invalid gives this one failure instead of one for each theme.
    ASSERT_TRUE(report.valid);
    // Both maps count how often a theme occurs, under its Windows-1252 form, so a double shows as
    // 2 and a missing partner as 0.
    std::map<std::string, int> formulasOfTheme;
    for (const AnswerFormula *formula : row.formulas) {
        // The keys must be the same bytes as exercise.theme. "Les pièces" holds its è as two bytes
        // in UTF-8 and as one in Windows-1252, so without the conversion it would match no
        // exercise.
        ++formulasOfTheme[zolte::Utf8ToWindows1252(formula->theme)];
    }
    std::map<std::string, int> exercisesOfTheme;
    for (const zolte::Exercise &exercise : report.exercises) {
        ++exercisesOfTheme[exercise.theme];
    }
    for (const auto &[theme, count] : exercisesOfTheme) {
        // Two exercises of one theme could not be told apart by the other tests, which search by
        // theme and stop at the first.
        EXPECT_EQ(count, 1) << zolte::test::Readable(theme);
        // operator[] adds a missing theme with the count 0, so an exercise without a formula fails
        // here. This changes formulasOfTheme and not the map being walked. The next loop meets the
        // added theme as well but finds its exercise there, so the gap is not reported a second
        // time.
        EXPECT_EQ(formulasOfTheme[theme], 1) << zolte::test::Readable(theme);
    }
    for (const auto &[theme, count] : formulasOfTheme) {
        // The other direction: a formula whose theme was renamed in the file or misspelt in the
        // table finds 0 exercises. The count of formulas is not looked at again, since a formula
        // listed twice has failed above if its exercise exists and fails here if it does not.
        EXPECT_EQ(exercisesOfTheme[theme], 1) << zolte::test::Readable(theme);
    }
}

// Checks statement and answer as they stand in the file. Exercises that draw their numbers are
// passed over and left to DrawnAnswersFollowFromTheirStatement, so the two tests share the
// formulas between them.
TEST_P(BankAnswerTest, FixedAnswersFollowFromTheirStatement) {
    const RecomputedFile &row = GetParam();
    const zolte::ProblemFileReport report = zolte::ReportProblemFile(row.file.path);
    ASSERT_TRUE(report.valid);
    for (const AnswerFormula *formula : row.formulas) {
        // Adds the theme to the failures raised in this turn of the loop, those of
        // ExpectAnswerRecomputed included, whose own message does not name the exercise.
        SCOPED_TRACE(formula->theme);
        // The iterator points into report.exercises, so the report has to outlive it; it does, as
        // a local of the whole test.
        const auto exercise = std::find_if(
            report.exercises.begin(), report.exercises.end(), [&](const zolte::Exercise &e) {
                return e.theme == zolte::Utf8ToWindows1252(formula->theme);
            });
        // Fatal because the iterator is dereferenced next, and the end of the list holds no
        // exercise. The formulas that follow in the row are then not checked until the missing
        // theme is put right.
        ASSERT_NE(exercise, report.exercises.end());
        if (!exercise->draw.Draws()) {
            ExpectAnswerRecomputed(*formula, *exercise);
        }
    }
}

// The drawn answers, on a sample of draws of each exercise that draws its numbers.
TEST_P(BankAnswerTest, DrawnAnswersFollowFromTheirStatement) {
    const RecomputedFile &row = GetParam();
    const zolte::ProblemFileReport report = zolte::ReportProblemFile(row.file.path);
    ASSERT_TRUE(report.valid);
    for (const AnswerFormula *formula : row.formulas) {
        SCOPED_TRACE(formula->theme);
        const auto exercise = std::find_if(
            report.exercises.begin(), report.exercises.end(), [&](const zolte::Exercise &e) {
                return e.theme == zolte::Utf8ToWindows1252(formula->theme);
            });
        ASSERT_NE(exercise, report.exercises.end());
        // Draws() stands in the loop condition, so a fixed exercise takes no turn and passes
        // without a check. The others take kSampledDraws turns. As this is a sample, a rare
        // combination of numbers may not come up; a larger constant makes that less likely and the
        // test slower.
        for (int draw = 0; exercise->draw.Draws() && draw < kSampledDraws; ++draw) {
            // Each turn starts again from the exercise of the report, which is const here, so no
            // draw builds on the one before. The result is an exercise of its own, with the
            // statement and the expected answer that belong together.
            const std::optional<zolte::Exercise> drawn = zolte::DrawExercise(*exercise);
            // An empty result means that no exercise was drawn; the test stops before the next
            // line dereferences it.
            ASSERT_TRUE(drawn);
            // The same formula serves each draw. A draw may change the values in a statement, but
            // not how many numbers it holds or their order, since the formula picks them by
            // position.
            ExpectAnswerRecomputed(*formula, *drawn);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bank, BankAnswerTest, testing::ValuesIn(RecomputedFiles()),
                         [](const auto &paramInfo) {
                             // gtest wants names that are unique in the suite and made of ASCII
                             // letters, digits and underscores, so a file name with its hyphen and
                             // dot, like "ce1-monnaie.dat", cannot serve as it stands.
                             return paramInfo.param.file.level + "_" +
                                    zolte::test::BankFileTestName(paramInfo.param.file);
                         });

// A text and the numbers to be read in it. It needs no bank file, so a failure here points at
// NumbersOf and not at a statement.
struct NumbersCase {
    // Ends the name of the test, so it must be unique in the list and hold no blank, hyphen or
    // accent.
    const char *name;
    // Written in UTF-8 and converted by the test, because NumbersOf looks at single bytes and
    // expects one for each character.
    const char *text;
    // In reading order; empty when the text holds digits but no number.
    Numbers numbers;
};

// Prints the name alone, enough to find the case in the list below.
void PrintTo(const NumbersCase &row, std::ostream *out) {
    *out << row.name;
}

// Tests NumbersOf by itself. When these cases fail together with those of BankAnswerTest, the
// reading is the place to look first.
class StatementNumbersTest : public testing::TestWithParam<NumbersCase> {};

// The reading of the statements' numbers, on which every recomputed answer rests.
TEST_P(StatementNumbersTest, ReadAsAPupilReadsThem) {
    // Count, order and values must all be equal. No tolerance is needed as nothing is computed:
    // std::stod and the compiler turn the same decimal value into a double.
    EXPECT_EQ(NumbersOf(zolte::Utf8ToWindows1252(GetParam().text)), GetParam().numbers);
}

// Several cases hold a rule from both sides. "1 250 000" and "1500 250" fix how many digits may
// stand before a group; "1,40" and "9027, 9072" fix when a comma is a decimal one; "2e" and "4x4"
// part ordinals from words. In "10 h 05" the last number is 5, and "12€" shows a sign that may
// touch its number. A change to NumbersOf calls for a case here, since a single number misread
// shifts the indexes that the formulas use.
INSTANTIATE_TEST_SUITE_P(
    Texts, StatementNumbersTest,
    testing::Values(
        NumbersCase{"Whole", "Il a 12 billes et 3 sacs.", {12, 3}},
        NumbersCase{"DecimalComma", "Un stylo à 1,40 €, un cahier à 2,35 €.", {1.4, 2.35}},
        NumbersCase{"ListWithCommas", "9027, 9072 et 9002", {9027, 9072, 9002}},
        NumbersCase{"ThousandsGroups", "12 500 places et 1 250 000 habitants", {12500, 1250000}},
        NumbersCase{"FourDigitsAlone", "1500 g puis 3 kg", {1500, 3}},
        NumbersCase{"GroupAfterFourDigits", "1500 250", {1500, 250}},
        NumbersCase{"GroupedWithDecimals", "12 500,5 m", {12500.5}},
        NumbersCase{"Time", "à 8 h 47 et à 10 h 05", {8, 47, 10, 5}},
        NumbersCase{"Fraction", "les 3/8 du gâteau", {3, 8}},
        NumbersCase{"DigitsInWords", "les élèves de CE1 et les 4x4", {}},
        NumbersCase{"Ordinals", "le 1er jour, la 2e fois, le 12ème bus", {1, 2, 12}},
        NumbersCase{"UnitAgainstNumber", "12€ et 5 m² et 20 °C", {12, 5, 20}}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
