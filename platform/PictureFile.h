// Reading a picture file that the player put somewhere: a scenery picture or the background the
// settings file names. Only a plain file is opened, a pipe or a device never waited on, and no
// picture is decoded that would take more memory or time than a very large screen's picture.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The largest picture read, in pixels: 8192 x 4096 (an 8K screen's picture fits), 128 MiB at
// 32 bits a pixel.
inline constexpr qint64 kMaxPicturePixels = 8192LL * 4096;

// The largest picture file read: far more than the largest picture takes in any common format,
// and a bound on the time spent reading a file that only claims to be a picture.
inline constexpr qint64 kMaxPictureBytes = 256LL * 1024 * 1024;

// A progressive JPEG is drawn in passes ("scans") over the whole picture, and nothing stops a
// file from holding thousands of them. This bounds passes times pixels: a hundred passes over
// the largest picture, far more over a small one. Ordinary pictures use about ten.
inline constexpr qint64 kMaxScanPixels = 100 * kMaxPicturePixels;

struct PictureRead {
  enum class Problem {
    None,
    Missing,      // no file at that path
    Unreadable,   // there, but this user may not read it
    NotAPicture,  // a folder, a pipe, a text file, an unknown or broken picture
    Damaged,      // a picture with part of its data missing (a cut-off file)
    TooLarge,     // more pixels than kMaxPicturePixels, or a file over kMaxPictureBytes
    TooSlow,      // a JPEG with more passes than kMaxScanPixels allows
  };
  QImage image;  // null unless problem is None
  Problem problem = Problem::NotAPicture;
  QSize size;  // the size the file says it has, when it says
};

// Reads the picture at path. When it is larger than fit in either direction it is decoded
// scaled to exactly fit (it is shown stretched anyway), which for JPEG pictures also decodes
// far less; an empty fit keeps the picture's own size.
PictureRead ReadPicture(const QString& path, const QSize& fit = {});
