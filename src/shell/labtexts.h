/*
 * Supplies the heading wording for the lab-work screens and writes it into their labels. Each text
 * function hands byLanguage the caller's flag with the Russian wording first and the Kazakh
 * second, so that order must be kept when a text is added. setHeaders applies one flag to the
 * three common headings and takes the fourth ready-made.
 */
#pragma once
// The header texts that the lab-work screens share, in both languages.
#include "core/language.h"
#include "widgets/components.h"

namespace vlr16::labtexts {

inline QString banner(const QString& flag) {
    // The Kazakh strings use code points such as Ќ and Ў where Unicode Kazakh has Қ and Ұ, so a
    // search for the usual spelling does not find them.
    return byLanguage(flag, QStringLiteral("ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ"),
                      QStringLiteral("ВИРТУАЛДЫ ЗЕРТХАНАЛЫЌ ЖЎМЫСТАР"));
}
inline QString course(const QString& flag) {
    return byLanguage(flag, QStringLiteral("ЭЛЕКТРОБЕЗОПАСНОСТЬ"),
                      QStringLiteral("ЭЛЕКТРЌАУІПСІЗДІГІ"));
}
inline QString topic(const QString& flag) {
    return byLanguage(flag, QStringLiteral("Снятие статистических зарядов с конденсатора"),
                      QStringLiteral("Статикалыќ зарядтарды конденсатордан алу"));
}
inline QString theoryPart(const QString& flag) {
    return byLanguage(flag, QStringLiteral("Теоретическая часть лабораторной работы"),
                      QStringLiteral("Зертханалыќ жўмыстыѕ теориялыќ бґлімі"));
}
inline QString practicalPart(const QString& flag) {
    return byLanguage(flag, QStringLiteral("Практическая часть лабораторной работы"),
                      QStringLiteral("Зертханалыќ жўмыстыѕ тјжірибелік бґлімі"));
}
inline QString reportPart(const QString& flag) {
    return byLanguage(flag, QStringLiteral("Отчет о проделанной лабораторной работе"),
                      QStringLiteral("Жасалынєан зертханалыќ жўмыс туралы есеп-беру"));
}

// Banner, course name, lab topic and part title of a lab-work screen.
inline void setHeaders(const QString& flag, HeaderLabel* bannerLabel, HeaderLabel* courseLabel,
                       HeaderLabel* topicLabel, HeaderLabel* partLabel, const QString& part) {
    bannerLabel->setCaption(banner(flag));
    courseLabel->setCaption(course(flag));
    topicLabel->setCaption(topic(flag));
    // The part title is not chosen here: the caller picks it, for instance with theoryPart, and
    // must use the same flag to keep all four headings in one language.
    partLabel->setCaption(part);
}

} // namespace vlr16::labtexts
