# The static libraries for Windows. Sets WINDOWS_LICENCES to the folder of their notices.

block(PROPAGATE WINDOWS_LICENCES)
  set(builder ${PROJECT_SOURCE_DIR}/scripts/windows-libraries)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${builder})
  execute_process(COMMAND ${builder} OUTPUT_VARIABLE cache OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(WINDOWS_LICENCES ${cache}/licences)
  set(prefix ${cache}/${WINDOWS_PROCESSOR})

  # import_archive(target file library...): the libraries are those that the archive calls.
  function(import_archive target file)
    add_library(${target} STATIC IMPORTED)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${prefix}/lib/${file})
    target_include_directories(${target} INTERFACE ${prefix}/include)
    target_link_libraries(${target} INTERFACE ${ARGN})
  endfunction()

  set(ZLIB_USE_STATIC_LIBS ON)
  find_package(ZLIB REQUIRED)

  import_archive(exif::exif libexif.a)
  import_archive(gmp::gmp libgmp.a)
  import_archive(jpeg::jpeg libjpeg.a)
  import_archive(png::png libpng16.a ZLIB::ZLIB)
  import_archive(tiff::tiff libtiff.a jpeg::jpeg ZLIB::ZLIB)

  import_archive(wx::regex libwx_regex.a)
  # oleacc repeats an interface identifier of uuid's, and so must come after it.
  import_archive(wx::base libwx_base.a wx::regex ZLIB::ZLIB
    uuid advapi32 comctl32 comdlg32 gdi32 ole32 oleacc oleaut32 rpcrt4 shell32 shlwapi uxtheme
    version winmm winspool ws2_32)
  import_archive(wx::net libwx_net.a wx::base)
  import_archive(wx::core libwx_core.a wx::base jpeg::jpeg png::png tiff::tiff)
  import_archive(wx::html libwx_html.a wx::core)

  add_library(wx::wx INTERFACE IMPORTED)
  target_link_libraries(wx::wx INTERFACE wx::html wx::net)
  # As the toolkit itself was compiled.
  target_compile_definitions(wx::wx INTERFACE __WXMSW__ wxDEBUG_LEVEL=0 _FILE_OFFSET_BITS=64)
endblock()
