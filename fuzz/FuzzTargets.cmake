# The fuzz targets, as name:source:library:longest input:dictionary. fuzz/<source>Fuzzer.cpp
# holds the target; it tests the library named (formix, formix_internal, zolte_core or
# zolte_drawing), with the words of the dictionary file of this folder ("-" for none); its seeds
# are in corpus/<name>/ and the inputs of past findings in regressions/<name>/. The fuzz build
# runs them, and the tests of every build replay their seeds and regressions.
set(fuzz_targets
    calc:Calc:formix:256:formula.dict
    formula_session:FormulaSession:formix:4096:formula.dict
    formatereal:FormatReal:formix:7:-
    program:Program:formix_internal:268:formula.dict
    problem_file:ProblemFile:zolte_core:16384:-
    drawn_problem_file:DrawnProblemFile:zolte_drawing:4096:draw.dict
    score_file:ScoreFile:zolte_core:2048:-)

# Splits one entry of fuzz_targets into the variables fuzz_name, fuzz_source, fuzz_library,
# fuzz_max_len and fuzz_dictionary.
macro(fuzz_target_fields entry)
    string(REPLACE ":" ";" fuzz_fields ${entry})
    list(GET fuzz_fields 0 fuzz_name)
    list(GET fuzz_fields 1 fuzz_source)
    list(GET fuzz_fields 2 fuzz_library)
    list(GET fuzz_fields 3 fuzz_max_len)
    list(GET fuzz_fields 4 fuzz_dictionary)
endmacro()
