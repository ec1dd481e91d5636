# What the maker of a release chooses. ASCII, without quotation marks or backslashes.

set(LOOMHALL_MAKER "The Loomhall Project" CACHE STRING "The maker's name, as the plug-ins show it")
set(KESTROW_WEB_SITE "https://example.org/kestrow" CACHE STRING "Kestrow's web site")
set(KESTROW_HELP_ADDRESS "${KESTROW_WEB_SITE}/help" CACHE STRING "What Kestrow's Help button opens")
