#pragma once
// The resistors of S2 in the bench descriptions the tests write: a value per position, so that
// a description follows the number of positions.
#include "core/s2positions.h"

#include <QByteArray>
#include <QList>

namespace vlr16::testing {

// The resistors as delivered, each plus `added` kiloohms.
inline QList<double> deliveredResistors(double added = 0) {
    QList<double> out;
    for (double r : kDeliveredResistorKiloohms)
        out << r + added;
    return out;
}

// The list as the description writes it: [20, 33, 47].
inline QByteArray resistorsJson(const QList<double>& kiloohms) {
    QByteArrayList values;
    for (double r : kiloohms)
        values << QByteArray::number(r);
    return '[' + values.join(", ") + ']';
}

} // namespace vlr16::testing
