#pragma once

#include "pages/result_page.h"

class QPagedPaintDevice;
class QPrinter;

/// The ways in which result pages leave the program. Failures are thrown.
namespace ostralim {

/// Sets a printer to the sheet that the pages are drawn for: A4 landscape, measured from its corner.
void chooseSheet(QPagedPaintDevice& device);

/// Prints each sheet as a job of its own; when the printer is a file, all go into that one PDF.
void printSheets(QPrinter& printer, const std::vector<Drawing>& sheets);

/// An OpenDocument text with the name and the image of each picture.
QByteArray documentOf(const std::vector<ExportedPicture>& pictures);

/// An image as the contents of a BMP file.
QByteArray bitmapOf(const QImage& image);

} // namespace ostralim
