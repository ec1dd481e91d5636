# The static libraries for Windows. Sets WINDOWS_LICENCES to the folder of their notices.

block(PROPAGATE WINDOWS_LICENCES)
  set(builder ${PROJECT_SOURCE_DIR}/scripts/windows-libraries)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${builder})
  execute_process(COMMAND ${builder} OUTPUT_VARIABLE cache OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(WINDOWS_LICENCES ${cache}/licences)
  set(prefix ${cache}/${WINDOWS_PROCESSOR})

  # import_archives(target name...): each archive is named before those that it uses.
  function(import_archives target)
    list(TRANSFORM ARGN REPLACE "^.+$" "${prefix}/lib/lib\\0.a" OUTPUT_VARIABLE archives)
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${prefix}/include)
    target_link_libraries(${target} INTERFACE ${archives})
  endfunction()

  set(ZLIB_USE_STATIC_LIBS ON)
  find_package(ZLIB REQUIRED)

  import_archives(exif::exif exif)
  import_archives(gmp::gmp gmp)

  import_archives(wx::wx wx_html wx_core wx_net wx_base wx_regex tiff jpeg png16)
  target_compile_definitions(wx::wx INTERFACE __WXMSW__ wxDEBUG_LEVEL=0 _FILE_OFFSET_BITS=64)
  target_link_libraries(wx::wx INTERFACE ZLIB::ZLIB
    advapi32 comctl32 comdlg32 gdi32 imm32 ole32 oleacc oleaut32 rpcrt4 shell32 shlwapi uuid uxtheme
    version winmm winspool ws2_32)
endblock()
