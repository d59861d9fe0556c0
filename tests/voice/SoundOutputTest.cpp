// Whether a session has somewhere to send sound, found in a made-up session's folders: the
// runtime folder with the servers' sockets, the system's run folder and the device folder.
#include "SoundOutput.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SoundCase {
    const char *name;
    std::string pulseServer;
    std::vector<std::string> files; // made in the session's folder: run/, system/, dev/
    bool hasOutput;
};

void PrintTo(const SoundCase &row, std::ostream *out) {
    *out << row.name;
}

class SoundOutputTest : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundOutputTest, FoundInSessionFolders) {
    const zolte::test::TempFolder session;
    for (const std::string &file : GetParam().files) {
        session.Write(file, "");
    }
    const zolte::SoundOutputPlaces places{GetParam().pulseServer, session.File("run"),
                                          session.File("system"), session.File("dev")};
    EXPECT_EQ(zolte::HasSoundOutput(places), GetParam().hasOutput);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, SoundOutputTest,
    testing::Values(SoundCase{"Nothing", "", {}, false},
                    SoundCase{"PulseServerNamed", "tcp:salle12", {}, true},
                    SoundCase{"PulseSocket", "", {"run/pulse/native"}, true},
                    SoundCase{"PipeWireSocket", "", {"run/pipewire-0"}, true},
                    SoundCase{"SystemPulseSocket", "", {"system/pulse/native"}, true},
                    SoundCase{"AlsaPlaybackDevice", "", {"dev/snd/pcmC0D0p"}, true},
                    SoundCase{"AlsaCaptureAndControlOnly",
                              "",
                              {"dev/snd/pcmC0D0c", "dev/snd/controlC0", "dev/snd/timer"},
                              false},
                    SoundCase{"OssDevice", "", {"dev/dsp"}, true},
                    SoundCase{"PulseFolderWithoutSocket", "", {"run/pulse/pid"}, false}),
    [](const testing::TestParamInfo<SoundCase> &paramInfo) { return paramInfo.param.name; });

} // namespace
