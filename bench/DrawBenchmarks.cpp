// The drawn numbers: one draw of a sharing problem (the player draws each exercise when a series
// first shows it, and once more at the load), the teacher's check of it (1000 tries), and the
// start-up's move of the library's random sequence by its largest count.
#include "DrawCheck.h"
#include "ExerciseDraw.h"
#include "ProblemFile.h"
#include "RandomSequence.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

zolte::Exercise SharingProblem() {
    const std::vector<std::string> lines = {
        "#Partages",
        ";= n = 3 + ENT(HASARD(6))        les \xE9l\xE8ves : de 3 \xE0 8",
        ";= q = 4 + ENT(HASARD(9))        la part de chacun : de 4 \xE0 12",
        ";= t = n*q",
        ";? t <= 80",
        "{q}",
        "La ma\xEEtresse partage {t} images entre",
        "les {n} \xE9l\xE8ves de l'atelier de dessin.",
        "Combien d'images chaque \xE9l\xE8ve re\xE7oit-il ?"};
    zolte::ExerciseSet set;
    zolte::ProblemFileLayout layout;
    zolte::ParseProblemLines(lines, set, &layout);
    return set.front();
}

void BM_DrawExercise(benchmark::State &state) {
    const zolte::Exercise exercise = SharingProblem();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zolte::DrawExercise(exercise));
    }
}
BENCHMARK(BM_DrawExercise);

void BM_CheckDraws(benchmark::State &state) {
    const std::vector<std::string> lines = {"#Partages",
                                            ";= n = 3 + ENT(HASARD(6))",
                                            ";= q = 4 + ENT(HASARD(9))",
                                            ";= t = n*q",
                                            ";? t <= 80",
                                            "{q}",
                                            "{t} images, {n} enfants"};
    zolte::ExerciseSet set;
    zolte::ProblemFileLayout layout;
    zolte::ParseProblemLines(lines, set, &layout);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckDraws(set.front(), layout.exercises.front()));
    }
}
BENCHMARK(BM_CheckDraws)->Unit(benchmark::kMillisecond);

void BM_StartUpMove(benchmark::State &state) {
    for (auto _ : state) {
        zolte::AdvanceRandomSequence(zolte::kMaxStartSteps);
    }
}
BENCHMARK(BM_StartUpMove)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
