// Turns a PNG into the pixels the program shows, once at build time, so that opening the window
// decodes nothing: the first image decoded at run time also makes Qt look through its image
// plug-ins, which costs more than the logo itself.
//
//   lomvera_picture_baker IN.png OUT.argb32
//
// OUT holds the width and the height as 32-bit little-endian numbers, then the rows of
// premultiplied 0xAARRGGBB pixels, each a 32-bit little-endian number, top row first.
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.png OUT.argb32\n", argv[0]);
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QByteArray baked;
    auto append = [&baked](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        baked.append(reinterpret_cast<const char*>(&little), sizeof little);
    };
    append(static_cast<quint32>(image.width()));
    append(static_cast<quint32>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            append(row[x]);
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(baked) != baked.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
