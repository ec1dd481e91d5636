# What the maker of a release chooses. ASCII, without quotation marks or backslashes.

set(LOOMHALL_MAKER "The Loomhall Project" CACHE STRING "The maker's name, as the plug-ins show it")
set(KESTROW_WEB_SITE "https://example.org/kestrow" CACHE STRING "Kestrow's web site")
set(KESTROW_HELP_ADDRESS "${KESTROW_WEB_SITE}/help" CACHE STRING "What Kestrow's Help button opens")

set(LOOMHALL_UPDATE_ADDRESS "https://example.org/tessaly" CACHE STRING "Where newer versions are")
set(LOOMHALL_SUPPORT_ADDRESS "support@example.org" CACHE STRING "Where to mail error reports")

set(LOOMHALL_ARCHIVE "" CACHE FILEPATH "The core.sox to ship; empty for the stand-in program")
set(LOOMHALL_ARCHIVE_KEYS "101;202;303;404" CACHE STRING
    "The key numbers of its modules qx_vtw_prefs, qx_vtw_rp, qx_vtw_sp and qx_vtw_e")

set(LOOMHALL_NATIVE_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH
    "For a cross build: the native build whose programs compile the Lisp texts")
