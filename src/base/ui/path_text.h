#pragma once
// File names are bytes. A name that is not UTF-8 (one unpacked from a Windows archive) keeps
// its bytes through a QString: each byte that UTF-8 cannot read is held as a code unit of its
// own, U+DC80 to U+DCFF, which no character of a name can be. Qt's own file calls cannot take
// such a name; the program's files are read and written from the bytes.
#include <QString>
#include <string>
#include <string_view>

namespace gelva {

QString pathText(std::string_view bytes);
std::string pathBytes(const QString& text);
// The name as a user reads it: UTF-8, or else the Windows code page it came from.
QString pathShown(std::string_view bytes);

}  // namespace gelva
