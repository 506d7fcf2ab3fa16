<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>Bench</name>
    <message>
        <source>СЕТЬ 1</source>
        <translation>MAINS 1</translation>
    </message>
    <message>
        <source>Сброс секундомера</source>
        <translation>Stopwatch reset</translation>
    </message>
    <message>
        <source>СЕТЬ 2</source>
        <translation>MAINS 2</translation>
    </message>
    <message>
        <source>S2 положение %1</source>
        <translation>S2 position %1</translation>
    </message>
    <message>
        <source>СБРОС</source>
        <translation>DISCHARGE</translation>
    </message>
    <message>
        <source>БЛОК УНИВЕРСАЛЬНЫЙ</source>
        <translation>UNIVERSAL BLOCK</translation>
    </message>
    <message>
        <source>СЕКУНДОМЕР, с</source>
        <translation>STOPWATCH, s</translation>
    </message>
    <message>
        <source>сброс</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>СТЕНД</source>
        <translation>BENCH</translation>
    </message>
    <message>
        <source>ВОЛЬТМЕТР</source>
        <translation>VOLTMETER</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>on</translation>
    </message>
    <message>
        <source>откл</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Секундомер</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Вольтметр</source>
        <translation>Voltmeter</translation>
    </message>
    <message>
        <source>выключен</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Лабораторный стенд</source>
        <translation>Laboratory bench</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>кВ</source>
        <translation>kV</translation>
    </message>
    <message>
        <source>кОм</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Cф = %1 мкФ</source>
        <translation>Cf = %1 µF</translation>
    </message>
    <message>
        <source>Uдоп = %1 В</source>
        <translation>Uper = %1 V</translation>
    </message>
</context>
<context>
    <name>BenchDescription</name>
    <message>
        <source>Описание стенда «%1»: </source>
        <translation>Bench description &quot;%1&quot;: </translation>
    </message>
    <message>
        <source>«%1» должно быть числом от %2 до %3</source>
        <translation>&quot;%1&quot; must be a number from %2 to %3</translation>
    </message>
    <message>
        <source> (сейчас %1)</source>
        <translation> (it is %1)</translation>
    </message>
    <message>
        <source>«%1» должно быть текстом от 1 до %2 символов</source>
        <translation>&quot;%1&quot; must be a text of 1 to %2 characters</translation>
    </message>
    <message>
        <source> без управляющих символов</source>
        <translation> without control characters</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>unknown key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>нет ключа «%1»</source>
        <translation>the key &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>«plates» должно быть объектом с текстами «capacitance» и «permissible»</source>
        <translation>&quot;plates&quot; must be an object with the texts &quot;capacitance&quot; and &quot;permissible&quot;</translation>
    </message>
    <message>
        <source>нет ключа «plates.%1»</source>
        <translation>the key &quot;plates.%1&quot; is missing</translation>
    </message>
    <message>
        <source>файл больше %1 байт</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>ошибка JSON в строке %1, столбце %2: %3</source>
        <translation>malformed JSON at line %1, column %2: %3</translation>
    </message>
    <message>
        <source>ключ «%1» повторяется в строке %2, столбце %3</source>
        <translation>the key &quot;%1&quot; is repeated at line %2, column %3</translation>
    </message>
    <message>
        <source>верхний уровень должен быть объектом JSON</source>
        <translation>the top level must be a JSON object</translation>
    </message>
    <message>
        <source>«permissible_V» должно быть меньше напряжения питания (%1 В)</source>
        <translation>&quot;permissible_V&quot; must be below the supply voltage (%1 V)</translation>
    </message>
    <message>
        <source>«%1» должно быть списком из %2 чисел от %3 до %4</source>
        <translation>&quot;%1&quot; must be a list of %2 numbers from %3 to %4</translation>
    </message>
    <message>
        <source>«comment» должно быть текстом</source>
        <translation>&quot;comment&quot; must be a text</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Нет домашней папки для папки данных ZELVO: переменная HOME не задана</source>
        <translation>There is no home folder for the data folder ZELVO: the variable HOME is not set</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Виртуальная лабораторная работа № 16</source>
        <translation>Virtual laboratory work No. 16</translation>
    </message>
    <message>
        <source>Имя файла слишком длинное</source>
        <translation>The file name is too long</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 МБ</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 байт</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Это не обычный файл</source>
        <translation>The file is not a regular file</translation>
    </message>
    <message>
        <source>Файл больше %1</source>
        <translation>The file is larger than %1</translation>
    </message>
    <message>
        <source>Данные не удалось записать</source>
        <translation>The data could not be written</translation>
    </message>
</context>
<context>
    <name>GraphScreen</name>
    <message>
        <source>ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ</source>
        <translation>VIRTUAL LABORATORY WORKS</translation>
    </message>
    <message>
        <source>ЭЛЕКТРОБЕЗОПАСНОСТЬ</source>
        <translation>ELECTRICAL SAFETY</translation>
    </message>
    <message>
        <source>Снятие статистических зарядов с конденсатора</source>
        <translation>Removing static charges from a capacitor</translation>
    </message>
    <message>
        <source>Практическая часть лабораторной работы</source>
        <translation>Practical part of the laboratory work</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Г-фильтр</source>
        <translation>Г-type filter</translation>
    </message>
    <message>
        <source>П-фильтр</source>
        <translation>П-type filter</translation>
    </message>
</context>
<context>
    <name>LabMenuScreen</name>
    <message>
        <source>ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ</source>
        <translation>VIRTUAL LABORATORY WORKS</translation>
    </message>
    <message>
        <source>ЭЛЕКТРОБЕЗОПАСНОСТЬ</source>
        <translation>ELECTRICAL SAFETY</translation>
    </message>
    <message>
        <source>Снятие статистических зарядов с конденсатора</source>
        <translation>Removing static charges from a capacitor</translation>
    </message>
    <message>
        <source>Теоретическая часть лабораторной работы</source>
        <translation>Theoretical part of the laboratory work</translation>
    </message>
    <message>
        <source>Практическая часть лабораторной работы</source>
        <translation>Practical part of the laboratory work</translation>
    </message>
    <message>
        <source>Отчет о проделанной лабораторной работе</source>
        <translation>Report on the laboratory work done</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Алматы  2026</source>
        <translation>Almaty  2026</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Лабораторная работа № 16.</source>
        <translation>Laboratory work No. 16.</translation>
    </message>
    <message>
        <source>Снятие статистических зарядов с конденсатора.</source>
        <translation>Removing static charges from a capacitor.</translation>
    </message>
    <message>
        <source>Лабораторную работу выполнил студент.</source>
        <translation>The laboratory work was done by the student.</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Фамилия   Имя</source>
        <translation>Surname   Name</translation>
    </message>
    <message>
        <source>ЦЕЛЬ РАБОТЫ.</source>
        <translation>AIM OF THE WORK.</translation>
    </message>
    <message>
        <source>           Изучение причин, влияющих на сохранение остаточного зарядат эффективность действия различных цепей, устраняющих остаточные заряды на конденсаторах большой ёмкости.</source>
        <translation>           To study the causes that keep a residual charge and the effectiveness of the circuits that remove residual charges from capacitors of large capacitance.</translation>
    </message>
    <message>
        <source>           Рассчитать по формуле оптимальное сопротивление    разрядного резистора:                   </source>
        <translation>           Calculate by the formula the optimal resistance of the discharge resistor:</translation>
    </message>
    <message>
        <source>Rраз=t/2.3*Cф*lg(Uост/Uдоп)</source>
        <translation>Rdis=t/2.3*Cf*lg(Ures/Uper)</translation>
    </message>
    <message>
        <source>Rраз=</source>
        <translation>Rdis=</translation>
    </message>
    <message>
        <source>Таблица значений t разряда.</source>
        <translation>Table of discharge times t.</translation>
    </message>
    <message>
        <source>Цепь разряда.</source>
        <translation>Discharge circuit.</translation>
    </message>
    <message>
        <source>U ост KB</source>
        <translation>U res kV</translation>
    </message>
    <message>
        <source>t разряда</source>
        <translation>t discharge</translation>
    </message>
    <message>
        <source>П - фильтр</source>
        <translation>П-type filter</translation>
    </message>
    <message>
        <source>Г - фильтр</source>
        <translation>Г-type filter</translation>
    </message>
    <message>
        <source>U доп B</source>
        <translation>U per V</translation>
    </message>
    <message>
        <source>График зависимости t разряда от положения переключателя S2      (Г - образный фильтр)</source>
        <translation>Discharge time t against the position of switch S2      (Г-type filter)</translation>
    </message>
    <message>
        <source>График зависимости t разряда от положения переключателя S2      (П - образный фильтр)</source>
        <translation>Discharge time t against the position of switch S2      (П-type filter)</translation>
    </message>
    <message>
        <source>Отчет по лабораторной работе.</source>
        <translation>Report on the laboratory work.</translation>
    </message>
</context>
<context>
    <name>LabReportJob</name>
    <message>
        <source>Отчет о проделанной лабораторной работе</source>
        <translation>Report on the laboratory work done</translation>
    </message>
    <message>
        <source>ЛР16</source>
        <extracomment>The lab&apos;s short name at the end of the proposed PDF file&apos;s name.</extracomment>
        <translation>Lab16</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>НЕ введено значение</source>
        <translation>The value is NOT entered</translation>
    </message>
</context>
<context>
    <name>Package</name>
    <message>
        <source>Russian</source>
        <comment>this language, named in English</comment>
        <extracomment>The name of this translation&apos;s language in English (&quot;Kazakh&quot; in the Kazakh translation): the man page and the package&apos;s description list the languages by it.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Виртуальная лабораторная работа № 16</source>
        <comment>program name</comment>
        <extracomment>The menu entry&apos;s and the software centre&apos;s name of the program.</extracomment>
        <translation>Virtual Laboratory Work No. 16</translation>
    </message>
    <message>
        <source>Лабораторная работа по электробезопасности</source>
        <comment>kind of program</comment>
        <extracomment>The menu entry&apos;s generic name: what kind of program it is.</extracomment>
        <translation>Electrical Safety Laboratory Work</translation>
    </message>
    <message>
        <source>Снятие статических зарядов с конденсатора через Г- и П-образные фильтры</source>
        <comment>menu comment</comment>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Removing static charges from a capacitor through Г- and П-shaped filters</translation>
    </message>
    <message>
        <source>электробезопасность;конденсатор;разряд;фильтр;лабораторная;</source>
        <comment>search keywords</comment>
        <extracomment>The words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>electrical safety;capacitor;discharge;filter;laboratory;</translation>
    </message>
    <message>
        <source>Снятие статических зарядов с конденсатора</source>
        <comment>summary</comment>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Removing static charges from a capacitor</translation>
    </message>
    <message>
        <source>Лабораторная работа по курсу электробезопасности: снятие остаточного заряда с конденсатора фильтра через разрядные цепи с Г-образным и П-образным фильтрами.</source>
        <comment>description</comment>
        <extracomment>The software centre&apos;s description, its first paragraph.</extracomment>
        <translation>A laboratory work of the course in electrical safety: removing the residual charge of a large filter capacitor through discharge circuits with a Г-shaped and a П-shaped filter.</translation>
    </message>
    <message>
        <source>Студент читает теорию, работает с моделью лабораторного стенда, вводит показания приборов, получает расчёт оптимального разрядного резистора, видит графики времени разряда для обоих фильтров, просматривает и печатает отчёт.</source>
        <comment>description, second paragraph</comment>
        <extracomment>The software centre&apos;s description, its second paragraph.</extracomment>
        <translation>The student reads the theory, works a live model of the laboratory bench, types the readings, has the optimal discharge resistor computed, sees the discharge time plotted for both filters, and previews and prints the report.</translation>
    </message>
</context>
<context>
    <name>PracticalScreen</name>
    <message>
        <source>ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ</source>
        <translation>VIRTUAL LABORATORY WORKS</translation>
    </message>
    <message>
        <source>ЭЛЕКТРОБЕЗОПАСНОСТЬ</source>
        <translation>ELECTRICAL SAFETY</translation>
    </message>
    <message>
        <source>Снятие статистических зарядов с конденсатора</source>
        <translation>Removing static charges from a capacitor</translation>
    </message>
    <message>
        <source>Практическая часть лабораторной работы</source>
        <translation>Practical part of the laboratory work</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>1. Включить кнопку СЕТЬ1 универсального блока.</source>
        <translation>1. Switch on the MAINS 1 button of the universal block.</translation>
    </message>
    <message>
        <source>2. Нажать кнопку сброс секундомера.</source>
        <translation>2. Press the stopwatch&apos;s reset button.</translation>
    </message>
    <message>
        <source>3. Включить кнопку СЕТЬ2 стенда.</source>
        <translation>3. Switch on the MAINS 2 button of the bench.</translation>
    </message>
    <message>
        <source>4. Переключатель S2 установить в положение 1.</source>
        <translation>4. Set switch S2 to position 1.</translation>
    </message>
    <message>
        <source>5. Включить переключатель S1. (Г образный фильтр)</source>
        <translation>5. Switch on switch S1. (Г-type filter)</translation>
    </message>
    <message>
        <source>6. Нажать кнопку СБРОС.</source>
        <translation>6. Press the DISCHARGE button.</translation>
    </message>
    <message>
        <source>7. Снять показания секундомера и вольтметра.</source>
        <translation>7. Read the stopwatch and the voltmeter.</translation>
    </message>
    <message>
        <source>8. Проделать то же самое для положений 2 и 3 для S2.</source>
        <translation>8. Do the same for positions 2 and 3 of S2.</translation>
    </message>
    <message>
        <source>9. Включить переключатель S3. (П образный фильтр)</source>
        <translation>9. Switch on switch S3. (П-type filter)</translation>
    </message>
    <message>
        <source>10. Проделать все с п4. для П-образного фильтра.</source>
        <translation>10. Repeat everything from step 4 for the П-type filter.</translation>
    </message>
    <message>
        <source>Введите значения переменных</source>
        <translation>Enter the values of the variables</translation>
    </message>
    <message>
        <source>11. Полученные данные занести в таблицу.</source>
        <translation>11. Enter the data obtained in the table.</translation>
    </message>
    <message>
        <source>12. По данным из таблицы построить графики зависимости t времени разряда от положения переключателя S2 для Г и П образных фильтров.</source>
        <translation>12. From the data in the table, plot the discharge time t against the position of switch S2 for the Г-type and П-type filters.</translation>
    </message>
    <message>
        <source>ост =</source>
        <translation>res =</translation>
    </message>
    <message>
        <source>доп =</source>
        <translation>per =</translation>
    </message>
    <message>
        <source>ф =</source>
        <translation>f =</translation>
    </message>
    <message>
        <source>раз = t/2.3*</source>
        <translation>dis = t/2.3*</translation>
    </message>
    <message>
        <source>ф * lg </source>
        <translation>f * lg </translation>
    </message>
    <message>
        <source>ост/</source>
        <translation>res/</translation>
    </message>
    <message>
        <source>Положение переключателя S2.</source>
        <translation>Position of switch S2.</translation>
    </message>
    <message>
        <source> t разряда, С</source>
        <translation> t discharge, s</translation>
    </message>
    <message>
        <source>Г - фильтр</source>
        <translation>Г-type filter</translation>
    </message>
    <message>
        <source>П - фильтр</source>
        <translation>П-type filter</translation>
    </message>
    <message>
        <source>Uост</source>
        <translation>Ures</translation>
    </message>
    <message>
        <source>Uдоп</source>
        <translation>Uper</translation>
    </message>
    <message>
        <source>Cф</source>
        <translation>Cf</translation>
    </message>
    <message>
        <source>Rраз</source>
        <translation>Rdis</translation>
    </message>
    <message>
        <source>t разряда, Г, 1</source>
        <translation>t discharge, Г, 1</translation>
    </message>
    <message>
        <source>t разряда, Г, 2</source>
        <translation>t discharge, Г, 2</translation>
    </message>
    <message>
        <source>t разряда, Г, 3</source>
        <translation>t discharge, Г, 3</translation>
    </message>
    <message>
        <source>t разряда, П, 1</source>
        <translation>t discharge, П, 1</translation>
    </message>
    <message>
        <source>t разряда, П, 2</source>
        <translation>t discharge, П, 2</translation>
    </message>
    <message>
        <source>t разряда, П, 3</source>
        <translation>t discharge, П, 3</translation>
    </message>
    <message>
        <source>Данная модель проведения опыта по снятию статистических зарядов с конденсатора наглядно демонстрирует проведение всех операций с лабораторным стендом и имитирует поведение электротехнических и измерительных приборов стенда при выполнении данной работы</source>
        <translation>This model of the experiment on removing static charges from a capacitor shows every operation with the laboratory bench and imitates the behaviour of the bench&apos;s electrical and measuring instruments while the work is carried out</translation>
    </message>
    <message>
        <source>Рассчитать по формуле</source>
        <translation>Calculate by the formula</translation>
    </message>
    <message>
        <source>доп</source>
        <translation>per</translation>
    </message>
    <message>
        <source>сопротивление </source>
        <translation>resistance </translation>
    </message>
    <message>
        <source>разрядного резистора</source>
        <translation>of the discharge resistor</translation>
    </message>
    <message>
        <source>раз.</source>
        <translation>dis.</translation>
    </message>
    <message>
        <source>Данные для расчета используются в соответствии</source>
        <translation>The data for the calculation are taken from</translation>
    </message>
    <message>
        <source>с таблицей. В нашем случае это следующие величины.</source>
        <translation>the table. In our case these are the following quantities.</translation>
    </message>
    <message>
        <source>t&lt;= требуемое время разряда ~ 3 сек.</source>
        <translation>t&lt;= required discharge time ~ 3 s.</translation>
    </message>
    <message>
        <source>ост - остаточное напряжение на конденсаторе фильтра (без питания).</source>
        <translation>res - residual voltage on the filter capacitor (supply off).</translation>
    </message>
    <message>
        <source>доп - допустимое напряжение на конденсаторе фильтра В.</source>
        <translation>per - permissible voltage on the filter capacitor, V.</translation>
    </message>
    <message>
        <source>ф </source>
        <translation>f </translation>
    </message>
    <message>
        <source>- ёмкость конденсатора фильтра Ф.</source>
        <translation>- capacitance of the filter capacitor, F.</translation>
    </message>
</context>
<context>
    <name>Provisioning</name>
    <message>
        <source>Папка данных «%1» — ссылка на «%2», которой нет</source>
        <translation>The data folder &quot;%1&quot; is a link to &quot;%2&quot;, which does not exist</translation>
    </message>
    <message>
        <source>Не удается создать папку «%1». %2</source>
        <translation>Cannot create folder &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Не удается прочитать папку «%1». %2. Взяты установленные файлы</source>
        <translation>Cannot read the folder &quot;%1&quot;. %2. The installed files are used instead</translation>
    </message>
    <message>
        <source>%1. Вместо него взят файл «%2»</source>
        <translation>%1. The file &quot;%2&quot; is used instead</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>Браузер не открыл отчёт в новом окне. Файл PDF с отчётом загружен: откройте его и напечатайте.</source>
        <translation>The browser did not open the report in a new window. The report has been downloaded as a PDF file: open it and print it.</translation>
    </message>
</context>
<context>
    <name>RichTextViewer</name>
    <message>
        <source>просит шрифт в %1 пт, крупнее самого крупного для теоретического текста, %2 пт</source>
        <translation>asks for a font of %1 pt, larger than the largest a theory text may use, %2 pt</translation>
    </message>
    <message>
        <source>использует больше разных шрифтов, чем %1 допустимых для теоретического текста, считая каждое начертание каждого размера и стиля за один</source>
        <translation>uses more different fonts than the %1 a theory text may use, counting each face in each size and style as one</translation>
    </message>
    <message>
        <source>слишком длинный для показа: в вёрстке он занял бы около %1 пикселей в высоту, больше допустимых для теоретического текста %2</source>
        <translation>is too long to show: laid out, it would be some %1 pixels high, more than the %2 a theory text may take</translation>
    </message>
    <message>
        <source>не является файлом RTF</source>
        <translation>is not a rich-text (RTF) file</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Программа уже запущена.</source>
        <translation>The program is already running.</translation>
    </message>
</context>
<context>
    <name>StudentScreen</name>
    <message>
        <source>ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ</source>
        <translation>VIRTUAL LABORATORY WORKS</translation>
    </message>
    <message>
        <source>ВВЕДИТЕ ДАННЫЕ СТУДЕНТА</source>
        <translation>ENTER THE STUDENT&apos;S DATA</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Алматы  2026</source>
        <translation>Almaty  2026</translation>
    </message>
</context>
<context>
    <name>TheoryScreen</name>
    <message>
        <source>ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ</source>
        <translation>VIRTUAL LABORATORY WORKS</translation>
    </message>
    <message>
        <source>ЭЛЕКТРОБЕЗОПАСНОСТЬ</source>
        <translation>ELECTRICAL SAFETY</translation>
    </message>
    <message>
        <source>Снятие статистических зарядов с конденсатора</source>
        <translation>Removing static charges from a capacitor</translation>
    </message>
    <message>
        <source>Теоретическая часть лабораторной работы</source>
        <translation>Theoretical part of the laboratory work</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>Нет перевода «%1»</source>
        <translation>The translation &quot;%1&quot; is missing</translation>
    </message>
</context>
<context>
    <name>vlr16::PreviewWindow</name>
    <message>
        <source>На первый лист</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>На предыдущий лист</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>На следующий лист</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>На последний лист</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Масштабирование</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Настройка печати</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Печатать все</source>
        <translation>Print all</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Распахнуть окно по вертикали</source>
        <translation>Stretch the window vertically</translation>
    </message>
    <message>
        <source>Принтер не установлен. Чтобы получить отчет файлом, нажмите «%1»</source>
        <translation>No printer is installed. To get the report as a file, press &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>vlr16::ProgressWindow</name>
    <message>
        <source>Идет подготовка страниц, подождите пожалуйста</source>
        <translation>Preparing the pages, please wait</translation>
    </message>
    <message>
        <source>Страница: </source>
        <translation>Page: </translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vlr16::ReportComponent</name>
    <message>
        <source>Печать не удалась</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>Печать не удалось начать</source>
        <translation>Printing could not be started</translation>
    </message>
</context>
<context>
    <name>vlr16::StudentScreen</name>
    <message>
        <source>НЕ введена группа</source>
        <translation>The group is NOT entered</translation>
    </message>
    <message>
        <source>НЕ введена фамилия</source>
        <translation>The surname is NOT entered</translation>
    </message>
    <message>
        <source>НЕ введено имя</source>
        <translation>The name is NOT entered</translation>
    </message>
</context>
<context>
    <name>vlr16::TheoryScreen</name>
    <message>
        <source>Файл «%1» %2</source>
        <translation>The file &quot;%1&quot; %2</translation>
    </message>
</context>
</TS>
