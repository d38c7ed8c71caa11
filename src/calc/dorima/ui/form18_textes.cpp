/*
 * Ties caption and hint numbers to the DORIMA window's controls through three constant tables,
 * handed out as spans. Controls are named by strings, which the compiler does not check against
 * the window's members, so renaming a control means changing its rows here too. The arrays have
 * static storage, so a span stays valid for the whole run and callers need no copy.
 */
#include "calc/dorima/ui/form18_textes.h"

#include <array>

namespace gelva::dorima {

namespace {

constexpr CaptionProperty kOnglet = CaptionProperty::Tab;

// The number comes first here, the control second. One number may serve several controls, as 328
// does for Command8 and Command4. The four SSTab1 rows also carry a tab index from 0 to 3, so a
// change to Form18::kNbOnglets needs a matching change here.
const CaptionSetting kReglages[] = {
    {320, "Form18"},     {321, "Frame2"},    {322, "Frame6"},    {323, "Label1"},    {324, "Label2"},
    {346, "Label8"},     {325, "Label9"},    {326, "Label10"},   {327, "Command1"},  {328, "Command8"},
    {329, "Option6"},    {330, "Option7"},   {331, "Frame9"},    {332, "Frame3"},    {333, "Frame8"},
    {334, "Label5"},     {335, "Label13"},   {336, "Label14"},   {337, "Label12"},   {338, "Option3"},
    {339, "Option4"},    {328, "Command4"},  {340, "Command22"}, {341, "Command13"}, {343, "Option1"},
    {342, "Option2"},    {344, "Option5"},   {318, "Command19"}, {313, "Command27"}, {319, "Frame7"},
    {239, "Frame1"},     {256, "SSTab1", kOnglet, 0},            {315, "SSTab1", kOnglet, 1},
    {345, "SSTab1", kOnglet, 2},             {317, "SSTab1", kOnglet, 3},
    {333, "Frame4"},  // the supplement grid's frame, titled as the frame above it
    {263, "Command18"},  {263, "Command6"},  {263, "Command11"}, {263, "Command16"},
    {264, "Command3"},   {264, "Command5"},  {264, "Command10"}, {264, "Command14"},
    {34, "Command24"},   {34, "Command25"},  {34, "Command9"},   {34, "Command17"},
    {108, "Command2"},   {108, "Command7"},  {108, "Command12"}, {108, "Command15"},
};

// The control comes first here, the reverse of kReglages. Buttons repeated on each tab share a
// hint just as they share a caption: Command3, Command5, Command10 and Command14 have caption 264
// and hint 668.
const StatusHint kAides[] = {
    {"Frame1", 681},    {"Grid2", 622},     {"SSTab1", 690},    {"Command3", 668},  {"Command5", 668},
    {"Command10", 668}, {"Command14", 668}, {"Command24", 669}, {"Command25", 669}, {"Command9", 669},
    {"Command17", 669}, {"Command2", 671},  {"Command7", 671},  {"Command12", 671}, {"Command15", 671},
    {"Command18", 672}, {"Command6", 672},  {"Command11", 672}, {"Command16", 672}, {"Command13", 695},
    {"Command19", 696}, {"Command22", 697}, {"Command27", 698}, {"Command8", 699},
    // Beside the CALVORIN import, its own hint, or the bar would keep that import's.
    {"Command26", 1056},
};

// These numbers count in the messages, not in the interface texts that kAides uses, so a row
// cannot simply be moved from one table to the other.
constexpr AideMessage kAidesMessages[] = {
    {"Frame2", 59}, {"Frame3", 60}, {"Frame5", 61}, {"Frame6", 62}, {"Grid1", 63},
};

}  // namespace

std::span<const CaptionSetting> reglagesForm18() { return kReglages; }
std::span<const StatusHint> aidesForm18() { return kAides; }
std::span<const AideMessage> aidesMessagesForm18() { return kAidesMessages; }

}  // namespace gelva::dorima
