# The ZIP for Windows: the plug-ins as they are installed, easel, and the notices of what is linked
# into them.

install(TARGETS loomhall kestrow easel DESTINATION .)
install(DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/zq_lib DESTINATION .)
install(FILES README.md DESTINATION .)
install(DIRECTORY ${WINDOWS_LICENCES}/ DESTINATION licences)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Loomhall-windows-${WINDOWS_PROCESSOR})
set(CPACK_PACKAGE_VENDOR ${LOOMHALL_MAKER})
set(CPACK_STRIP_FILES ON)
include(CPack)
