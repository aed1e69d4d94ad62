// Writing the generator's files: little-endian header fields, and the finished bytes to disk.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <cstdio>

namespace AssetGen {

inline void Put16(QByteArray& b, quint16 v) {
  char le[2];
  qToLittleEndian(v, le);
  b.append(le, 2);
}

inline void Put32(QByteArray& b, quint32 v) {
  char le[4];
  qToLittleEndian(v, le);
  b.append(le, 4);
}

// Writes the whole file; false (and a line on stderr) when it cannot.
inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace AssetGen
