// Little-endian fields of the file headers the generator writes.
#pragma once

#include <QByteArray>
#include <QtEndian>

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

}  // namespace AssetGen
