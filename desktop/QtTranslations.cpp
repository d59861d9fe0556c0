#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace {

// Qt's French file lacks the texts of the file types that the open dialog shows in its Type
// column (their context was renamed in Qt 6), so a folder would be a "Folder" there.
class FileTypeTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (context == nullptr || sourceText == nullptr ||
            std::strcmp(context, "QAbstractFileIconProvider") != 0) {
            return {};
        }
        static const struct {
            const char *english;
            const char *french;
        } kTypes[] = {{"Folder", "Dossier"},
                      {"Shortcut", "Raccourci"},
                      {"Drive", "Lecteur"},
                      {"File", "Fichier"},
                      {"Unknown", "Inconnu"}};
        for (const auto &type : kTypes) {
            if (std::strcmp(sourceText, type.english) == 0) {
                return QString::fromUtf8(type.french);
            }
        }
        return {};
    }
};

} // namespace

bool InstallQtFrenchTranslations(QCoreApplication &application) {
    QCoreApplication::installTranslator(new FileTypeTranslator(&application));
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
