# The program's languages as the build reads them, for what it writes about them: the package's
# menu entry, AppStream metadata and man page, and the Qt translations the Windows installer
# ships. The rows of languages() (src/core/language.cpp) give each language's code, Qt's
# translation of its dialogs and its theory file, in their order, the source language first.
# The texts the package shows are packaging/packagetexts.cpp, in Russian as every source text,
# and their translations in translations/vlr16_<code>.ts (context "Package"), where lupdate
# puts them with the program's texts. tst_core checks this reading against languages().
#
# Sets VLR16_LANGUAGES (the codes, in the rows' order), VLR16_SOURCE_LANGUAGE, for each code
# VLR16_LANGUAGE_<code>_QT_TRANSLATION, VLR16_LANGUAGE_<code>_THEORY_FILE and
# VLR16_LANGUAGE_<code>_ENGLISH_NAME (empty where its translation gives none), and
# VLR16_ENGLISH_NAMES (the names, or the codes where a translation gives none). The functions
# below write the package texts into desktop entries, AppStream metadata and man pages.

set(VLR16_LANGUAGE_ROWS ${PROJECT_SOURCE_DIR}/src/core/language.cpp)
set(VLR16_PACKAGE_TEXTS ${PROJECT_SOURCE_DIR}/packaging/packagetexts.cpp)
# Desktop entries and AppStream metadata give their untranslated texts in English; every other
# language's texts are its translations there.
set(VLR16_PACKAGE_LANGUAGE en)

# Texts are kept as the .ts files write them (XML-escaped), with each ";" replaced by a mark, as
# CMake's lists are separated by semicolons.
string(ASCII 30 vlr16_semicolon)

function(vlr16_read_language_rows)
  file(READ ${VLR16_LANGUAGE_ROWS} rows)
  string(REPLACE ";" "${vlr16_semicolon}" rows "${rows}")
  set(blank "[ \t\r\n]*")
  set(initialiser "(QStringLiteral\\(\"[^\"]*\"\\)|QString\\(\\))")
  string(REGEX MATCHALL "\\.(code|qtTranslation|theoryFile)${blank}=${blank}${initialiser}" fields
         "${rows}")
  set(codes)
  foreach(field IN LISTS fields)
    string(REGEX MATCH "^\\.([A-Za-z]+)" name "${field}")
    set(name ${CMAKE_MATCH_1})
    set(value "")
    if(field MATCHES "\"([^\"]*)\"")
      set(value "${CMAKE_MATCH_1}")
    endif()
    if(name STREQUAL "code")
      set(code "${value}")
      list(APPEND codes ${code})
    elseif(name STREQUAL "qtTranslation")
      set(VLR16_LANGUAGE_${code}_QT_TRANSLATION "${value}" PARENT_SCOPE)
    else()
      set(VLR16_LANGUAGE_${code}_THEORY_FILE "${value}" PARENT_SCOPE)
    endif()
  endforeach()
  if(NOT codes)
    message(FATAL_ERROR "No language rows in ${VLR16_LANGUAGE_ROWS}")
  endif()
  list(GET codes 0 source)
  set(VLR16_LANGUAGES ${codes} PARENT_SCOPE)
  set(VLR16_SOURCE_LANGUAGE ${source} PARENT_SCOPE)
endfunction()

# The package texts of packagetexts.cpp: each QT_TRANSLATE_NOOP3("Package", "<Russian text>",
# "<where it goes>"), the Russian text written as one or more adjacent literals: sets
# vlr16_source_<role> for each (XML-escaped as lupdate writes it).
function(vlr16_read_package_sources)
  file(READ ${VLR16_PACKAGE_TEXTS} sources)
  string(REPLACE ";" "${vlr16_semicolon}" sources "${sources}")
  set(literal "\"[^\"]*\"[ \t\r\n]*")
  string(REGEX MATCHALL "QT_TRANSLATE_NOOP3\\(\"Package\"(,[ \t\r\n]*(${literal})+)+\\)"
         calls "${sources}")
  foreach(call IN LISTS calls)
    string(REGEX MATCHALL "\"[^\"]*\"" pieces "${call}")
    list(POP_BACK pieces role)
    list(POP_FRONT pieces) # the context
    list(JOIN pieces "" text)
    string(REPLACE "\"" "" text "${text}")
    string(REPLACE "\"" "" role "${role}")
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "'" "&apos;" text "${text}")
    string(MAKE_C_IDENTIFIER "${role}" id)
    set(vlr16_source_${id} "${text}" PARENT_SCOPE)
  endforeach()
endfunction()

# The finished translations of the package texts in translations/vlr16_<code>.ts whose source
# is the current one: vlr16_text_<code>_<role>; none for an unfinished or outdated entry.
function(vlr16_read_package_translations code)
  set(ts ${PROJECT_SOURCE_DIR}/translations/vlr16_${code}.ts)
  if(NOT EXISTS ${ts})
    message(WARNING "The language ${code} has no translation ${ts}")
    return()
  endif()
  file(READ ${ts} content)
  string(REPLACE ";" "${vlr16_semicolon}" content "${content}")
  string(FIND "${content}" "<name>Package</name>" begin)
  if(begin LESS 0)
    return()
  endif()
  string(SUBSTRING "${content}" ${begin} -1 content)
  string(FIND "${content}" "</context>" end)
  string(SUBSTRING "${content}" 0 ${end} content)
  string(REPLACE "</message>" ";" messages "${content}")
  foreach(message IN LISTS messages)
    if(NOT message MATCHES "<source>([^<]*)</source>")
      continue()
    endif()
    set(source "${CMAKE_MATCH_1}")
    if(NOT message MATCHES "<comment>([^<]*)</comment>")
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" id)
    if(source STREQUAL "${vlr16_source_${id}}" AND message MATCHES "<translation>([^<]+)</translation>")
      set(vlr16_text_${code}_${id} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# vlr16_package_text(<out> <code> <role> [XML]): the package text of <role> in the language
# <code>, empty where its translation has none; XML keeps it escaped for an XML file, otherwise
# it is the characters themselves. Its semicolons stay marked: the writers below put them back
# in what they give.
function(vlr16_package_text out code role)
  string(MAKE_C_IDENTIFIER "${role}" id)
  if(code STREQUAL VLR16_SOURCE_LANGUAGE)
    set(text "${vlr16_source_${id}}")
  else()
    set(text "${vlr16_text_${code}_${id}}")
  endif()
  if(NOT "XML" IN_LIST ARGN)
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# vlr16_english_list(<out> <items...>): "a", "a and b", "a, b and c".
function(vlr16_english_list out)
  set(items ${ARGN})
  list(POP_BACK items last)
  list(JOIN items ", " text)
  if(items)
    string(APPEND text " and ")
  endif()
  set(${out} "${text}${last}" PARENT_SCOPE)
endfunction()

# vlr16_roff_escape(<out> <text>): the text for a man page, its hyphens and backslashes escaped.
function(vlr16_roff_escape out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# vlr16_untranslated_text(<out> <role> [XML]): the text a desktop entry or AppStream metadata
# gives without a language: the English one, or the source text where English has none yet.
function(vlr16_untranslated_text out role)
  vlr16_package_text(text ${VLR16_PACKAGE_LANGUAGE} "${role}" ${ARGN})
  if(text STREQUAL "")
    vlr16_package_text(text ${VLR16_SOURCE_LANGUAGE} "${role}" ${ARGN})
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# vlr16_desktop_key(<out> <key> <role>): a desktop entry's key in every language, as lines:
# "<key>=<untranslated text>", then "<key>[<code>]=<text>" for each other language whose
# translation has the text.
function(vlr16_desktop_key out key role)
  vlr16_untranslated_text(text "${role}")
  set(lines "${key}=${text}")
  foreach(code IN LISTS VLR16_LANGUAGES)
    vlr16_package_text(text ${code} "${role}")
    if(NOT code STREQUAL VLR16_PACKAGE_LANGUAGE AND NOT text STREQUAL "")
      string(APPEND lines "\n${key}[${code}]=${text}")
    endif()
  endforeach()
  string(REPLACE "${vlr16_semicolon}" ";" lines "${lines}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# vlr16_metainfo_elements(<out> <element> <role>): an AppStream element in every language, as
# lines: the untranslated one, then one with xml:lang="<code>" for each other language whose
# translation has the text. A paragraph (p) of the description has its text on a line of its
# own.
function(vlr16_metainfo_elements out element role)
  vlr16_untranslated_text(text "${role}" XML)
  set(texts "${text}")
  set(tags "<${element}>")
  foreach(code IN LISTS VLR16_LANGUAGES)
    vlr16_package_text(text ${code} "${role}" XML)
    if(NOT code STREQUAL VLR16_PACKAGE_LANGUAGE AND NOT text STREQUAL "")
      list(APPEND texts "${text}")
      list(APPEND tags "<${element} xml:lang=\"${code}\">")
    endif()
  endforeach()
  set(lines)
  foreach(tag text IN ZIP_LISTS tags texts)
    if(element STREQUAL "p")
      list(APPEND lines "    ${tag}\n      ${text}\n    </${element}>")
    else()
      list(APPEND lines "  ${tag}${text}</${element}>")
    endif()
  endforeach()
  list(JOIN lines "\n" lines)
  string(REPLACE "${vlr16_semicolon}" ";" lines "${lines}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# vlr16_man_theory_files(<list> <parenthesis>): the languages' theory texts in a man page, in
# italics: <list> reads "a, b and c," (".IR a ,", ".I b", "and", ".IR c ,"), <parenthesis>
# opens a parenthesis with them: "(a, b, c," (".RI ( a ,", ".IR b ,", ".IR c ,").
function(vlr16_man_theory_files list parenthesis)
  set(files)
  set(opened)
  list(LENGTH VLR16_LANGUAGES left)
  foreach(code IN LISTS VLR16_LANGUAGES)
    vlr16_roff_escape(file "${VLR16_LANGUAGE_${code}_THEORY_FILE}")
    if(left EQUAL 2)
      list(APPEND files ".I ${file}" "and")
    else()
      list(APPEND files ".IR ${file} ,")
    endif()
    if(opened)
      list(APPEND opened ".IR ${file} ,")
    else()
      list(APPEND opened ".RI ( ${file} ,")
    endif()
    math(EXPR left "${left} - 1")
  endforeach()
  list(JOIN files "\n" files)
  list(JOIN opened "\n" opened)
  set(${list} "${files}" PARENT_SCOPE)
  set(${parenthesis} "${opened}" PARENT_SCOPE)
endfunction()

# vlr16_write_language_table(<header>): the rows as the build read them, as a C++ table for the
# test that compares them with languages().
function(vlr16_write_language_table header)
  set(rows)
  foreach(code IN LISTS VLR16_LANGUAGES)
    set(name "${VLR16_LANGUAGE_${code}_ENGLISH_NAME}")
    string(REPLACE "\\" "\\\\" name "${name}")
    string(REPLACE "\"" "\\\"" name "${name}")
    set(fields "${code}" "${VLR16_LANGUAGE_${code}_QT_TRANSLATION}"
               "${VLR16_LANGUAGE_${code}_THEORY_FILE}" "${name}")
    list(JOIN fields "\", \"" fields)
    list(APPEND rows "    {\"${fields}\"},")
  endforeach()
  list(JOIN rows "\n" rows)
  file(CONFIGURE OUTPUT ${header} CONTENT "// The languages as the build read them (cmake/Languages.cmake).
#pragma once
namespace vlr16::testing {
struct BuildLanguage {
    const char* code;
    const char* qtTranslation;
    const char* theoryFile;
    const char* englishName;
};
inline constexpr BuildLanguage buildLanguages[] = {
${rows}
};
} // namespace vlr16::testing
" @ONLY)
endfunction()

vlr16_read_language_rows()
vlr16_read_package_sources()
set(ts_files)
foreach(code IN LISTS VLR16_LANGUAGES)
  if(NOT code STREQUAL VLR16_SOURCE_LANGUAGE)
    vlr16_read_package_translations(${code})
    if(EXISTS ${PROJECT_SOURCE_DIR}/translations/vlr16_${code}.ts)
      list(APPEND ts_files ${PROJECT_SOURCE_DIR}/translations/vlr16_${code}.ts)
    endif()
  endif()
  vlr16_package_text(name ${code} "this language, named in English")
  string(REPLACE "${vlr16_semicolon}" ";" name "${name}")
  set(VLR16_LANGUAGE_${code}_ENGLISH_NAME "${name}")
  if(name STREQUAL "")
    message(WARNING "translations/vlr16_${code}.ts does not name its language in English")
    set(name ${code})
  endif()
  list(APPEND VLR16_ENGLISH_NAMES "${name}")
endforeach()
# The build reads these again when they change.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${VLR16_LANGUAGE_ROWS} ${VLR16_PACKAGE_TEXTS} ${ts_files})
