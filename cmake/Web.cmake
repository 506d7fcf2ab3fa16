# The browser build: Qt for WebAssembly (scripts/web.sh makes the kit and builds with it).
# The program is built as for a desktop, from the same sources; only the files of the
# platform seams differ (reportoutput_web.cpp, printdialogs_web.cpp, startup_web.cpp). Its
# page is one folder of static files, site/ in the build folder: the page, its scripts, the
# program's .wasm and the data files beside them, which are the lab's site folder there.

# The program's failures are exceptions caught in its handlers (widgets/dialogs.h: guarded):
# Emscripten leaves catching off unless asked.
# Qt's kit links every program with catching off (Qt6::Platform): it is turned on there.
add_compile_options(-fexceptions)
# The page is downloaded at every visit: its code is optimized for size.
string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
string(REPLACE "-O3" "-Os" CMAKE_C_FLAGS_RELEASE "${CMAKE_C_FLAGS_RELEASE}")
add_link_options(-fexceptions)
# long double is binary128 there; the C library prints it only as a double unless asked
# (the number rules print through it: entry/logic/numberprinting.cpp).
add_link_options("SHELL:-s PRINTF_LONG_DOUBLE=1")
get_target_property(qt_platform_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
list(TRANSFORM qt_platform_link_options REPLACE "DISABLE_EXCEPTION_CATCHING=1"
     "DISABLE_EXCEPTION_CATCHING=0")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${qt_platform_link_options}")

# Qt's platform plugin carries Bitstream Vera Sans and its own older copies of DejaVu Sans and
# Sans Mono as a resource (1 MB). The program registers the fonts it carries after them, and
# those are the ones drawn with (Qt keeps the last font registered under a family name), so
# Qt's resource is left out of the link.
if(NOT TARGET Qt6::QWasmIntegrationPlugin)
  message(FATAL_ERROR "Qt's platform plugin for WebAssembly (Qt6::QWasmIntegrationPlugin) is missing")
endif()
foreach(property INTERFACE_LINK_LIBRARIES INTERFACE_LINK_OPTIONS INTERFACE_SOURCES)
  get_target_property(values Qt6::QWasmIntegrationPlugin ${property})
  if(values)
    list(FILTER values EXCLUDE REGEX "QWasmIntegrationPlugin_resources_")
    set_target_properties(Qt6::QWasmIntegrationPlugin PROPERTIES ${property} "${values}")
  endif()
endforeach()

# The fonts the program draws with, carried in the program: a browser has none of them.
# From Debian's packages fonts-liberation (Liberation 1.07: GPL 2 with the font exception),
# fonts-croscore (Tinos, Arimo: OFL 1.1) and fonts-dejavu-core (the Bitstream Vera licence);
# REUSE.toml names them, and the page serves each package's copyright file in licences/.
# Liberation is carried unaltered: its licence forbids Red Hat's name on a changed font. DejaVu
# Sans is carried whole: it draws any letter that the fonts below lack, as the last fallback.
set(VLR16_CARRIED_FONTS
  /usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf
  /usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf
  /usr/share/fonts/truetype/liberation/LiberationSerif-Italic.ttf
  /usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf
  /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
# Tinos, Arimo and the rest of DejaVu hold thousands of letters of scripts the lab never
# shows, and would be half the page. They are carried cut to the letters below (fontTools'
# subsetter, from python3-fonttools), with their hints, names, Unicode ranges and layout tables
# kept, so that what they draw is drawn as from the whole font: Latin with Latin-1 and
# Extended-A, the schwa, Greek, Cyrillic (Russian and Kazakh), punctuation, the tenge and the
# signs of the theory.
# A letter outside them is drawn from the whole DejaVu Sans.
# Tinos and Arimo stand behind Liberation, which the program asks for first (fontstandins.h):
# they draw only the letters that Liberation 1.07 lacks (the Kazakh ones among them), so each
# is carried with only those of the letters below that its Liberation face lacks
# (VLR16_FONT_IN_FRONT_<name>; cmake/cutfont.py).
set(VLR16_SUBSET_FONTS
  /usr/share/fonts/truetype/croscore/Tinos-Regular.ttf
  /usr/share/fonts/truetype/croscore/Tinos-Bold.ttf
  /usr/share/fonts/truetype/croscore/Tinos-Italic.ttf
  /usr/share/fonts/truetype/croscore/Tinos-BoldItalic.ttf
  /usr/share/fonts/truetype/croscore/Arimo-Regular.ttf
  /usr/share/fonts/truetype/croscore/Arimo-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf)
set(VLR16_FONT_LETTERS "U+0000-017F,U+0259,U+0300-036F,U+0384-03CE,U+0400-04FF,U+2000-206F,\
U+2070-209F,U+20AC,U+20B8,U+2116,U+2122,U+2126,U+2190-2199,U+2212-221E,U+2248,U+2260-2265,\
U+22C5,U+FFFD")
foreach(style Regular Bold Italic BoldItalic)
  set(VLR16_FONT_IN_FRONT_Tinos-${style}
      /usr/share/fonts/truetype/liberation/LiberationSerif-${style}.ttf)
endforeach()
foreach(style Regular Bold)
  set(VLR16_FONT_IN_FRONT_Arimo-${style}
      /usr/share/fonts/truetype/liberation/LiberationSans-${style}.ttf)
endforeach()
find_program(VLR16_HOST_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
             REQUIRED)
execute_process(COMMAND ${VLR16_HOST_PYTHON} -c "import fontTools.subset"
                RESULT_VARIABLE no_font_tools OUTPUT_QUIET ERROR_QUIET)
if(no_font_tools)
  message(FATAL_ERROR "fontTools is missing: install python3-fonttools")
endif()

# The data files: the bench description and each row's theory text.
set(VLR16_DATA_FILES LR16ElRab.json)
foreach(code IN LISTS VLR16_LANGUAGES)
  list(APPEND VLR16_DATA_FILES ${VLR16_LANGUAGE_${code}_THEORY_FILE})
endforeach()
list(TRANSFORM VLR16_DATA_FILES PREPEND ${PROJECT_SOURCE_DIR}/data/ OUTPUT_VARIABLE VLR16_DATA_PATHS)

# Qt's translation of its dialogs for each language whose row names one (the table,
# cmake/Languages.cmake), from the build machine's Qt of the same version
# (qt6-translations-l10n): the kit has none.
set(VLR16_CARRIED_QT_TRANSLATIONS)
foreach(code IN LISTS VLR16_LANGUAGES)
  set(name ${VLR16_LANGUAGE_${code}_QT_TRANSLATION})
  if(name)
    find_file(VLR16_QT_TRANSLATION_${name} ${name}.qm PATHS /usr/share/qt6/translations
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND VLR16_CARRIED_QT_TRANSLATIONS ${VLR16_QT_TRANSLATION_${name}})
  endif()
endforeach()
list(REMOVE_DUPLICATES VLR16_CARRIED_QT_TRANSLATIONS)

# vlr16_add_web_resources(<target>): the carried fonts under :/carried-fonts (Qt's own are in
# :/fonts), Qt's translations under
# :/qt-translations and the installed data under :/data (screens/startup_web.cpp).
function(vlr16_add_web_resources target)
  set(fonts ${VLR16_CARRIED_FONTS})
  foreach(font ${VLR16_CARRIED_FONTS} ${VLR16_SUBSET_FONTS})
    if(NOT EXISTS ${font})
      message(FATAL_ERROR "${font} is missing: install fonts-liberation, fonts-croscore, fonts-dejavu-core")
    endif()
  endforeach()
  foreach(font ${VLR16_SUBSET_FONTS})
    get_filename_component(name ${font} NAME)
    get_filename_component(face ${font} NAME_WE)
    set(cut ${CMAKE_CURRENT_BINARY_DIR}/carried-fonts/${name})
    set(in_front ${VLR16_FONT_IN_FRONT_${face}})
    add_custom_command(OUTPUT ${cut}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/carried-fonts
      COMMAND ${VLR16_HOST_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/cutfont.py ${font} ${cut}
              ${VLR16_FONT_LETTERS} ${in_front}
      DEPENDS ${font} ${in_front} ${PROJECT_SOURCE_DIR}/cmake/cutfont.py
      COMMENT "Cutting ${name} to the lab's letters" VERBATIM)
    list(APPEND fonts ${cut})
  endforeach()
  foreach(font ${fonts})
    get_filename_component(name ${font} NAME)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
  endforeach()
  qt_add_resources(${target} "carried_fonts" PREFIX /carried-fonts FILES ${fonts})
  foreach(qm ${VLR16_CARRIED_QT_TRANSLATIONS})
    get_filename_component(name ${qm} NAME)
    set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS ${name})
  endforeach()
  qt_add_resources(${target} "carried_qt_translations" PREFIX /qt-translations
                   FILES ${VLR16_CARRIED_QT_TRANSLATIONS})
  qt_add_resources(${target} "installed_data" PREFIX /data BASE ${PROJECT_SOURCE_DIR}/data
                   FILES ${VLR16_DATA_PATHS})
endfunction()

# vlr16_web_page(<target>): links the program for the browser and gathers site/: the page
# (packaging/web/index.html), Qt's loader, the program's script and .wasm, and the data files.
function(vlr16_web_page target)
  # Modal windows (message boxes, the report's preview) wait in QDialog::exec(), which returns
  # in a browser only with Asyncify. The whole-program pass that ends the link optimizes for
  # size first (-Oz: some 30 KB less than -Os, gzipped).
  # Asyncify instruments every function that may be on the stack while a modal window waits,
  # and, as it cannot follow virtual calls, it takes nearly every function for one. The code
  # below is never there: it calls no event handler, slot or callback of the program's
  # (allocation, the C library's formatting, sorting, the font, image and compression
  # libraries, painting, PDF, text layout, strings and numbers, styles' drawing, the debug
  # output, the windows' setup), so it is left as it is (a third of Asyncify's growth). What
  # the program's handlers or Qt's event delivery run through (events, signals and slots,
  # QObject, widgets, dialogs, the event loops, the gesture and touch handling, the program's
  # own code but for the theory's reader and the screens' setup) stays instrumented.
  set(not_waiting
    # allocation and the C library
    "operator new*" "operator delete*" dlmalloc dlfree dlrealloc dlcalloc dlmemalign
    internal_memalign *printf* fmt_* pop_arg __stdio_* __towrite __fwritex fwrite fputc fflush
    __overflow sn_write qsort *scanf* __floatscan __shgetc strto*
    # the C++ library's sorting and its streams and locales
    *std::__2::__sort* *std::__2::__insertion_sort* *std::__2::__stable_sort*
    *std::__2::__inplace_merge* std::__2::money_* std::__2::time_* std::__2::num_*
    std::__2::__num_* std::__2::basic_streambuf* std::__2::basic_ostream*
    std::__2::basic_istream* std::__2::basic_ios* std::__2::basic_stringbuf* std::__2::locale*
    std::__2::ctype* std::__2::codecvt* std::__2::__money* std::__2::__time*
    # FreeType, HarfBuzz, libpng, zlib, PCRE2, double-conversion
    FT_* ft_* tt_* TT_* cff_* cf2_* af_* ps_* t1_* T1_* cid_* pfr_* sfnt_* psh_* psaux_* gray_*
    hb_* _hb_* OT::* AAT::* CFF::* png_* inflate* deflate* pcre2_* _pcre2_*
    double_conversion::*
    # painting, images, fonts, PDF and text layout
    QRasterPaintEngine* QRasterizer* QSpanData* QPaintEngineEx* QPaintEngine::* QPainter::*
    QPainterPrivate::* QPainterPath* QStroker* QDashStroker* QBezier* QTransform::* QRegion*
    QPolygon* QOutlineMapper* QVectorPath* QPathClipper* QPdf* QImage* QPngHandler*
    QBmpHandler* QXpmHandler* read_dib* qt_write_dib* QFontEngine* QFreetypeFace* QTextEngine*
    QTextLayout* QTextLine* QFontMetrics* QFontDatabase* QRawFont* QColor* QGradient* QBrush*
    QPen* QTextDocumentLayout* QTextHtml* QCss::* QTextFormat* QTextCharFormat*
    QTextBlockFormat* qt_blend* qt_fetch* qt_memfill* qt_alphamapblit* qt_alphargbblit*
    qt_bitmapblit* qt_convert* qt_scale* qt_transform* qt_gradient* qt_rectfill* qt_ft_*
    comp_func_* blend_* fetch* *fetchTransformed* convert* qt_format_text* qt_draw* qDraw*
    qt_getFreetypeData*
    # drawing the windows: the styles, the backing stores, OpenGL
    QCommonStyle* QFusionStyle* QStyleHelper::* qt_fusion* qt_palette* QRhi* QOpenGL*
    qt_gl_* getShader* QPlatformBackingStore* QBackingStore* *QWidgetRepaintManager::*
    q_evaluateRhiConfig* qFadeEffect* qScrollEffect*
    # strings, numbers, dates, files, JSON, hashes, types
    QString* QByteArray* QLocale* QUtf8* QUtf16* QJson* QCbor* QRegularExpression*
    QCryptographicHash* QFileSystemEngine* QFSFileEngine* QDateTime* QCalendar*
    QGregorianCalendar* QUnicodeTools::* QTextBoundaryFinder* qt_ACE* qt_asciiToDouble*
    qt_splitLocaleName* QMetaType*
    # the debug output
    operator*QDebug* QDebug* QMessageLogger* qt_QMetaEnum_* qFormatLogMessage* qt_message*
    # the program's screens' setup (uic) and the theory's reader
    Ui_* vlr16::rtf::*)
  list(JOIN not_waiting "\n" not_waiting)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/asyncify-not-waiting.txt "${not_waiting}\n")
  target_link_options(${target} PRIVATE "SHELL:-s ASYNCIFY" "SHELL:-s ASYNCIFY_STACK_SIZE=262144"
    "SHELL:-s ASYNCIFY_REMOVE=@${CMAKE_CURRENT_BINARY_DIR}/asyncify-not-waiting.txt" -Oz)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
               ${CMAKE_CURRENT_BINARY_DIR}/asyncify-not-waiting.txt)
  # What Qt's loader (qtloader.js) and its platform use of the module, as qt_add_executable
  # gives it: the environment (ENV), the text conversions, the memory to begin with.
  target_link_options(${target} PRIVATE
    "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16,ENV"
    "SHELL:-s INITIAL_MEMORY=50MB")
  set(site ${CMAKE_BINARY_DIR}/site)
  find_file(VLR16_QT_LOADER qtloader.js PATHS ${QT6_INSTALL_PREFIX}/plugins/platforms
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  # The licences the page serves in licences/: the program's and each carried font package's.
  set(licences COPYING ${PROJECT_SOURCE_DIR}/COPYING
               fonts-liberation.txt /usr/share/doc/fonts-liberation/copyright
               fonts-croscore.txt /usr/share/doc/fonts-croscore/copyright
               fonts-dejavu-core.txt /usr/share/doc/fonts-dejavu-core/copyright)
  set(copy_licences)
  set(served_licences)
  while(licences)
    list(POP_FRONT licences name source)
    list(APPEND copy_licences COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source}
         ${site}/licences/${name})
    list(APPEND served_licences licences/${name})
  endwhile()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/licences
    ${copy_licences}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            $<TARGET_FILE_DIR:${target}>/${target}.js $<TARGET_FILE_DIR:${target}>/${target}.wasm
            ${VLR16_QT_LOADER} ${VLR16_DATA_PATHS} ${site}
    COMMENT "Gathering the page in ${site}" VERBATIM)
  # The page for installing and offline use (cmake/WebSite.cmake): its icons rendered from the
  # emblem, the manifest, and the page and its service worker written for the build.
  set(emblem ${PROJECT_SOURCE_DIR}/src/widgets/art/emblem.svg)
  set(page ${PROJECT_SOURCE_DIR}/packaging/web)
  set(icons)
  foreach(size 192 512)
    set(icon ${site}/icons/vlr16-${size}.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/icons
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${VLR16_RENDER_COMMAND} ${emblem}
              ${size} ${icon}
      DEPENDS ${VLR16_RENDER_DEPENDS} ${emblem} COMMENT "Rendering the page's ${size} px icon"
      VERBATIM)
    list(APPEND icons ${icon})
  endforeach()
  set(others index.html manifest.webmanifest icons/vlr16-192.png icons/vlr16-512.png
      ${served_licences})
  list(JOIN VLR16_DATA_FILES "|" data)
  list(JOIN others "|" others)
  add_custom_command(OUTPUT ${site}/index.html ${site}/service-worker.js
                            ${site}/manifest.webmanifest
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DPAGE=${page} -DDATA=${data} -DOTHERS=${others}
            -P ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
    DEPENDS ${target} ${icons} ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake ${page}/index.html
            ${page}/service-worker.js ${page}/manifest.webmanifest
    COMMENT "Writing the page for its build" VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${site}/index.html)
endfunction()
