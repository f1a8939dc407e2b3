# SPDX-License-Identifier: MIT
# The release build's hardening, the flags Debian builds its packages with:
# stack protector, fortified libc calls, format checks, position-independent
# executables, full RELRO and immediate binding; stack clash protection and
# control-flow protection where the target has them.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "HAVE${flag}" have_flag)
  check_cxx_compiler_flag(${flag} ${have_flag})
  if(${have_flag})
    add_compile_options(${flag})
  endif()
endforeach()
# _FORTIFY_SOURCE needs the optimiser; the release build types all have it.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro -Wl,-z,now)
