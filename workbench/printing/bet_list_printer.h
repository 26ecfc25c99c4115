#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "workbench/schemes/print_layout.h"

class QPrinter;
class QWidget;

// The printed bet list: one drawing routine for the printer, the print preview and the PDF file, so
// the three always show the same page.
namespace kelto {

// "宋体" when it is installed, else the first installed family that writes simplified Chinese, else
// the application's default family.
QString PrintFontFamily();

// Whether the system knows a printer. Qt's enquiry cannot fail, so kFailed is never returned here.
schemes::PrinterEnquiry EnquirePrinters();

// Draws the headings and bets on `printer`, set to the fixed resolution first; a list longer than
// the page continues on further pages. False when the printer cannot be drawn on.
bool PaintBetList(QPrinter& printer, const std::vector<std::string>& headings, const BetList& bets);

// A print job on the default printer (the first one when none is the default).
bool PrintBetListOnDefaultPrinter(const std::vector<std::string>& headings, const BetList& bets);

// The same page as a PDF file. False with `error` set when it cannot be written.
bool PrintBetListToPdf(const std::filesystem::path& path, const std::vector<std::string>& headings,
                       const BetList& bets, std::string* error = nullptr);

// The print preview dialog, modal over `parent`; printing from it uses the same drawing.
void PreviewBetList(QWidget* parent, const std::vector<std::string>& headings, const BetList& bets);

}  // namespace kelto
