#include "workbench/host/module_table.h"

#include <array>

namespace kelto {
namespace {

using A = ModuleArgs;

// "Character" is the trait editor's family; the same editor may also answer as "SttLeach".
constexpr std::array<RowModule, 21> kRowModules = {{
    {6, "sBoldCut", "GetCourageFrmClass", A::kApplication, "Courage", "CourageCancel",
     "CourageNull"},
    {7, "sOrderer", "GetDataSortFrmClass", A::kApplication, "DataSort", "DataSortCancel",
     "DataSortNull"},
    {8, "sAddUp", "GetSumValueFrmClass", A::kApplication, "SumValue", "SumValueCancel",
     "SumValueNull"},
    {9, "sPastCut", "GetHistoryFrmClass", A::kApplicationCount, "History", "HistoryCancel",
     "HistoryNull"},
    {10, "sHolder", "SettingContainFrmClass", A::kApplication, "SttCntn", "SttCntnCancel",
     "SttCntnNull"},
    {11, "sTraits", "GetCharacterFrm", A::kApplicationIssue, "Character", "CharacterCancel",
     "CharacterNull"},
    {11, "sTraits", "GetCharacterFrm", A::kApplicationIssue, "SttLeach", "SttLeachCancel",
     "SttLeachNull"},
    {18, "sTotals", "GetSummValueFrmClass", A::kApplication, "SummValue", "SummValueCancel",
     "SummValueNull"},
    {19, "sParity", "GetOddEvFrmClass", A::kApplication, "OddEv", "OddEvCancel", "OddEvNull"},
    {20, "sMagnitude", "GetBSFrmClass", A::kApplication, "BS", "BSCancel", "BSNull"},
    {21, "sResidue", "GetRFovFrmClass", A::kApplication, "RFov", "RFovCancel", "RFovNull"},
    {22, "sPairs", "GetTwoFrmClass", A::kApplication, "Two", "TwoCancel", "TwoNull"},
    {23, "sSpread", "GetACFilterFrmClass", A::kApplication, "ACFilter", "ACFilterCancel",
     "ACFilterNull"},
    {24, "sRules", "GetConditionFrmClass", A::kApplication, "Condition", "ConditionCancel",
     "ConditionNull"},
    {25, "sDigitCut", "GetCodeFrmClass", A::kApplication, "Code", "CodeCancel", "CodeNull"},
    {26, "sRoads", "Get012FrmClass", A::kApplication, "012", "012Cancel", "012Null"},
    {27, "sStraight", "GetDirectFrmClass", A::kApplication, "Direct", "DirectCancel", "DirectNull"},
    {28, "sLinkage", "GetRelationShip", A::kApplication, "RealtionShip", "RealtionShipCancel",
     "RealtionShipNull"},
    {29, "sSmartPick", "GetIntelligenceFrmClass", A::kApplication, "Intelligence",
     "IntelligenceCancel", "IntelligenceNull"},
    {30, "sPlacing", "GetOrientationFrmClass", A::kApplication, "Orientataion", "OrientationCancel",
     "OrientationNull"},
    {31, "sLinkagePlus", "GetSuperRelationShip", A::kIssueApplication, "SuperRelationShip",
     "SuperRelationShipCancel", "SuperRelationShipNull"},
}};

constexpr std::array<GuideModule, 10> kGuideModules = {{
    {"uWizard1", "GetFirFrmClass", A::kApplication, "ToFir", ""},
    {"uWizard2", "GetSecFrmClass", A::kApplication, "ToSec", "FirNull"},
    {"uWizard3", "GetThirFrmClass", A::kApplication, "ToThir", "SecNull"},
    {"uWizard4", "GetFrthFrmClass", A::kApplication, "ToFrth", "ThirNull"},
    {"uWizard5", "GetFiveFrmClass", A::kApplication, "ToFive", "FrthNull"},
    {"uWizard6", "GetSixFrmClass", A::kApplication, "ToSix", "FiveNull"},
    {"uWizard7", "GetSevnFrmClass", A::kApplicationCount, "ToSevn", "SixNull"},
    {"uWizard8", "GetEightFrmClass", A::kApplication, "ToEight", "SevnNull"},
    {"uWizard9", "GetNineFrmClass", A::kApplication, "ToNine", "EightNull"},
    {"uWizard10", "GetTenFrmClass", A::kApplication, "ToTen", "NineNull"},
}};

// Registered but acted on by nobody in the workbench.
constexpr std::string_view kQuietMessages[] = {
    "Group",      "GroupCancel", "GroupNull", "FirCancel",  "SecCancel",   "ThirCancel",
    "FrthCancel", "FiveCancel",  "SixCancel", "SevnCancel", "EightCancel", "NineCancel",
    "Ten",        "TenCancel",   "TenNull",   "SetState",   "Cancel"};

}  // namespace

std::span<const RowModule> RowModules() { return kRowModules; }

const RowModule* FindRowModule(int row) {
  for (const RowModule& m : kRowModules) {
    if (m.row == row) return &m;
  }
  return nullptr;
}

std::span<const GuideModule> GuideModules() { return kGuideModules; }

std::vector<std::string> WorkbenchMessageNames() {
  std::vector<std::string> names;
  for (const RowModule& m : kRowModules) {
    names.emplace_back(m.base);
    names.emplace_back(m.cancel);
    names.emplace_back(m.null);
  }
  for (const GuideModule& g : kGuideModules) {
    names.emplace_back(g.message);
    if (!g.null_message.empty()) names.emplace_back(g.null_message);
  }
  for (std::string_view q : kQuietMessages) names.emplace_back(q);
  return names;
}

}  // namespace kelto
