<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk_KZ" sourcelanguage="ru_RU">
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
        <source>разрядного резистора R</source>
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
        <source>LR6TRus.RTF</source>
        <translation>LR6TKaz.RTF</translation>
    </message>
</context>
</TS>
