#include "scene3d/ui/form63_tables.h"

namespace gelva {

namespace {

const CaptionSetting kCaptions[] = {
    {190, "Form63"}, {191, "Frame3"}, {192, "Frame2"}, {193, "Check1"},    {194, "Check2"}, {195, "Check3"},
    {196, "Check5"}, {197, "Check6"}, {198, "Check7"}, {199, "Command19"}, {75, "Command18"},
};

// Two arrows of the pan pad, top centre and top right, have no hint.
const StatusHint kHints[] = {
    {"Command14", 820}, {"Command4", 820}, {"Command6", 820}, {"Command7", 820}, {"Command8", 820},
    {"Command9", 820},  {"Command5", 821}, {"Frame1", 822},   {"Frame2", 823},   {"Frame3", 824},
    {"Picture1", 825},
};

}  // namespace

std::span<const CaptionSetting> captionsForm63() { return kCaptions; }
std::span<const StatusHint> hintsForm63() { return kHints; }

}  // namespace gelva
