/*
 * Keeps the captions and status hints of the JORAVEN window as two constant tables, and composes
 * the window title for a pile. The tables tie language entry numbers to control names, leaving the
 * texts themselves to the session's language table.
 */
#include "calc/joraven/ui/form20_textes.h"

#include "frame/ui/session.h"

namespace gelva::joraven {

namespace {
constexpr CaptionProperty kTab = CaptionProperty::Tab;

// The entry comes first, then the control; tab rows add a zero-based index, so {419, "SSTab1",
// kTab, 2} captions the third tab. One entry may serve several controls, as 263 does for five
// buttons. Controls are named by strings, so the compiler won't notice a renamed one.
constexpr CaptionSetting kReglages[] = {
    {1039, "Form20"},   {402, "Frame3"},    {403, "Frame1"},    {404, "Option3"},   {405, "Option4"},
    {406, "Option5"},   {407, "Frame5"},    {408, "Option6"},   {409, "Option7"},   {410, "Check2"},
    {411, "Check3"},    {412, "Frame4"},    {413, "Command23"}, {414, "Command16"}, {415, "Command29"},
    {416, "Command8"},  {417, "Label6"},
    {403, "SSTab1", kTab, 0}, {315, "SSTab1", kTab, 1}, {419, "SSTab1", kTab, 2}, {420, "SSTab1", kTab, 5},
    {239, "Frame7"},    {196, "Frame12"},   {346, "Label14"},   {354, "Label1"},    {273, "Label5"},
    {421, "Label3"},    {65, "Frame6"},     {372, "Command19"}, {401, "Command21"},
    {263, "Command4"},  {263, "Command9"},  {263, "Command18"}, {263, "Command26"}, {263, "Command13"},
    {264, "Command1"},  {264, "Command6"},  {264, "Command11"}, {264, "Command2"},  {264, "Command24"},
    {264, "Command15"},
    {34, "Command3"},   {34, "Command7"},   {34, "Command22"},  {34, "Command27"},  {34, "Command12"},
    {108, "Command5"},  {108, "Command10"}, {108, "Command17"}, {108, "Command25"}, {108, "Command14"},
};

// Here the control comes first and the entry second, the reverse of kReglages.
constexpr StatusHint kAides[] = {
    {"SSTab1Rangees", 690}, {"Frame7", 681},  {"Frame1", 705},    {"Frame3", 707},    {"Frame4", 708},
    {"Frame5", 709},    {"Frame6", 710},    {"Frame8", 711},
    {"Command1", 668},  {"Command6", 668},  {"Command11", 668}, {"Command15", 668},
    {"Command2", 671},  {"Command24", 669},
    {"Command3", 669},  {"Command7", 669},  {"Command12", 669},
    {"Command5", 671},  {"Command10", 671}, {"Command14", 671},
    {"Command4", 672},  {"Command9", 672},  {"Command13", 672},
    {"Grid1", 712},     {"Grid2", 712},     {"Grid3", 712},     {"Grid4", 712},     {"Grid5", 712},
    {"Command19", 702}, {"Command21", 694}, {"Command8", 703},
};

}  // namespace

// Both spans view constant arrays with static storage, so callers may keep them without copying.
std::span<const CaptionSetting> reglagesForm20() { return kReglages; }
std::span<const StatusHint> aidesForm20() { return kAides; }

// The blank belongs to the format, not to the language entry: pile 3 appends " 3".
QString legendePieu(int pile) { return Session::instance().TabTXT(kTextePieu) + QString(" %1").arg(pile); }

}  // namespace gelva::joraven
