# Debian's hardening for every program and the expert: position-independent
# executables, the strong stack protector, fortified C library calls where
# the build optimises (they need it; a sanitizer build goes without), and a
# read-only relocation table bound at start (-z relro -z now).
include(CheckPIESupported)
check_pie_supported()

if(NOT BUILD_FUZZERS)
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  if(NOT SANITIZE)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endif()
endif()
