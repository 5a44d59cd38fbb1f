// The bytes of a BMP file.
#include <sys/mman.h>
#include <unistd.h>

#include "fuzz.h"
#include "xls/writer/sheet/picture.h"

void ledgerbox::fuzz(QByteArrayView input) {
    // A file in memory is far quicker than one on disk.
    static const int file = memfd_create("input", 0);
    require(ftruncate(file, 0) == 0 && pwrite(file, input.data(), input.size(), 0) == input.size(),
            "the input is written");
    bool refused = false;
    const xls::Reporter reporter([&](const QString&, const QString&) { refused = true; });
    const auto bitmap = xls::of_check_bitmap("/proc/self/fd/" + QString::number(file), reporter);
    require(refused != bitmap.has_value(), "a file is either read or refused with a reason");
    if (!bitmap) return;
    require(bitmap->width > 0 && bitmap->height > 0, "a picture is not empty");
    require(bitmap->pixels.size() == (3 * qint64(bitmap->width) + 3) / 4 * 4 * bitmap->height,
            "every row is there");
}
