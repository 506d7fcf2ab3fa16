# Writes the page of site/ for its build (cmake -P, from vlr16_web_page in cmake/Web.cmake):
# index.html and service-worker.js from packaging/web with the build's name and the program's
# sizes, and the manifest beside them. The build's name is the first 16 hex digits of a
# SHA-256 over the files it serves, so that any change of them is a new build, whose service
# worker replaces the older one's cache.
#   cmake -DSITE=<site> -DPAGE=<packaging/web> -DDATA=<name|name|...> -DOTHERS=<name|...>
#         -P WebSite.cmake
foreach(variable SITE PAGE DATA OTHERS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "WebSite.cmake needs -D${variable}=")
  endif()
endforeach()
string(REPLACE "|" ";" data "${DATA}")
string(REPLACE "|" ";" others "${OTHERS}")
set(program vlr16.wasm vlr16.js qtloader.js)

set(digests "")
foreach(file ${program})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
foreach(file index.html service-worker.js manifest.webmanifest)
  file(SHA256 ${PAGE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
foreach(file ${others})
  if(EXISTS ${SITE}/${file} AND NOT file MATCHES "^(index.html|manifest.webmanifest)$")
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
  endif()
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 VLR16_BUILD)
file(SIZE ${SITE}/vlr16.wasm VLR16_WASM_BYTES)
file(SIZE ${SITE}/vlr16.js VLR16_JS_BYTES)

function(json_array out)
  set(items "")
  foreach(name ${ARGN})
    list(APPEND items "'${name}'")
  endforeach()
  list(JOIN items ", " joined)
  set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()
json_array(VLR16_PROGRAM_FILES ${program})
json_array(VLR16_DATA_FILES ${data})
json_array(VLR16_OTHER_FILES ${others})

configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)
configure_file(${PAGE}/service-worker.js ${SITE}/service-worker.js @ONLY)
configure_file(${PAGE}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
message(STATUS "The page's build: ${VLR16_BUILD}")
