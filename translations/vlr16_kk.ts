<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk_KZ" sourcelanguage="ru_RU">
<context>
    <name>Bench</name>
    <message>
        <source>СЕТЬ 1</source>
        <translation>ТОРАП 1</translation>
    </message>
    <message>
        <source>Сброс секундомера</source>
        <translation>Секундомерді нөлге келтіру</translation>
    </message>
    <message>
        <source>СЕТЬ 2</source>
        <translation>ТОРАП 2</translation>
    </message>
    <message>
        <source>S2 положение %1</source>
        <translation>S2 %1 күйі</translation>
    </message>
    <message>
        <source>СБРОС</source>
        <translation>ТАСТАУ</translation>
    </message>
    <message>
        <source>БЛОК УНИВЕРСАЛЬНЫЙ</source>
        <translation>ӘМБЕБАП БЛОК</translation>
    </message>
    <message>
        <source>СЕКУНДОМЕР, с</source>
        <translation>СЕКУНДОМЕР, с</translation>
    </message>
    <message>
        <source>сброс</source>
        <translation>нөлге келтіру</translation>
    </message>
    <message>
        <source>СТЕНД</source>
        <translation>СТЕНД</translation>
    </message>
    <message>
        <source>ВОЛЬТМЕТР</source>
        <translation>ВОЛЬТМЕТР</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>қосулы</translation>
    </message>
    <message>
        <source>откл</source>
        <translation>ажыратулы</translation>
    </message>
    <message>
        <source>Секундомер</source>
        <translation>Секундомер</translation>
    </message>
    <message>
        <source>Вольтметр</source>
        <translation>Вольтметр</translation>
    </message>
    <message>
        <source>выключен</source>
        <translation>сөндірулі</translation>
    </message>
    <message>
        <source>Лабораторный стенд</source>
        <translation>Зертханалық стенд</translation>
    </message>
    <message>
        <source>В</source>
        <translation>В</translation>
    </message>
    <message>
        <source>кВ</source>
        <translation>кВ</translation>
    </message>
    <message>
        <source>кОм</source>
        <translation>кОм</translation>
    </message>
    <message>
        <source>с</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Cф = %1 мкФ</source>
        <translation>Cф = %1 мкФ</translation>
    </message>
    <message>
        <source>Uдоп = %1 В</source>
        <translation>Uдоп = %1 В</translation>
    </message>
</context>
<context>
    <name>BenchDescription</name>
    <message>
        <source>Описание стенда «%1»: </source>
        <translation>Описание стенда «%1»: </translation>
    </message>
    <message>
        <source>«%1» должно быть числом от %2 до %3</source>
        <translation>«%1» должно быть числом от %2 до %3</translation>
    </message>
    <message>
        <source> (сейчас %1)</source>
        <translation> (сейчас %1)</translation>
    </message>
    <message>
        <source>«%1» должно быть текстом от 1 до %2 символов</source>
        <translation>«%1» должно быть текстом от 1 до %2 символов</translation>
    </message>
    <message>
        <source> без управляющих символов</source>
        <translation> без управляющих символов</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>неизвестный ключ «%1»</translation>
    </message>
    <message>
        <source>нет ключа «%1»</source>
        <translation>нет ключа «%1»</translation>
    </message>
    <message>
        <source>«plates» должно быть объектом с текстами «capacitance» и «permissible»</source>
        <translation>«plates» должно быть объектом с текстами «capacitance» и «permissible»</translation>
    </message>
    <message>
        <source>нет ключа «plates.%1»</source>
        <translation>нет ключа «plates.%1»</translation>
    </message>
    <message>
        <source>файл больше %1 байт</source>
        <translation>файл больше %1 байт</translation>
    </message>
    <message>
        <source>ошибка JSON в строке %1, столбце %2: %3</source>
        <translation>ошибка JSON в строке %1, столбце %2: %3</translation>
    </message>
    <message>
        <source>ключ «%1» повторяется в строке %2, столбце %3</source>
        <translation>ключ «%1» повторяется в строке %2, столбце %3</translation>
    </message>
    <message>
        <source>верхний уровень должен быть объектом JSON</source>
        <translation>верхний уровень должен быть объектом JSON</translation>
    </message>
    <message>
        <source>«permissible_V» должно быть меньше напряжения питания (%1 В)</source>
        <translation>«permissible_V» должно быть меньше напряжения питания (%1 В)</translation>
    </message>
    <message>
        <source>«%1» должно быть списком из %2 чисел от %3 до %4</source>
        <translation>«%1» должно быть списком из %2 чисел от %3 до %4</translation>
    </message>
    <message>
        <source>«comment» должно быть текстом</source>
        <translation>«comment» должно быть текстом</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Нет домашней папки для папки данных ZELVO: переменная HOME не задана</source>
        <translation>Нет домашней папки для папки данных ZELVO: переменная HOME не задана</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Виртуальная лабораторная работа № 16</source>
        <translation>Виртуальная лабораторная работа № 16</translation>
    </message>
    <message>
        <source>Имя файла слишком длинное</source>
        <translation>Имя файла слишком длинное</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 МБ</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 байт</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Это не обычный файл</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>Файл больше %1</source>
        <translation>Файл больше %1</translation>
    </message>
    <message>
        <source>Данные не удалось записать</source>
        <translation>Данные не удалось записать</translation>
    </message>
</context>
<context>
    <name>GraphScreen</name>
    <message>
        <source>ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ</source>
        <translation>ВИРТУАЛДЫ ЗЕРТХАНАЛЫҚ ЖҰМЫСТАР</translation>
    </message>
    <message>
        <source>ЭЛЕКТРОБЕЗОПАСНОСТЬ</source>
        <translation>ЭЛЕКТРҚАУІПСІЗДІГІ</translation>
    </message>
    <message>
        <source>Снятие статистических зарядов с конденсатора</source>
        <translation>Статикалық зарядтарды конденсатордан алу</translation>
    </message>
    <message>
        <source>Практическая часть лабораторной работы</source>
        <translation>Зертханалық жұмыстың тәжірибелік бөлімі</translation>
    </message>
    <message>
        <source>Г-фильтр</source>
        <translation>Г-сүзгі</translation>
    </message>
    <message>
        <source>П-фильтр</source>
        <translation>П-сүзгі</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>LabMenuScreen</name>
    <message>
        <source>ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ</source>
        <translation>ВИРТУАЛДЫ ЗЕРТХАНАЛЫҚ ЖҰМЫСТАР</translation>
    </message>
    <message>
        <source>ЭЛЕКТРОБЕЗОПАСНОСТЬ</source>
        <translation>ЭЛЕКТРҚАУІПСІЗДІГІ</translation>
    </message>
    <message>
        <source>Снятие статистических зарядов с конденсатора</source>
        <translation>Статикалық зарядтарды конденсатордан алу</translation>
    </message>
    <message>
        <source>Теоретическая часть лабораторной работы</source>
        <translation>Зертханалық жұмыстың теориялық бөлімі</translation>
    </message>
    <message>
        <source>Практическая часть лабораторной работы</source>
        <translation>Зертханалық жұмыстың тәжірибелік бөлімі</translation>
    </message>
    <message>
        <source>Отчет о проделанной лабораторной работе</source>
        <translation>Жасалынған зертханалық жұмыс туралы есеп-беру</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Алматы  2026</source>
        <translation>Алматы  2026</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Лабораторная работа № 16.</source>
        <translation>Зертханалық жұмыс №16</translation>
    </message>
    <message>
        <source>Снятие статистических зарядов с конденсатора.</source>
        <translation>Статикалық зарядтарды конденсатордан алу</translation>
    </message>
    <message>
        <source>Лабораторную работу выполнил студент.</source>
        <translation>Зертханалық жұмысты орындаған студент</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Топ</translation>
    </message>
    <message>
        <source>Фамилия   Имя</source>
        <translation>Студенттің тегі, аты</translation>
    </message>
    <message>
        <source>ЦЕЛЬ РАБОТЫ.</source>
        <translation>Жұмыстың мақсаты</translation>
    </message>
    <message>
        <source>           Изучение причин, влияющих на сохранение остаточного зарядат эффективность действия различных цепей, устраняющих остаточные заряды на конденсаторах большой ёмкости.</source>
        <translation>Қалдық зарядтың сақталуына, үлкен сыйымдылықтағы конденсаторларда қалдық зарядтарды аластататын әртүрлі тізбектердің іс-әрекеті тиімділігіне әсер ететін себептерді зерделеу.</translation>
    </message>
    <message>
        <source>           Рассчитать по формуле оптимальное сопротивление    разрядного резистора:                   </source>
        <translation>Формула бойынша разрядты резистордың ыңғайлы кедергісін есептеу:</translation>
    </message>
    <message>
        <source>Таблица значений t разряда.</source>
        <translation>Разряд t-сы мәндерінің кестесі</translation>
    </message>
    <message>
        <source>Цепь разряда.</source>
        <translation>Разряд тізбегі</translation>
    </message>
    <message>
        <source>U ост KB</source>
        <translation>U қал KB</translation>
    </message>
    <message>
        <source>t разряда</source>
        <translation>Разряд t-сы</translation>
    </message>
    <message>
        <source>П - фильтр</source>
        <translation>П - сүзгіші</translation>
    </message>
    <message>
        <source>Г - фильтр</source>
        <translation>Г - сүзгіші</translation>
    </message>
    <message>
        <source>U доп B</source>
        <translation>U қос B</translation>
    </message>
    <message>
        <source>График зависимости t разряда от положения переключателя S2      (Г - образный фильтр)</source>
        <translation>Разряд t-сының S2 ауыстырып қосқышы күйіне байланысты тәуелділігінің кестесі</translation>
    </message>
    <message>
        <source>График зависимости t разряда от положения переключателя S2      (П - образный фильтр)</source>
        <translation>Разряд t-сының S2 ауыстырып қосқышы күйіне байланысты тәуелділігінің кестесі</translation>
    </message>
    <message>
        <source>Отчет по лабораторной работе.</source>
        <translation>Зертханалық жұмыс бойынша есеп-беру</translation>
    </message>
    <message>
        <source>Rраз=t/2.3*Cф*lg(Uост/Uдоп)</source>
        <translation>Rраз=t/2.3*Cф*lg(Uост/Uдоп)</translation>
    </message>
    <message>
        <source>Rраз=</source>
        <translation>Rраз=</translation>
    </message>
</context>
<context>
    <name>LabReportJob</name>
    <message>
        <source>Отчет о проделанной лабораторной работе</source>
        <translation>Отчет о проделанной лабораторной работе</translation>
    </message>
    <message>
        <source>ЛР16</source>
        <extracomment>The lab&apos;s short name at the end of the proposed PDF file&apos;s name.</extracomment>
        <translation>ЗЖ16</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>НЕ введено значение</source>
        <translation>НЕ введено значение</translation>
    </message>
</context>
<context>
    <name>Package</name>
    <message>
        <source>Russian</source>
        <comment>this language, named in English</comment>
        <extracomment>The name of this translation&apos;s language in English (&quot;Kazakh&quot; in the Kazakh translation): the man page and the package&apos;s description list the languages by it.</extracomment>
        <translation>Kazakh</translation>
    </message>
    <message>
        <source>Виртуальная лабораторная работа № 16</source>
        <comment>program name</comment>
        <extracomment>The menu entry&apos;s and the software centre&apos;s name of the program.</extracomment>
        <translation>Виртуалды зертханалық жұмыс № 16</translation>
    </message>
    <message>
        <source>Лабораторная работа по электробезопасности</source>
        <comment>kind of program</comment>
        <extracomment>The menu entry&apos;s generic name: what kind of program it is.</extracomment>
        <translation>Электрқауіпсіздігі бойынша зертханалық жұмыс</translation>
    </message>
    <message>
        <source>Снятие статических зарядов с конденсатора через Г- и П-образные фильтры</source>
        <comment>menu comment</comment>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Статикалық зарядтарды конденсатордан Г- және П-тәрізді сүзгілер арқылы алу</translation>
    </message>
    <message>
        <source>электробезопасность;конденсатор;разряд;фильтр;лабораторная;</source>
        <comment>search keywords</comment>
        <extracomment>The words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>электрқауіпсіздігі;конденсатор;разряд;сүзгі;зертханалық;</translation>
    </message>
    <message>
        <source>Снятие статических зарядов с конденсатора</source>
        <comment>summary</comment>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Статикалық зарядтарды конденсатордан алу</translation>
    </message>
    <message>
        <source>Лабораторная работа по курсу электробезопасности: снятие остаточного заряда с конденсатора фильтра через разрядные цепи с Г-образным и П-образным фильтрами.</source>
        <comment>description</comment>
        <extracomment>The software centre&apos;s description, its first paragraph.</extracomment>
        <translation>Электрқауіпсіздігі курсы бойынша зертханалық жұмыс: сүзгі конденсаторының қалдық зарядын Г-тәрізді және П-тәрізді сүзгілері бар разряд тізбектері арқылы алу.</translation>
    </message>
    <message>
        <source>Студент читает теорию, работает с моделью лабораторного стенда, вводит показания приборов, получает расчёт оптимального разрядного резистора, видит графики времени разряда для обоих фильтров, просматривает и печатает отчёт.</source>
        <comment>description, second paragraph</comment>
        <extracomment>The software centre&apos;s description, its second paragraph.</extracomment>
        <translation>Студент теорияны оқиды, зертханалық стендтің моделімен жұмыс істейді, аспаптардың көрсеткіштерін енгізеді, оңтайлы разрядтық резисторды есептейді, екі сүзгі үшін разряд уақытының графиктерін көреді, есепті қарап шығып, басып шығарады.</translation>
    </message>
</context>
<context>
    <name>PracticalScreen</name>
    <message>
        <source>ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ</source>
        <translation>ВИРТУАЛДЫ ЗЕРТХАНАЛЫҚ ЖҰМЫСТАР</translation>
    </message>
    <message>
        <source>ЭЛЕКТРОБЕЗОПАСНОСТЬ</source>
        <translation>ЭЛЕКТРҚАУІПСІЗДІГІ</translation>
    </message>
    <message>
        <source>Снятие статистических зарядов с конденсатора</source>
        <translation>Статикалық зарядтарды конденсатордан алу</translation>
    </message>
    <message>
        <source>Практическая часть лабораторной работы</source>
        <translation>Зертханалық жұмыстың тәжірибелік бөлімі</translation>
    </message>
    <message>
        <source>1. Включить кнопку СЕТЬ1 универсального блока.</source>
        <translation>1. Әмбебап блоктың торап 1 білтесін қосыңыз</translation>
    </message>
    <message>
        <source>2. Нажать кнопку сброс секундомера.</source>
        <translation>2. Секундомердің нөлге келтіру білтесін басыңыз</translation>
    </message>
    <message>
        <source>3. Включить кнопку СЕТЬ2 стенда.</source>
        <translation>3. Стендтің торап 2 білтесін қосыңыз</translation>
    </message>
    <message>
        <source>4. Переключатель S2 установить в положение 1.</source>
        <translation>4. S2 ауыстырып қосқышын 1 күйіне келтіріңіз</translation>
    </message>
    <message>
        <source>5. Включить переключатель S1. (Г образный фильтр)</source>
        <translation>5. S 1 ауыстырып қосқышын қосыңыз (Г пішінді сүзгіш)</translation>
    </message>
    <message>
        <source>6. Нажать кнопку СБРОС.</source>
        <translation>6. Тастау білтесін басыңыз</translation>
    </message>
    <message>
        <source>7. Снять показания секундомера и вольтметра.</source>
        <translation>7. Секунодмер және вольтметр көрсеткіштерін алыңыз</translation>
    </message>
    <message>
        <source>8. Проделать то же самое для положений 2 и 3 для S2.</source>
        <translation>8. Осының бәрін S2 үшін 2 және 3 күйлеріне қайталаңыз</translation>
    </message>
    <message>
        <source>9. Включить переключатель S3. (П образный фильтр)</source>
        <translation>9. S3 ауыстырып қосқышын қосыңыз (П пішінді сүзгіш)</translation>
    </message>
    <message>
        <source>10. Проделать все с п4. для П-образного фильтра.</source>
        <translation>10. 4 пункттен бастап П-пішінді  сүзгіш үшін барлығын қайталаңыз</translation>
    </message>
    <message>
        <source>Введите значения переменных</source>
        <translation>Өзгермелі мәндерді еңгізіңіз</translation>
    </message>
    <message>
        <source>11. Полученные данные занести в таблицу.</source>
        <translation>11. Алынған мәліметтерді кестеге еңгізіңіз</translation>
    </message>
    <message>
        <source>12. По данным из таблицы построить графики зависимости t времени разряда от положения переключателя S2 для Г и П образных фильтров.</source>
        <translation>12. Кестедегі мәліметтер бойынша Г және П пішінді сүзгіштер үшін разряд уақытының S2 ауыстырып  қосқышын күйлеріне тәуелділігі  графигин  тұрғызыңыз.</translation>
    </message>
    <message>
        <source>Положение переключателя S2.</source>
        <translation>S2 ауыстырып қосқышының күйі</translation>
    </message>
    <message>
        <source>Г - фильтр</source>
        <translation>Г-сүзгіші</translation>
    </message>
    <message>
        <source>П - фильтр</source>
        <translation>П-сүзгіші</translation>
    </message>
    <message>
        <source>Данная модель проведения опыта по снятию статистических зарядов с конденсатора наглядно демонстрирует проведение всех операций с лабораторным стендом и имитирует поведение электротехнических и измерительных приборов стенда при выполнении данной работы</source>
        <translation>Конденсатордан статикалық қуаттарды алу бойынша тәжірибе жүргізудің аталған үлгісі аталған жұмысты орындау кезінде зертханалық стендпен барлық операцияларды көрнекі көрсетеді және стендтің электротехникалық және өлшегіш аспаптарының әректән қайталайды.</translation>
    </message>
    <message>
        <source>Рассчитать по формуле</source>
        <translation>формула бойынша Rраз разрядты резистор</translation>
    </message>
    <message>
        <source>разрядного резистора</source>
        <translation>кедергісін есептеңіз.</translation>
    </message>
    <message>
        <source>Данные для расчета используются в соответствии</source>
        <translation>Есептеуге керекті мәліметтер кестемен сәйкес</translation>
    </message>
    <message>
        <source>с таблицей. В нашем случае это следующие величины.</source>
        <translation>қолданылады.</translation>
    </message>
    <message>
        <source>t&lt;= требуемое время разряда ~ 3 сек.</source>
        <translation>t&lt; = разрядтың қажетті уақыты 3 сек.</translation>
    </message>
    <message>
        <source>ост - остаточное напряжение на конденсаторе фильтра (без питания).</source>
        <translation>ост - сүзгі конденсаторындағы қалдық кернеу (қоректенусіз).</translation>
    </message>
    <message>
        <source>доп - допустимое напряжение на конденсаторе фильтра В.</source>
        <translation>доп - сүзгісі конденсаторында шекті кернеу В.</translation>
    </message>
    <message>
        <source>- ёмкость конденсатора фильтра Ф.</source>
        <translation>- сүзгісі конденсаторының сыйымдылығы Ф.</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>ост =</source>
        <translation>ост =</translation>
    </message>
    <message>
        <source>доп =</source>
        <translation>доп =</translation>
    </message>
    <message>
        <source>ф =</source>
        <translation>ф =</translation>
    </message>
    <message>
        <source>раз = t/2.3*</source>
        <translation>раз = t/2.3*</translation>
    </message>
    <message>
        <source>ф * lg </source>
        <translation>ф * lg </translation>
    </message>
    <message>
        <source>ост/</source>
        <translation>ост/</translation>
    </message>
    <message>
        <source> t разряда, С</source>
        <translation> t разряда, С</translation>
    </message>
    <message>
        <source>Uост</source>
        <translation>Uост</translation>
    </message>
    <message>
        <source>Uдоп</source>
        <translation>Uдоп</translation>
    </message>
    <message>
        <source>Cф</source>
        <translation>Cф</translation>
    </message>
    <message>
        <source>Rраз</source>
        <translation>Rраз</translation>
    </message>
    <message>
        <source>t разряда, Г, 1</source>
        <translation>t разряда, Г, 1</translation>
    </message>
    <message>
        <source>t разряда, Г, 2</source>
        <translation>t разряда, Г, 2</translation>
    </message>
    <message>
        <source>t разряда, Г, 3</source>
        <translation>t разряда, Г, 3</translation>
    </message>
    <message>
        <source>t разряда, П, 1</source>
        <translation>t разряда, П, 1</translation>
    </message>
    <message>
        <source>t разряда, П, 2</source>
        <translation>t разряда, П, 2</translation>
    </message>
    <message>
        <source>t разряда, П, 3</source>
        <translation>t разряда, П, 3</translation>
    </message>
    <message>
        <source>доп</source>
        <translation>доп</translation>
    </message>
    <message>
        <source>сопротивление </source>
        <translation>сопротивление </translation>
    </message>
    <message>
        <source>раз.</source>
        <translation>раз.</translation>
    </message>
    <message>
        <source>ф </source>
        <translation>ф </translation>
    </message>
</context>
<context>
    <name>Provisioning</name>
    <message>
        <source>Папка данных «%1» — ссылка на «%2», которой нет</source>
        <translation>Папка данных «%1» — ссылка на «%2», которой нет</translation>
    </message>
    <message>
        <source>Не удается создать папку «%1». %2</source>
        <translation>Не удается создать папку «%1». %2</translation>
    </message>
    <message>
        <source>Не удается прочитать папку «%1». %2. Взяты установленные файлы</source>
        <translation>Не удается прочитать папку «%1». %2. Взяты установленные файлы</translation>
    </message>
    <message>
        <source>%1. Вместо него взят файл «%2»</source>
        <translation>%1. Вместо него взят файл «%2»</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>Браузер не открыл отчёт в новом окне. Файл PDF с отчётом загружен: откройте его и напечатайте.</source>
        <translation>Браузер не открыл отчёт в новом окне. Файл PDF с отчётом загружен: откройте его и напечатайте.</translation>
    </message>
</context>
<context>
    <name>RichTextViewer</name>
    <message>
        <source>просит шрифт в %1 пт, крупнее самого крупного для теоретического текста, %2 пт</source>
        <translation>просит шрифт в %1 пт, крупнее самого крупного для теоретического текста, %2 пт</translation>
    </message>
    <message>
        <source>использует больше разных шрифтов, чем %1 допустимых для теоретического текста, считая каждое начертание каждого размера и стиля за один</source>
        <translation>использует больше разных шрифтов, чем %1 допустимых для теоретического текста, считая каждое начертание каждого размера и стиля за один</translation>
    </message>
    <message>
        <source>слишком длинный для показа: в вёрстке он занял бы около %1 пикселей в высоту, больше допустимых для теоретического текста %2</source>
        <translation>слишком длинный для показа: в вёрстке он занял бы около %1 пикселей в высоту, больше допустимых для теоретического текста %2</translation>
    </message>
    <message>
        <source>не является файлом RTF</source>
        <translation>не является файлом RTF</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Программа уже запущена.</source>
        <translation>Бағдарлама әлдеқашан іске қосылған.</translation>
    </message>
</context>
<context>
    <name>StudentScreen</name>
    <message>
        <source>ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ</source>
        <translation>ВИРТУАЛДЫ ЗЕРТХАНАЛЫҚ ЖҰМЫСТАР</translation>
    </message>
    <message>
        <source>ВВЕДИТЕ ДАННЫЕ СТУДЕНТА</source>
        <translation>СТУДЕНТТІҢ МӘЛІМЕТТЕРІН ЕҢГІЗІҢІЗ</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Топ</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Студенттің тегі</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Студенттің аты</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Алматы  2026</source>
        <translation>Алматы  2026</translation>
    </message>
</context>
<context>
    <name>TheoryScreen</name>
    <message>
        <source>ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ</source>
        <translation>ВИРТУАЛДЫ ЗЕРТХАНАЛЫҚ ЖҰМЫСТАР</translation>
    </message>
    <message>
        <source>Снятие статистических зарядов с конденсатора</source>
        <translation>Статикалық зарядтарды конденсатордан алу</translation>
    </message>
    <message>
        <source>Теоретическая часть лабораторной работы</source>
        <translation>Зертханалық жұмыстың теориялық бөлімі</translation>
    </message>
    <message>
        <source>ЭЛЕКТРОБЕЗОПАСНОСТЬ</source>
        <translation>ЭЛЕКТРҚАУІПСІЗДІГІ</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>Нет перевода «%1»</source>
        <translation>Нет перевода «%1»</translation>
    </message>
</context>
<context>
    <name>vlr16::PreviewWindow</name>
    <message>
        <source>На первый лист</source>
        <translation>На первый лист</translation>
    </message>
    <message>
        <source>На предыдущий лист</source>
        <translation>На предыдущий лист</translation>
    </message>
    <message>
        <source>На следующий лист</source>
        <translation>На следующий лист</translation>
    </message>
    <message>
        <source>На последний лист</source>
        <translation>На последний лист</translation>
    </message>
    <message>
        <source>Масштабирование</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>Настройка печати</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>Печатать все</source>
        <translation>Печатать все</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Распахнуть окно по вертикали</source>
        <translation>Распахнуть окно по вертикали</translation>
    </message>
    <message>
        <source>Принтер не установлен. Чтобы получить отчет файлом, нажмите «%1»</source>
        <translation>Принтер не установлен. Чтобы получить отчет файлом, нажмите «%1»</translation>
    </message>
</context>
<context>
    <name>vlr16::ProgressWindow</name>
    <message>
        <source>Идет подготовка страниц, подождите пожалуйста</source>
        <translation>Идет подготовка страниц, подождите пожалуйста</translation>
    </message>
    <message>
        <source>Страница: </source>
        <translation>Страница: </translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>vlr16::ReportComponent</name>
    <message>
        <source>Печать не удалась</source>
        <translation>Печать не удалась</translation>
    </message>
    <message>
        <source>Печать не удалось начать</source>
        <translation>Печать не удалось начать</translation>
    </message>
</context>
<context>
    <name>vlr16::StudentScreen</name>
    <message>
        <source>НЕ введена группа</source>
        <translation>НЕ введена группа</translation>
    </message>
    <message>
        <source>НЕ введена фамилия</source>
        <translation>НЕ введена фамилия</translation>
    </message>
    <message>
        <source>НЕ введено имя</source>
        <translation>НЕ введено имя</translation>
    </message>
</context>
<context>
    <name>vlr16::TheoryScreen</name>
    <message>
        <source>Файл «%1» %2</source>
        <translation>Файл «%1» %2</translation>
    </message>
</context>
</TS>
