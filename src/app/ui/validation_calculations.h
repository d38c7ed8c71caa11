#pragma once
// The validation tool's runs of the two modules calculated in the program: each data file in a
// fresh record (or a fresh project), the open project left alone.
namespace gelva {

void installValidationCalculations();

}  // namespace gelva
