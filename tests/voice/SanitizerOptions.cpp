// The sanitizers' options for the tests on the real speech engine, built into the program so
// that they hold however the test is started (a discovered test's environment takes only one
// variable).
//
// libspeechd scans the engine's long list of voices with strstr, which the sanitizer's checking
// of it makes quadratic; and Qt's speech-dispatcher plugin takes lists of modules and voices
// from libspeechd and never frees them.
extern "C" const char *__asan_default_options() {
    return "intercept_strstr=0";
}

extern "C" const char *__lsan_default_suppressions() {
    return "leak:libspeechd.so\n";
}
