// The texts the package shows about the program: its menu entry, its AppStream metadata and
// its man page. Like every source text they are Russian; lupdate puts them into each
// language's translation (context "Package") with the program's texts, and the build
// (cmake/Languages.cmake) writes each language's into the files it makes. The second string
// of each says where the text goes. This file is read by lupdate and the build, never
// compiled; its texts hold no double quote and no backslash.
#include <QtGlobal>

[[maybe_unused]] static const char* const packageTexts[][2] = {
    //: The name of this translation's language in English ("Kazakh" in the Kazakh
    //: translation): the man page and the package's description list the languages by it.
    QT_TRANSLATE_NOOP3("Package", "Russian", "this language, named in English"),
    //: The menu entry's and the software centre's name of the program.
    QT_TRANSLATE_NOOP3("Package", "Виртуальная лабораторная работа № 16", "program name"),
    //: The menu entry's generic name: what kind of program it is.
    QT_TRANSLATE_NOOP3("Package", "Лабораторная работа по электробезопасности", "kind of program"),
    //: The menu entry's tooltip.
    QT_TRANSLATE_NOOP3("Package",
                       "Снятие статических зарядов с конденсатора через Г- и П-образные фильтры",
                       "menu comment"),
    //: The words a menu search finds the program by, each followed by a semicolon.
    QT_TRANSLATE_NOOP3("Package", "электробезопасность;конденсатор;разряд;фильтр;лабораторная;",
                       "search keywords"),
    //: The software centre's one-line summary.
    QT_TRANSLATE_NOOP3("Package", "Снятие статических зарядов с конденсатора", "summary"),
    //: The software centre's description, its first paragraph.
    QT_TRANSLATE_NOOP3("Package",
                       "Лабораторная работа по курсу электробезопасности: снятие остаточного "
                       "заряда с конденсатора фильтра через разрядные цепи с Г-образным и "
                       "П-образным фильтрами.",
                       "description"),
    //: The software centre's description, its second paragraph.
    QT_TRANSLATE_NOOP3("Package",
                       "Студент читает теорию, работает с моделью лабораторного стенда, вводит "
                       "показания приборов, получает расчёт оптимального разрядного резистора, "
                       "видит графики времени разряда для обоих фильтров, просматривает и "
                       "печатает отчёт.",
                       "description, second paragraph"),
};
