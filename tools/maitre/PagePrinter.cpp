/*
 * Turns a page of HTML, with its chart if any, into a text document that is either printed or
 * written as a PDF. PageButtons ties this to a tab: a click asks the tab's function for the page,
 * then passes the document to the services for printing, or asks them for a path and exports to
 * it. Only a failed export is reported here, with a reason worked out afterwards from the state of
 * the path.
 */
#include "PagePrinter.h"

#include "ClassroomSettings.h"
#include "FileProblem.h"
#include "InstallationSetting.h"
#include "JournalFile.h"
#include "PrintedPages.h"
#include "QtText.h"
#include "TeacherServices.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

#include <cerrno>

void SetA4Pages(QPagedPaintDevice &device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

std::unique_ptr<QTextDocument> PageDocument(const PrintedPage &page) {
    auto document = std::make_unique<QTextDocument>();
    // The image is registered before the HTML is set, under the name by which the page can refer
    // to it, so that it is found inside the document and needs no file on disk.
    if (!page.chart.isNull()) {
        document->addResource(QTextDocument::ImageResource,
                              QUrl(QString::fromLatin1(zolte::teaching::kChartImageName)),
                              page.chart);
    }
    document->setHtml(page.html);
    return document;
}

bool ExportPdf(const PrintedPage &page, const QString &path) {
    // Written beside the path and renamed over it once whole: a failure leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    {
        // The writer lives in an inner block so that it is finished with the file before the
        // commit below.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("ZOLTE"));
        writer.setTitle(QFileInfo(page.fileName).completeBaseName());
        // The page layout is set before printing, since the document is divided into pages
        // according to the size of the device.
        SetA4Pages(writer);
        PageDocument(page)->print(&writer);
    }
    // A write that failed during the printing shows up here: commit then returns false and does
    // not replace the file at the path.
    return file.commit();
}

QString PdfExportFailure(const QString &path) {
    const QFileInfo existing(path);
    // ExportPdf returns only false, so the reason is sought again from the path. An existing file
    // that is not writable is reported as a refused access; any other case is left to
    // CannotWriteReason.
    const std::string reason = existing.isFile() && !existing.isWritable()
                                   ? zolte::teaching::ReasonOfError(EACCES, false)
                                   : zolte::teaching::CannotWriteReason(SystemPath(path));
    return QStringLiteral("Impossible d'écrire ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" : ") + FromUtf8(reason);
}

std::string InstallationSchoolName() {
    const std::string name =
        zolte::SchoolName(zolte::ReadInstallationSetting(zolte::ProcessEnvironment).settingsFile);
    return zolte::JournalNameText(name);
}

// The tab is the parent of this object and of both buttons, and so deletes them. The services are
// kept by reference and must outlive the buttons.
PageButtons::PageButtons(TeacherServices &services,
                         std::function<std::optional<PrintedPage>()> page,
                         const QString &objectPrefix, QWidget *tab)
    : QObject(tab), tab_(tab), services_(services), page_(std::move(page)) {
    printButton_ = new QPushButton(QStringLiteral("Imprimer..."), tab);
    printButton_->setObjectName(objectPrefix + QStringLiteral("PrintButton"));
    exportButton_ = new QPushButton(QStringLiteral("Exporter en PDF..."), tab);
    exportButton_->setObjectName(objectPrefix + QStringLiteral("PdfButton"));
    connect(printButton_, &QPushButton::clicked, this, &PageButtons::PrintPage);
    connect(exportButton_, &QPushButton::clicked, this, &PageButtons::ExportPage);
}

void PageButtons::AddTo(QBoxLayout &layout) const {
    layout.addWidget(printButton_);
    layout.addWidget(exportButton_);
}

void PageButtons::SetVisible(bool visible) const {
    printButton_->setVisible(visible);
    exportButton_->setVisible(visible);
}

void PageButtons::PrintPage() {
    // The page is made anew at each click, so it shows the tab's state at that moment and not at
    // construction.
    const std::optional<PrintedPage> page = page_();
    if (page) {
        const std::unique_ptr<QTextDocument> document = PageDocument(*page);
        services_.Print(tab_, *document);
    }
}

void PageButtons::ExportPage() {
    const std::optional<PrintedPage> page = page_();
    if (!page) {
        return;
    }
    const std::optional<QString> path = services_.ChoosePdfFile(tab_, page->fileName);
    // No path means that none was chosen, which ends quietly; the error is shown only when a path
    // was given and the export to it failed.
    if (path && !ExportPdf(*page, *path)) {
        services_.ShowError(tab_, PdfExportFailure(*path));
    }
}
