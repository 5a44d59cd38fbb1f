#pragma once

#include <QImage>
#include <QString>

// The pictures of uo_xpbutton. What cannot be loaded is a null image; file names may use either slash.
namespace ledgerbox {

// A square picture. The first of these that the name contains, in either case, decides what it is:
//   ".ico"  an icon file
//   ".bmp"  a bitmap file, transparent wherever it has the colour of its top left pixel
//   "!"     one of the program's own icons: "Print!" is the icon "print"
QImage of_load_picture(const QString& name, int size);

// An opaque bitmap file, scaled to `size`.
QImage load_bitmap(const QString& file, QSize size);

}  // namespace ledgerbox
