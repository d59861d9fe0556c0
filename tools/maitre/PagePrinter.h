// The teacher's pages on paper and in PDF: a page of HTML (teaching/PrintedPages.h) laid out
// on A4 pages in portrait, with the image of a chart when it has one; and the pair of buttons
// "Imprimer..." and "Exporter en PDF..." that a tab shows for its page.
#ifndef ZOLTE_MAITRE_PAGEPRINTER_H
#define ZOLTE_MAITRE_PAGEPRINTER_H

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QBoxLayout;
class QPagedPaintDevice;
class QPushButton;
class QTextDocument;
class TeacherServices;

// What a tab prints: its page, the chart's image (null when none) and the PDF's file name.
struct PrintedPage {
    QString html;
    QImage chart;
    QString fileName;
};

// A4, portrait, margins of 15 mm.
void SetA4Pages(QPagedPaintDevice &device);

// The resolution of an exported PDF, in dots per inch: a printer's high resolution.
inline constexpr int kPdfResolution = 1200;

// The page as a text document, the chart's image among its resources.
std::unique_ptr<QTextDocument> PageDocument(const PrintedPage &page);

// Writes the page as a PDF of A4 pages, whole or not at all; false when the file cannot be
// written, a file already at the path then left as it was.
bool ExportPdf(const PrintedPage &page, const QString &path);

// "Impossible d'écrire <path> : <reason>", once ExportPdf failed.
QString PdfExportFailure(const QString &path);

// The school's name that selmanto.ini gives ([ZOLTE] Ecole=), in UTF-8; empty without one.
std::string InstallationSchoolName();

// "Imprimer..." and "Exporter en PDF..." for the page that `page` makes; nothing happens when
// it makes none (the message says why). The buttons are the tab's own controls, laid out where
// the tab adds them, so that they follow the window's zoom as its other buttons do.
class PageButtons : public QObject {
    Q_OBJECT

  public:
    PageButtons(TeacherServices &services, std::function<std::optional<PrintedPage>()> page,
                const QString &objectPrefix, QWidget *tab);

    // Adds both buttons to the layout, in their order.
    void AddTo(QBoxLayout &layout) const;
    void SetVisible(bool visible) const;

    void PrintPage();
    void ExportPage();

  private:
    QWidget *tab_;
    TeacherServices &services_;
    std::function<std::optional<PrintedPage>()> page_;
    QPushButton *printButton_;
    QPushButton *exportButton_;
};

#endif
