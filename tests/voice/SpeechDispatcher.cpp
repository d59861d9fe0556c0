/*
 * Runs a speech-dispatcher daemon whose files all live in one temporary folder. Start checks the
 * folder and the installed program, has WriteConfiguration lay out the folder, launches the daemon
 * with every path pointing into it, and returns once the socket file exists. Address names that
 * same socket for a client. The destructor ends the process before the members go, so the folder
 * is removed after the daemon has stopped using it.
 */
#include "SpeechDispatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

#include <sys/prctl.h>

namespace {

// Start spends this limit up to twice, once for the process and once for its socket, so it can
// block for about 30 seconds.
constexpr int kStartMilliseconds = 15000;
// Also used twice: after SIGTERM, and again after a kill.
constexpr int kEndMilliseconds = 5000;

// True when write took the whole text. An empty text counts as success and leaves an empty file,
// which is how the modules' configuration files are made.
bool WriteText(const QString &path, const QByteArray &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// The module's program and its configuration line.
QByteArray ModuleLines(SpeechDispatcher::Module module) {
    if (module == SpeechDispatcher::Module::Dummy) {
        return "AddModule \"dummy\" \"sd_dummy\" \"dummy.conf\"\nDefaultModule dummy\n";
    }
    return "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
           "DefaultModule espeak-ng\nDefaultLanguage \"fr\"\n";
}

} // namespace

SpeechDispatcher::~SpeechDispatcher() {
    // Covers a Start that was never called or failed early, and a daemon that has already ended by
    // itself.
    if (daemon_.state() == QProcess::NotRunning) {
        return;
    }
    // SIGTERM to the daemon's own process id; it ends its module with it.
    daemon_.terminate();
    // SIGTERM comes first because a killed daemon gets no chance to end its module. The second
    // wait collects the killed process.
    if (!daemon_.waitForFinished(kEndMilliseconds)) {
        daemon_.kill();
        daemon_.waitForFinished(kEndMilliseconds);
    }
}

QString SpeechDispatcher::Address() const {
    // Must stay the same path that Start passes with -S, or clients look for a socket that nobody
    // opens.
    return QStringLiteral("unix_socket:") + folder_.filePath(QStringLiteral("speechd.sock"));
}

bool SpeechDispatcher::WriteConfiguration(Module module, QString &reason) const {
    const QDir root(folder_.path());
    // mkpath also makes the parents, so "conf/modules" brings "conf" with it, and a folder that
    // already exists is no failure.
    for (const char *sub : {"conf/modules", "home", "run", "config", "log"}) {
        if (!root.mkpath(QString::fromLatin1(sub))) {
            reason = QStringLiteral("cannot make the daemon's folders");
            return false;
        }
    }
    // The XDG rules ask for a runtime folder that only its owner can use.
    QFile::setPermissions(root.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray logFolder = QFile::encodeName(root.filePath(QStringLiteral("log")));
    const QByteArray configuration = "AudioOutputMethod \"libao\"\n" + ModuleLines(module) +
                                     "LogLevel 3\nLogDir \"" + logFolder + "\"\n";
    // libao reads its driver from the home folder's .libao: the null driver plays nothing.
    if (!WriteText(root.filePath(QStringLiteral("conf/speechd.conf")), configuration) ||
        !WriteText(root.filePath(QStringLiteral("conf/modules/espeak-ng.conf")), {}) ||
        !WriteText(root.filePath(QStringLiteral("conf/modules/dummy.conf")), {}) ||
        !WriteText(root.filePath(QStringLiteral("home/.libao")), "default_driver=null\n")) {
        reason = QStringLiteral("cannot write the daemon's configuration");
        return false;
    }
    return true;
}

bool SpeechDispatcher::Start(Module module, QString &reason) {
    if (!folder_.isValid()) {
        reason = QStringLiteral("no temporary folder");
        return false;
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    if (program.isEmpty()) {
        reason = QStringLiteral("speech-dispatcher is not installed");
        return false;
    }
    if (!WriteConfiguration(module, reason)) {
        return false;
    }
    const QDir root(folder_.path());
    // Starts from the test's own environment, so that PATH and the like remain. The changes reach
    // the daemon only, not the test process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The folder where WriteConfiguration put .libao; with another HOME the null driver would not
    // be chosen.
    environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    daemon_.setProcessEnvironment(environment);
    daemon_.setWorkingDirectory(folder_.path());
    // Brings the error stream into readAll, whose text explains a missing socket below.
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    // A test that dies leaves no daemon behind: the daemon ends with it, or at the latest once
    // it has had no client for a while (-t).
    daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // One process in the foreground (-s).
    daemon_.start(program, {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("30"),
                            QStringLiteral("-c"), QStringLiteral("unix_socket"),
                            QStringLiteral("-S"), root.filePath(QStringLiteral("speechd.sock")),
                            QStringLiteral("-C"), root.filePath(QStringLiteral("conf")),
                            QStringLiteral("-P"), root.filePath(QStringLiteral("speechd.pid")),
                            QStringLiteral("-L"), root.filePath(QStringLiteral("log"))});
    if (!daemon_.waitForStarted(kStartMilliseconds)) {
        reason = QStringLiteral("speech-dispatcher did not start: ") + daemon_.errorString();
        return false;
    }
    const QString socket = root.filePath(QStringLiteral("speechd.sock"));
    // Also stops waiting when the process ends, so a daemon that refuses its configuration fails
    // at once instead of after 15 seconds. qWaitFor runs the event loop, which keeps the state of
    // daemon_ up to date.
    const bool listening = QTest::qWaitFor(
        [&] { return QFileInfo::exists(socket) || daemon_.state() == QProcess::NotRunning; },
        kStartMilliseconds);
    // The wait also succeeds when the daemon has died, so the socket is looked for once more.
    if (!listening || !QFileInfo::exists(socket)) {
        reason = QStringLiteral("speech-dispatcher opened no socket: ") +
                 QString::fromLocal8Bit(daemon_.readAll()).trimmed();
        return false;
    }
    return true;
}
