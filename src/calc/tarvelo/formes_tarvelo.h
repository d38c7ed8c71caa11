#pragma once
// Number and field forms of the TARVELO listing and result table.
#include <string>
#include <string_view>

namespace gelva::tarvelo {

// A number joined into a text: 15 significant digits, a zero before the point ("0.5", "-0.25").
std::string texteNombre(double v);
// The same for a single-precision value (7 significant digits).
std::string texteNombreSingle(float v);
// Two decimals ("-2.50").
std::string F2(double v);
// Scientific with two decimals ("1.23E-02", "0.00E+00").
std::string Sci(double v);
// Right-aligned in n columns; a longer text is kept whole.
std::string R(std::string_view s, size_t n);
// Right-aligned in n columns, and at least one blank before it (result-table fields).
std::string champTable(std::string_view s, size_t n);
// Str() of a two-decimal text: " 14.12", " 1.5".
std::string StrF2(double v);

}  // namespace gelva::tarvelo
