#pragma once

#include <string>
#include <string_view>

#include "engine/line_tests.h"

// A plain-language reading of a row's condition text, one line of reading per condition line, for
// the condition field's tooltip: "I|F|和值=12T|D:百位=9" reads
// "若上期和值为12，则删除百位为9的号码". The lines are split and parsed by the same functions the
// filter run uses, so the reading says what the run will do with them.
namespace kelto {

// The reading of one line judged by `test`.
std::string ReadConditionLine(std::string_view line, LineTest test);

// Every line of `condition_text` read, joined with "\n"; empty for a text without lines.
std::string ReadConditionText(std::string_view condition_text, LineTest test);

}  // namespace kelto
