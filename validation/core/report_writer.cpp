/*
 * Writes the validation report as GBK HTML into a sink and records in ReportIndex the byte offsets
 * a paged viewer needs. The calls go WriteHead, then WriteDraw once per draw, then
 * WriteStatistics. Offsets come from position(), which is the bytes already flushed plus the
 * buffer, so they count from the start of the page. The fixed texts are encoded once into a shared
 * Fragments. The buffer goes to the sink when it reaches 1 MiB after a draw, at the statistics and
 * in the destructor.
 */
#include "validation/core/report_writer.h"

#include <charconv>

#include "common/text.h"

namespace kelto::validation {
namespace {

// ReadReportPage cuts "</body></html>\r\n" off the end of the file, so the page's last line must
// end with this CRLF.
constexpr std::string_view kNewLine = "\r\n";

// The fixed texts of the page, in GBK, encoded once.
struct Fragments {
  std::string head, header, table;
  std::string tolerance_plain, tolerance_spaced, wrong_cell, right_plain, right_capital_w,
      right_capital_b, match, mismatch, statistics_open, range_open, end;
  std::array<std::string, StatisticsBlock::kRows> row_labels;
  std::string period_cell_close;

  Fragments() {
    // Texts holding Chinese are converted from UTF-8; pure ASCII ones such as `table` are used as
    // they are, because ASCII has the same bytes in GBK.
    auto g = [](std::string_view utf8) { return text::Utf8ToGbk(utf8); };
    head = g(
        R"(<head><title>Kelto3DVelkan过滤校验结果</title><meta http-equiv="Content-Type" content="text/html; charset=gb2312"><STYLE type=text/css>BODY {FONT-SIZE: 12px; COLOR: #666666; FONT-FAMILY: 宋体}TD {FONT-SIZE: 12px; COLOR: #666666; FONT-FAMILY: 宋体}Title {FONT-SIZE: 16px; COLOR: #666666; FONT-FAMILY: 宋体}.input {color: #000000; background-color: #ffffff; border: 1 solid #000000}</STYLE></head><style type="text/css"> table{table-layout: fixed;}td{word-break: break-all; word-wrap:break-word;}</style><body text="#000000" leftmargin="5" topmargin="5">)");
    table =
        R"(<table border="1" width="630" cellspacing="0" cellpadding="0" align="center" style="BORDER-COLLAPSE: collapse" bordercolor=#669999>)";
    header =
        table +
        g(R"(<tr align="center" bgcolor="#C0C0C0"><td width="80" height="25">被校验投注</td><td width="60">过滤名称</td><td width="200">过滤条件</td><td width="60">校验结果</td><td width="40">判定</td><td width="60">容错范围</td><td width="30">本容</td><td width="30">超容</td><td width="40">总容错</td></tr></table>)");
    // The two tolerance cells differ only by a space after the rowspan's closing quote; WriteDraw
    // writes the opening of the cell.
    tolerance_plain = g(R"("width="60">本容(无)<br>超容(无)</td>)");
    tolerance_spaced = g(R"(" width="60">本容(无)<br>超容(无)</td>)");
    wrong_cell = g(R"(<td width="40"><font color="red">错</font></td>)");
    right_plain = g(R"(<td width="40"><font color="blue">对</font></td>)");
    right_capital_w = g(R"(<td Width="40"><font color="blue">对</font></td>)");
    right_capital_b = g(R"(<td width="40"><font color="Blue">对</font></td>)");
    match = g("符合");
    mismatch = g("不符合");
    const std::string grey = R"(<tr align="center" bgcolor="#C0C0C0">)";
    statistics_open =
        g(R"(<br><br><font color="Blue">结果统计:</font><br>)") + table + grey +
        g(R"(<td width="630" height="25">历史验证统计报告</td></tr></table>)") + table + grey +
        g(R"(<td width="130" height="25">错误条件个数</td><td width="100">出现次数</td><td width="100">概率</td><td width="100">当前遗漏</td><td width="100">最大遗漏</td></tr>)");
    range_open =
        "</table><br><br>" + table + grey +
        g(R"(<td width="630" height="25">容错范围统计报告</td></tr></table>)") + table + grey +
        g(R"(<td width="105" height="25">错误范围</td><td width="105">出现次数</td><td width="105">最大遗漏</td><td width="105">错误范围</td><td width="105">出现次数</td><td width="105">最大遗漏</td></tr>)");
    end = "</table></body></html>";
    const char* labels[] = {"错误一个条件:", "错误二个条件:", "错误三个条件:",
                            "错误四个条件:", "错误四个以上:", "所有条件全对:"};
    for (int i = 0; i < StatisticsBlock::kRows; ++i) row_labels[i] = g(labels[i]);
    period_cell_close = g("期</td>");
  }
};

// Built on first use and then shared by every writer; a function-local static is initialised once,
// even across threads.
const Fragments& F() {
  static const Fragments fragments;
  return fragments;
}

const char* RowColour(int row) { return row % 2 == 0 ? "#AEEDFC" : "White"; }

}  // namespace

// Reserving the 1 MiB at which WriteDraw flushes means the buffer seldom has to grow.
ReportWriter::ReportWriter(ReportSink& sink) : sink_(sink) { buffer_.reserve(1 << 20); }

ReportWriter::~ReportWriter() { Flush(); }

void ReportWriter::Flush() {
  if (buffer_.empty()) return;
  sink_.Write(buffer_);
  // Adding to `flushed_` keeps positions counted from the start of the page after the buffer is
  // cleared.
  flushed_ += buffer_.size();
  buffer_.clear();
}

void ReportWriter::AppendNumber(long long n) {
  char digits[24];
  // 24 chars hold any long long with its sign, so the conversion cannot run out of room.
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  buffer_.append(digits, end);
}

void ReportWriter::WriteHead() {
  Append(F().head);
  Append(kNewLine);
  // The ends of the head's line and of the header's line are recorded apart, because
  // ReadReportPage reads these two ranges separately.
  index_.first_line_size = position();
  Append(F().header);
  Append(kNewLine);
  index_.head_size = position();
}

void ReportWriter::WriteDraw(const std::vector<FamilyItems>& families, const DrawOutcome& outcome) {
  const Fragments& f = F();
  // The table starts at the current position; its end is the next draw's start or
  // statistics_start.
  index_.draws.push_back({position(),
                          std::to_string(outcome.draw->issue) + "-" + outcome.draw->result,
                          outcome.rows, outcome.wrong_total});
  Append(f.table);
  // The draw cell goes only in the first row of the first family that has items, and it spans all
  // `outcome.rows` rows of the table.
  bool first_block = true;
  for (std::size_t fi = 0; fi < families.size(); ++fi) {
    const FamilyItems& family = families[fi];
    const std::vector<ItemVerdict>& verdicts = outcome.verdicts[fi];
    const std::size_t n = verdicts.size();
    if (n == 0) continue;
    const FamilyKind kind = family.family().kind;
    // General and trait blocks write "Width" in their right cell and a spaced tolerance cell;
    // cross blocks write "Blue".
    const bool capital_w = kind == FamilyKind::kGeneral || kind == FamilyKind::kTrait;
    const bool shows_match = kind == FamilyKind::kHistory || kind == FamilyKind::kCross;
    for (std::size_t i = 0; i < n; ++i) {
      Append(R"(<tr align="center">)");
      if (i == 0) {
        if (first_block) {
          Append(R"(<td nowrap rowspan=")");
          AppendNumber(outcome.rows);
          Append(R"("width="80">)");
          AppendNumber(outcome.draw->issue);
          Append("-");
          Append(outcome.draw->result);
          Append("</td>");
          first_block = false;
        }
        // Each family block's label, tolerance and count cells span its `n` rows and are written
        // only in its first row.
        Append(R"(<td  rowspan=")");
        AppendNumber(static_cast<long long>(n));
        Append(R"(" Width="60">)");
        Append(family.gbk_label());
        Append("</td>");
      }
      Append(R"(<td width="200">)");
      Append(family.gbk_item(i));
      Append("</td>");
      const ItemVerdict& v = verdicts[i];
      // An item with kNone gets no result cell and no verdict cell.
      if (v.verdict != Verdict::kNone) {
        const bool right = v.verdict == Verdict::kRight;
        Append(R"(<td width="60">)");
        // History and cross items show match or mismatch; trait items show their UTF-8 value,
        // converted to GBK each time; the others show the draw's result or their value.
        if (shows_match)
          Append(right ? f.match : f.mismatch);
        else if (kind == FamilyKind::kTrait)
          Append(text::Utf8ToGbk(v.value));
        else
          Append(ShownValue(v, *outcome.draw));  // digits
        Append("</td>");
        if (!right)
          Append(f.wrong_cell);
        else if (capital_w)
          Append(f.right_capital_w);
        else if (kind == FamilyKind::kCross)
          Append(f.right_capital_b);
        else
          Append(f.right_plain);
      }
      // `wrong` fills the 本容 cell, 超容 is written as 0 every time, and the total cell is 1 when any
      // item of the family is wrong. Example: 3 wrong gives 3, 0, 1.
      if (i == 0) {
        const int wrong = outcome.wrong[fi];
        Append(R"(<td rowspan=")");
        AppendNumber(static_cast<long long>(n));
        Append(capital_w ? f.tolerance_spaced : f.tolerance_plain);
        Append(R"(<td  rowspan=")");
        AppendNumber(static_cast<long long>(n));
        Append(R"(" width="30">)");
        AppendNumber(wrong);
        Append(R"(</td><td  rowspan=")");
        AppendNumber(static_cast<long long>(n));
        Append(R"(" width="30">0</td><td  rowspan=")");
        AppendNumber(static_cast<long long>(n));
        Append(R"(" width="40">)");
        Append(wrong > 0 ? "1" : "0");
        Append("</td>");
      }
      Append("</tr>");
    }
  }
  Append("</table>");
  // Flushing happens only between draws, so a single large table can carry the buffer past 1 MiB
  // before it goes out.
  if (buffer_.size() >= (1u << 20)) Flush();
}

void ReportWriter::WriteStatistics(const StatisticsBlock& block, int draw_count) {
  const Fragments& f = F();
  // This position is also where the last draw table ends, as DrawEnd reads it.
  index_.statistics_start = position();
  Append(f.statistics_open);
  for (int r = 0; r < StatisticsBlock::kRows; ++r) {
    const EventTrack& t = block.row(r);
    Append(R"(<tr align="center" bgcolor=")");
    Append(RowColour(r));
    Append(R"("><td width="130">)");
    Append(f.row_labels[r]);
    Append(R"(</td><td width="100">)");
    AppendNumber(t.occurrences);
    Append(f.period_cell_close);
    Append(R"(<td width="100">)");
    Append(Percentage(t.occurrences, draw_count));
    Append(R"(%</td><td width="100">)");
    AppendNumber(t.current);
    Append(f.period_cell_close);
    Append(R"(<td width="100">)");
    AppendNumber(t.largest);
    Append(f.period_cell_close);
    Append("</tr>");
  }
  Append(f.range_open);
  // The ten ranges fill five rows, two side by side: row r shows ranges 2r and 2r+1.
  for (int r = 0; r < StatisticsBlock::kRanges / 2; ++r) {
    Append(R"(<tr align="center" bgcolor=")");
    Append(RowColour(r));
    Append(R"(">)");
    for (int k = 2 * r; k < 2 * r + 2; ++k) {
      const EventTrack& t = block.range(k);
      Append(R"(<td width="105">)");
      AppendNumber(StatisticsBlock::kRangeBounds[k].first);
      Append("-");
      AppendNumber(StatisticsBlock::kRangeBounds[k].second);
      Append(R"(</td><td width="105">)");
      AppendNumber(t.occurrences);
      Append(f.period_cell_close);
      Append(R"(<td width="105">)");
      AppendNumber(t.largest);
      Append(f.period_cell_close);
    }
    Append("</tr>");
  }
  Append(f.end);
  Append(kNewLine);
  // The page's whole size is taken before the final flush; ShownWhole compares it with the budget.
  index_.size = position();
  Flush();
}

}  // namespace kelto::validation
