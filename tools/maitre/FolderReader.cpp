#include "FolderReader.h"

#include <QtConcurrent/QtConcurrentRun>

FolderReader::FolderReader(std::string dataFolder, QObject *parent)
    : QObject(parent), path_(std::move(dataFolder)),
      folder_(std::make_shared<const zolte::teaching::TeacherFolder>()) {
    connect(&watcher_, &QFutureWatcher<zolte::teaching::TeacherFolder>::finished, this,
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
    watcher_.setFuture(
        QtConcurrent::run([path = path_] { return zolte::teaching::TeacherFolder::Read(path); }));
}

void FolderReader::Finish() {
    folder_ = std::make_shared<const zolte::teaching::TeacherFolder>(watcher_.result());
    sinceRead_.start();
    if (readAgain_) {
        // The folder changed during the reading: what was read may already be old.
        Start();
        return;
    }
    reading_ = false;
    emit FolderRead();
}
