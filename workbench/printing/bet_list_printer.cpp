/*
 * Prints a bet list through Qt. PaintBetList fixes the resolution, asks schemes::PrintLayout for
 * positioned texts that fit the page height, and paints them page by page. The three callers set
 * up a printer for the default device, a PDF file or a preview dialog, and then hand it to
 * PaintBetList. The font is picked from the installed families so the Chinese headings render.
 */
#include "workbench/printing/bet_list_printer.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kelto {
namespace {

constexpr int kPointSize = 12;

QString Qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

QFont PrintFont() {
  QFont font(PrintFontFamily());
  font.setPointSize(kPointSize);
  return font;
}

}  // namespace

QString PrintFontFamily() {
  // Families are tried in order: the three named ones by case-insensitive name, then the first
  // proportional Simplified Chinese family, then any Chinese family, and finally the default
  // font's family.
  const QStringList families = QFontDatabase::families();
  for (const QString& wanted :
       {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun")}) {
    if (families.contains(wanted, Qt::CaseInsensitive)) return wanted;
  }
  const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  // A proportional family reads better than its monospaced twin.
  for (const QString& family : chinese) {
    if (!QFontDatabase::isFixedPitch(family)) return family;
  }
  if (!chinese.isEmpty()) return chinese.front();
  return QFont().family();
}

schemes::PrinterEnquiry EnquirePrinters() {
  return QPrinterInfo::availablePrinterNames().isEmpty() ? schemes::PrinterEnquiry::kNone
                                                         : schemes::PrinterEnquiry::kFound;
}

bool PaintBetList(QPrinter& printer, const std::vector<std::string>& headings,
                  const BetList& bets) {
  // The resolution is set before layout so the layout's pixel positions and the page's paint
  // rectangle share the same scale.
  printer.setResolution(schemes::kPrintResolution);
  printer.setFullPage(false);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(PrintFont());
  const QFontMetrics metrics(painter.font(), &printer);
  const int page_height = printer.pageLayout().paintRectPixels(schemes::kPrintResolution).height();
  // One line height is taken off the page height so that a line placed at the last allowed
  // position still fits on the page.
  const std::vector<schemes::PrintedText> texts =
      schemes::PrintLayout(headings, bets, page_height - metrics.height());
  int page = 0;
  for (const schemes::PrintedText& t : texts) {
    // Texts are expected in page order. A text for a later page emits blank new pages until the
    // painter reaches it, and an earlier page is never revisited.
    while (page < t.page) {
      printer.newPage();
      ++page;
    }
    // A position names the top left of the text, as the printer's text output takes it.
    painter.drawText(t.x, t.y + metrics.ascent(), Qs(t.text));
  }
  // end() reports whether the output was finished, and that is the result.
  return painter.end();
}

bool PrintBetListOnDefaultPrinter(const std::vector<std::string>& headings, const BetList& bets) {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // Without a default printer the first available printer is used; with none at all, printing
  // fails.
  if (info.isNull()) {
    const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    if (all.isEmpty()) return false;
    info = all.front();
  }
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("排列三Zerran投注结果"));
  return PaintBetList(printer, headings, bets);
}

bool PrintBetListToPdf(const std::filesystem::path& path, const std::vector<std::string>& headings,
                       const BetList& bets, std::string* error) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString file = QString::fromStdString(path.string());
  printer.setOutputFileName(file);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(QStringLiteral("排列三Zerran投注结果"));
  // Success also needs the file to exist afterwards, not just a finished paint.
  if (PaintBetList(printer, headings, bets) && QFileInfo::exists(file)) return true;
  if (error) *error = "无法写入文件“" + path.string() + "”";
  return false;
}

void PreviewBetList(QWidget* parent, const std::vector<std::string>& headings,
                    const BetList& bets) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setResolution(schemes::kPrintResolution);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("打印预览"));
  // The preview repaints through this lambda on each request. headings and bets are captured by
  // reference and used only while exec() runs.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&](QPrinter* p) { PaintBetList(*p, headings, bets); });
  dialog.exec();
}

}  // namespace kelto
