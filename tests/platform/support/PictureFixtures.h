// Picture files for tests, good and bad, made in memory: encoded pictures, and pictures whose
// header claims a size they do not have or that hold far more passes than a picture needs.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

QImage Filled(int width, int height, const QColor& color);
// A picture whose coded data fills most of its file (noise).
QImage Speckled(int side);
// The picture encoded in a format the toolkit can write ("jpeg", "png", "bmp").
QByteArray Encode(const QImage& image, const char* format, bool progressive = false);
// The smallest GIF: one white pixel (no GIF writer comes with the toolkit).
QByteArray OnePixelGif();
// A real PNG whose header claims another size.
QByteArray PngClaiming(int width, int height);
// A real JPEG whose header claims another size; its coded data then ends long before the picture.
QByteArray JpegClaiming(int width, int height);
// A progressive JPEG of a grey square with one of its passes repeated `extra` times; every repeat
// is one more pass of the decoder over the whole picture.
QByteArray JpegWithExtraPasses(int side, int extra);
// Writes the bytes as the whole file; false when it cannot.
bool WriteFile(const QString& path, const QByteArray& bytes);
