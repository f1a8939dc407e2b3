# SPDX-License-Identifier: MIT
# SDL and SDL_mixer for a Debian cross build without the target's -dev packages,
# which would replace the build machine's own: the build machine's headers (the
# same bytes on every architecture) and the target's versioned runtime libraries
# from multiarch, or from ZORVAK_TARGET_LIBS when the build carries its own (the
# port). Defines the target PkgConfig::SDL that a native build gets from pkg-config.
if(NOT ZORVAK_TARGET_LIBS)
  set(ZORVAK_TARGET_LIBS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()
if(NOT ZORVAK_SYSTEM_LIBS)
  set(ZORVAK_SYSTEM_LIBS /lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()
foreach(lib SDL-1.2 SDL_mixer-1.2)
  if(NOT EXISTS ${ZORVAK_TARGET_LIBS}/lib${lib}.so.0)
    message(FATAL_ERROR "lib${lib}.so.0 for ${CMAKE_LIBRARY_ARCHITECTURE} is missing: "
      "scripts/install-deps handheld installs the target's SDL runtime; "
      "packaging/portmaster/build-port.sh builds the port's")
  endif()
endforeach()
add_library(PkgConfig::SDL INTERFACE IMPORTED)
if(ZORVAK_SDL_INCLUDE)  # headers that the build carries with its libraries
  target_include_directories(PkgConfig::SDL INTERFACE ${ZORVAK_SDL_INCLUDE} ${ZORVAK_SDL_INCLUDE}/SDL)
else()
  target_include_directories(PkgConfig::SDL INTERFACE /usr/include/SDL)
endif()
target_compile_definitions(PkgConfig::SDL INTERFACE _GNU_SOURCE=1 _REENTRANT)
# Linked by full path, the libraries are recorded by their sonames; their own
# dependencies are found through -rpath-link.
target_link_libraries(PkgConfig::SDL INTERFACE
  ${ZORVAK_TARGET_LIBS}/libSDL_mixer-1.2.so.0 ${ZORVAK_TARGET_LIBS}/libSDL-1.2.so.0
  -Wl,-rpath-link,${ZORVAK_TARGET_LIBS}:${ZORVAK_SYSTEM_LIBS})
