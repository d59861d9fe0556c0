// Reads the data folder off the window's thread, so that a locked file or a slow share never
// stops the window: one reading at a time; a request during a reading makes one more after it.
#ifndef ZOLTE_MAITRE_FOLDERREADER_H
#define ZOLTE_MAITRE_FOLDERREADER_H

#include "ShownFolder.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <string>

class FolderReader : public QObject {
    Q_OBJECT

  public:
    explicit FolderReader(std::string dataFolder, QObject *parent = nullptr);
    // Waits for a reading under way, whose result then goes nowhere.
    ~FolderReader() override;

    // Starts a reading, or asks for one more after the reading under way.
    void Read();
    // Reads again when the last reading is older than maxAge (or none finished yet).
    void ReadIfOlderThan(qint64 maxAgeMs);

    // From the start of a reading until its folder is shown.
    bool IsReading() const { return reading_; }
    // Whether a reading has been shown since the reader was made.
    bool HasRead() const { return sinceRead_.isValid(); }
    // The folder as last read; empty, not listed, before the first reading ends.
    const zolte::teaching::TeacherFolder &Folder() const { return shown_->folder; }
    // The same, with what its tables show.
    const std::shared_ptr<const ShownFolder> &Shown() const { return shown_; }
    const std::string &Path() const { return path_; }

  signals:
    void ReadingStarted();
    // The folder was read: Folder() holds it.
    void FolderRead();

  private:
    void Start();
    void Finish();

    std::string path_;
    std::shared_ptr<const ShownFolder> shown_;
    QFutureWatcher<std::shared_ptr<const ShownFolder>> watcher_;
    bool reading_ = false;
    bool readAgain_ = false;
    QElapsedTimer sinceRead_;
};

#endif
