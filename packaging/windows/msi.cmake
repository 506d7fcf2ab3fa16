# CPack's External generator runs this script on its staging of the install rules (the same
# files the NSIS installer packs): msitools' wixl-heat lists the staged files as one component
# each, and wixl builds <package file name>.msi from them and packaging/windows/vlr16.wxs.
#   cpack -G External -B <folder>   (in a Windows build; scripts/windows.sh)
foreach(tool wixl wixl-heat)
  find_program(VLR16_${tool} ${tool})
  if(NOT VLR16_${tool})
    message(FATAL_ERROR "${tool} is not found: install Debian's wixl (msitools)")
  endif()
endforeach()

set(stage ${CPACK_TEMPORARY_DIRECTORY})
set(work ${CPACK_TOPLEVEL_DIRECTORY}/msi)
file(MAKE_DIRECTORY ${work})

# The staged files, one path a line, in a fixed order.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
if(NOT files)
  message(FATAL_ERROR "Nothing was staged in ${stage}")
endif()
list(SORT files)
list(JOIN files "\n" listing)
file(WRITE ${work}/files.txt "${listing}\n")
execute_process(COMMAND ${VLR16_wixl-heat} --prefix "" --directory-ref INSTALLDIR
                        --component-group InstalledFiles --var var.Stage --win64
                INPUT_FILE ${work}/files.txt OUTPUT_FILE ${work}/files.wxs
                COMMAND_ERROR_IS_FATAL ANY)

# The MSI's version has three numbers at most; the next build number marks the upper end of
# the versions this one replaces (vlr16.wxs).
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)(\\.([0-9]+))?$" version "${CPACK_PACKAGE_VERSION}")
if(NOT version)
  message(FATAL_ERROR "${CPACK_PACKAGE_VERSION} is no MSI version (major.minor[.build])")
endif()
set(build 0)
if(CMAKE_MATCH_4)
  set(build ${CMAKE_MATCH_4})
endif()
math(EXPR next_build "${build} + 1")
set(next_version ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${next_build})

# wixl looks files up relative to its working folder only.
file(COPY ${CPACK_VLR16_MSI_ICON} DESTINATION ${work})
get_filename_component(icon ${CPACK_VLR16_MSI_ICON} NAME)
file(RELATIVE_PATH relative_stage ${work} ${stage})
set(msi ${work}/${CPACK_PACKAGE_FILE_NAME}.msi)
execute_process(COMMAND ${VLR16_wixl} --arch x64 --output ${msi}
                        -D Stage=${relative_stage} -D Win64=yes -D Icon=${icon}
                        -D "ProductName=${CPACK_NSIS_DISPLAY_NAME}"
                        -D "Manufacturer=${CPACK_PACKAGE_VENDOR}"
                        -D Version=${CPACK_PACKAGE_VERSION} -D NextVersion=${next_version}
                        -D InstallFolder=${CPACK_PACKAGE_INSTALL_DIRECTORY}
                        ${CPACK_VLR16_MSI_SOURCE} files.wxs
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
