#include "FolderReader.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

FolderReader::FolderReader(std::string dataFolder, QObject *parent)
    : QObject(parent), path_(std::move(dataFolder)), shown_(std::make_shared<const ShownFolder>()) {
    connect(&watcher_, &QFutureWatcher<std::shared_ptr<const ShownFolder>>::finished, this,
            &FolderReader::Finish);
}

FolderReader::~FolderReader() {
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void FolderReader::Read() {
    if (reading_) {
        readAgain_ = true;
        return;
    }
    Start();
}

void FolderReader::ReadIfOlderThan(qint64 maxAgeMs) {
    if (!sinceRead_.isValid() || sinceRead_.elapsed() > maxAgeMs) {
        Read();
    }
}

void FolderReader::Start() {
    readAgain_ = false;
    reading_ = true;
    emit ReadingStarted();
    // The tables' cells are made there too: the window's thread only swaps a pointer.
    watcher_.setFuture(QtConcurrent::run(
        [path = path_] { return std::make_shared<const ShownFolder>(ShownFolder::Read(path)); }));
}

void FolderReader::Finish() {
    // The folder read before goes on the reading's thread: freeing a school's rows takes a while.
    (void)QtConcurrent::run([old = std::exchange(shown_, watcher_.result())] {});
    sinceRead_.start();
    if (readAgain_) {
        // The folder changed during the reading: what was read may already be old.
        Start();
        return;
    }
    reading_ = false;
    emit FolderRead();
}
