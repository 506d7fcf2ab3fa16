#include "bench/benchdescription.h"

#include "core/failure.h"
#include "core/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace vlr16::bench {

namespace {

QString prefix(const QString& fileName) {
    return QCoreApplication::translate("BenchDescription", "Описание стенда «%1»: ")
        .arg(QDir::toNativeSeparators(fileName));
}

[[noreturn]] void fail(const QString& fileName, const QString& reason) {
    throw Failure(prefix(fileName) + reason);
}

QString number(double v) {
    return QString::number(v, 'g', 10);
}

struct NumberKey {
    const char* key;
    double BenchDescription::*field;
    double low;
    double high;
};

const NumberKey kNumbers[] = {
    {"supply_kV", &BenchDescription::supplyKilovolts, 0.1, 30.0},
    {"permissible_V", &BenchDescription::permissibleVolts, 1.0, 1000.0},
    {"output_capacitor_uF", &BenchDescription::outputMicrofarads, 0.01, 1000.0},
    {"input_capacitor_uF", &BenchDescription::inputMicrofarads, 0.01, 1000.0},
    {"choke_H", &BenchDescription::chokeHenries, 0.001, 100.0},
    {"choke_winding_ohm", &BenchDescription::chokeOhms, 0.0, 100000.0},
    {"leak_time_constant_s", &BenchDescription::leakSeconds, 10.0, 1.0e7},
};

// Keys of earlier files, still read and checked but no longer used: the required discharge
// time, and the plate texts, which are now written from the values they name.
constexpr double kRequiredTimeLow = 0.1;
constexpr double kRequiredTimeHigh = 60.0;

constexpr double kResistorLow = 0.1;
constexpr double kResistorHigh = 10000.0;
constexpr qsizetype kPlateMax = 40;

double readNumber(const QJsonValue& v, const QString& key, double low, double high,
                  const QString& fileName) {
    const QString range =
        QCoreApplication::translate("BenchDescription", "«%1» должно быть числом от %2 до %3")
            .arg(key, number(low), number(high));
    if (!v.isDouble())
        fail(fileName, range);
    const double d = v.toDouble();
    if (!(d >= low && d <= high)) // also refuses NaN
        fail(fileName,
             range +
                 QCoreApplication::translate("BenchDescription", " (сейчас %1)").arg(number(d)));
    return d;
}

QString readPlate(const QJsonValue& v, const QString& key, const QString& fileName) {
    const QString rule = QCoreApplication::translate("BenchDescription",
                                                     "«%1» должно быть текстом от 1 до %2 символов")
                             .arg(key)
                             .arg(kPlateMax);
    if (!v.isString())
        fail(fileName, rule);
    const QString s = v.toString();
    // Any printable text, emoji included: refused are only control characters and halves
    // of a character. Characters are counted as people see them, not in UTF-16 units.
    qsizetype characters = 0;
    for (qsizetype i = 0; i < s.size(); ++i, ++characters) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (s[i].category() == QChar::Other_Control || s[i].isSurrogate())
            fail(fileName, rule + QCoreApplication::translate("BenchDescription",
                                                              " без управляющих символов"));
    }
    if (characters == 0 || characters > kPlateMax)
        fail(fileName, rule);
    return s;
}

void refuseUnknown(const QJsonObject& o, const QSet<QString>& known, const QString& where,
                   const QString& fileName) {
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!known.contains(it.key()))
            fail(fileName, QCoreApplication::translate("BenchDescription", "неизвестный ключ «%1»")
                               .arg(quotedText(where + it.key())));
}

void require(const QJsonObject& o, const QString& key, const QString& fileName) {
    if (!o.contains(key))
        fail(fileName, QCoreApplication::translate("BenchDescription", "нет ключа «%1»").arg(key));
}

// Line and column (both from 1) of a byte offset into UTF-8 text.
std::pair<int, int> lineAndColumn(const QByteArray& text, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    const int column =
        int(QString::fromUtf8(text.constData() + lineStart, offset - lineStart).size()) + 1;
    return {line, column};
}

// The plate texts of an earlier file: checked as they always were, then left unused.
void checkPlates(const QJsonValue& plates, const QString& fileName) {
    if (!plates.isObject())
        fail(fileName,
             QCoreApplication::translate(
                 "BenchDescription",
                 "«plates» должно быть объектом с текстами «capacitance» и «permissible»"));
    const QJsonObject o = plates.toObject();
    refuseUnknown(o, {QStringLiteral("capacitance"), QStringLiteral("permissible")},
                  QStringLiteral("plates."), fileName);
    for (const char* k : {"capacitance", "permissible"})
        if (!o.contains(QLatin1String(k)))
            fail(fileName, QCoreApplication::translate("BenchDescription", "нет ключа «plates.%1»")
                               .arg(QLatin1String(k)));
    readPlate(o.value(QStringLiteral("capacitance")), QStringLiteral("plates.capacitance"),
              fileName);
    readPlate(o.value(QStringLiteral("permissible")), QStringLiteral("plates.permissible"),
              fileName);
}

// The first key that an object of the (well-formed) JSON text repeats: its path, such as
// "plates.capacitance", and the byte offset of the repeat. QJsonDocument keeps the last of
// repeated keys without a word, so they are looked for here.
std::optional<std::pair<QString, qsizetype>> repeatedKey(const QByteArray& json) {
    struct Level {
        bool object;
        QString path;
        QSet<QString> keys;
        QString key;   // the key whose value comes next (objects)
        int index = 0; // the element that comes next (arrays)
    };
    std::vector<Level> levels;
    const auto childPath = [&levels]() -> QString {
        if (levels.empty())
            return {};
        const Level& l = levels.back();
        if (!l.object)
            return QStringLiteral("%1[%2]").arg(l.path).arg(l.index);
        return l.path.isEmpty() ? l.key : l.path + u'.' + l.key;
    };
    bool expectKey = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            levels.push_back({c == '{', childPath(), {}, {}, 0});
            expectKey = c == '{';
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            levels.pop_back();
            expectKey = false;
        } else if (c == ',' && !levels.empty()) {
            expectKey = levels.back().object;
            if (!levels.back().object)
                ++levels.back().index;
        } else if (c == '"') {
            const qsizetype start = i;
            bool escaped = false;
            for (++i; i < json.size() && (json[i] != '"' || escaped); ++i)
                escaped = !escaped && json[i] == '\\';
            if (!expectKey || levels.empty())
                continue;
            const QByteArray token = json.mid(start, i + 1 - start);
            const QString key =
                token.contains('\\')
                    ? QJsonDocument::fromJson('[' + token + ']').array().at(0).toString()
                    : QString::fromUtf8(token.mid(1, token.size() - 2));
            Level& l = levels.back();
            l.key = key;
            if (l.keys.contains(key))
                return std::pair{childPath(), start};
            l.keys.insert(key);
            expectKey = false;
        }
    }
    return std::nullopt;
}

} // namespace

QString descriptionFileName() {
    return QStringLiteral("LR16ElRab.json");
}

BenchDescription parseBenchDescription(const QByteArray& json, const QString& fileName) {
    if (json.size() > kMaxDescriptionBytes)
        fail(fileName, QCoreApplication::translate("BenchDescription", "файл больше %1 байт")
                           .arg(kMaxDescriptionBytes));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser reports the offset just past the character it stumbled on.
        const auto [line, column] = lineAndColumn(json, std::max<qsizetype>(0, error.offset - 1));
        fail(fileName, QCoreApplication::translate("BenchDescription",
                                                   "ошибка JSON в строке %1, столбце %2: %3")
                           .arg(line)
                           .arg(column)
                           .arg(error.errorString()));
    }
    if (const auto repeat = repeatedKey(json)) {
        const auto [line, column] = lineAndColumn(json, repeat->second);
        fail(fileName, QCoreApplication::translate("BenchDescription",
                                                   "ключ «%1» повторяется в строке %2, столбце %3")
                           .arg(quotedText(repeat->first))
                           .arg(line)
                           .arg(column));
    }
    if (!doc.isObject())
        fail(fileName, QCoreApplication::translate("BenchDescription",
                                                   "верхний уровень должен быть объектом JSON"));
    const QJsonObject root = doc.object();

    QSet<QString> known{QStringLiteral("s2_resistors_kOhm"), QStringLiteral("plates"),
                        QStringLiteral("required_time_s"), QStringLiteral("comment")};
    for (const NumberKey& k : kNumbers)
        known.insert(QLatin1String(k.key));
    refuseUnknown(root, known, {}, fileName);

    BenchDescription d;
    for (const NumberKey& k : kNumbers) {
        const QString key = QLatin1String(k.key);
        require(root, key, fileName);
        d.*k.field = readNumber(root.value(key), key, k.low, k.high, fileName);
    }
    if (!(d.permissibleVolts < d.supplyKilovolts * 1000.0))
        fail(fileName,
             QCoreApplication::translate(
                 "BenchDescription", "«permissible_V» должно быть меньше напряжения питания (%1 В)")
                 .arg(number(d.supplyKilovolts * 1000.0)));

    const QString rKey = QStringLiteral("s2_resistors_kOhm");
    require(root, rKey, fileName);
    const QJsonValue rv = root.value(rKey);
    if (!rv.isArray() || rv.toArray().size() != kS2PositionCount)
        fail(fileName, QCoreApplication::translate(
                           "BenchDescription", "«%1» должно быть списком из %2 чисел от %3 до %4")
                           .arg(rKey, QString::number(kS2PositionCount), number(kResistorLow),
                                number(kResistorHigh)));
    const QJsonArray ra = rv.toArray();
    for (int i = 0; i < kS2PositionCount; ++i)
        d.resistorKiloohms[std::size_t(i)] =
            readNumber(ra.at(i), QStringLiteral("%1[%2]").arg(rKey).arg(i), kResistorLow,
                       kResistorHigh, fileName);

    const QString tKey = QStringLiteral("required_time_s");
    if (root.contains(tKey))
        readNumber(root.value(tKey), tKey, kRequiredTimeLow, kRequiredTimeHigh, fileName);

    const QString pKey = QStringLiteral("plates");
    if (root.contains(pKey))
        checkPlates(root.value(pKey), fileName);

    const QJsonValue comment = root.value(QStringLiteral("comment"));
    if (!comment.isUndefined() && !comment.isString())
        fail(fileName,
             QCoreApplication::translate("BenchDescription", "«comment» должно быть текстом"));
    return d;
}

BenchDescription loadBenchDescription(const QString& path) {
    return parseBenchDescription(readWholeFile(path, kMaxDescriptionBytes), path);
}

} // namespace vlr16::bench
