#include "shell/page_output.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/product.h"
#include "plot/painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace ostralim {
namespace {

/// What `write` puts into a device. Qt's writers do not report a full disk, so they write to memory
/// and replaceFile does the rest.
QByteArray written(const std::function<bool(QIODevice&)>& write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer))
        throw Error(ErrorNumber::InvalidArgument);
    return buffer.data();
}

bool paintJob(QPagedPaintDevice& device, std::span<const Drawing> sheets) {
    chooseSheet(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (const Drawing& sheet : sheets) {
        if (&sheet != sheets.data() && !device.newPage())
            return false;
        paint(painter, sheet, device.logicalDpiX() / 25.4);
    }
    return painter.end();
}

/// Qt's print dialog also hands the chosen pages to the print server, which would then look for
/// "page 2" in a job of one page.
void keepPageChoiceFromServer(QPrinter& printer) {
    const auto serverOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00); // Names and values in turn.
    QStringList options = printer.printEngine()->property(serverOptions).toStringList();
    for (const char* name : {"page-ranges", "page-set"})
        if (const qsizetype at = options.indexOf(name); at >= 0 && at + 1 < options.size())
            options.remove(at, 2);
    printer.printEngine()->setProperty(serverOptions, options);
}

} // namespace

void chooseSheet(QPagedPaintDevice& device) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(true);
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Landscape);
    device.setPageMargins({});
}

void printSheets(QPrinter& printer, const std::vector<Drawing>& sheets) {
    if (sheets.empty())
        return;
    if (const QString path = printer.outputFileName(); !path.isEmpty()) {
        replaceFile(path, written([&](QIODevice& device) {
                        QPdfWriter pdf(&device);
                        pdf.setCreator(product::name);
                        pdf.setTitle(printer.docName());
                        return paintJob(pdf, sheets);
                    }));
        return;
    }
    keepPageChoiceFromServer(printer);
    for (const Drawing& sheet : sheets)
        if (!paintJob(printer, {&sheet, 1}) || printer.printerState() == QPrinter::Error)
            throw Error::about(ErrorNumber::AccessDenied, printer.printerName());
}

QByteArray documentOf(const std::vector<ExportedPicture>& pictures) {
    constexpr double dotsPerMillimetre = 300 / 25.4;
    constexpr double overhang = 1.5; // The number at the end of an axis may stick out of its picture, in mm.
    QTextDocument document;
    QTextCursor cursor(&document);
    for (const ExportedPicture& picture : pictures) {
        Drawing framed;
        framed.place(picture.drawing, {overhang, overhang});
        const QSizeF size = picture.size + 2 * QSizeF(overhang, overhang);
        document.addResource(QTextDocument::ImageResource, picture.name,
                             toImage(framed, size, dotsPerMillimetre, picture.background));
        QTextImageFormat image;
        image.setName(picture.name);
        image.setWidth(size.width() * pixelsPerMillimetre);
        image.setHeight(size.height() * pixelsPerMillimetre);
        image.setQuality(100); // Lossless.
        cursor.insertText(picture.name);
        cursor.insertBlock();
        cursor.insertImage(image);
        cursor.insertBlock({}, {});
    }
    return written([&](QIODevice& device) { return QTextDocumentWriter(&device, "odf").write(&document); });
}

QByteArray bitmapOf(const QImage& image) {
    return written([&](QIODevice& device) { return image.save(&device, "BMP"); });
}

} // namespace ostralim
