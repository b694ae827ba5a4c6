# The Windows build's third-party libraries, built for mingw from sources
# Debian ships (scripts/install-deps.sh fetches or installs them), and the
# emulator its tests run under.

include(ExternalProject)

# Test programs (and anything else CMake runs from this build) run under
# Wine, with a prefix of their own in the build tree.
set(CMAKE_CROSSCOMPILING_EMULATOR
    bash ${CMAKE_SOURCE_DIR}/scripts/run-under-wine.sh ${CMAKE_BINARY_DIR}/wine)

# libjpeg-turbo: Debian's source package of the version the Linux build
# links, with Debian's patches, built with the options Debian builds it with
# where they touch decoded pixels: the SIMD code on (its floating-point IDCT
# is the SIMD one), the libjpeg 6.2 API, arithmetic decoding, -O2. Static, so
# every program stands alone; the TurboJPEG API, the Java wrapper and the
# command-line tools are not needed, so only the library is built and
# installed.
set(TCM_JPEG_SOURCE_DIR ${CMAKE_SOURCE_DIR}/deps/libjpeg-turbo CACHE PATH
    "The libjpeg-turbo source scripts/install-deps.sh fetched with apt")
if(NOT EXISTS ${TCM_JPEG_SOURCE_DIR}/jpeglib.h)
  message(FATAL_ERROR "No libjpeg-turbo source in ${TCM_JPEG_SOURCE_DIR}: run scripts/install-deps.sh")
endif()
set(jpeg_prefix ${CMAKE_BINARY_DIR}/third_party/libjpeg-turbo)
set(jpeg_library ${jpeg_prefix}/lib/libjpeg.a)
ExternalProject_Add(libjpeg_turbo
  SOURCE_DIR ${TCM_JPEG_SOURCE_DIR}
  PREFIX ${jpeg_prefix}/work
  INSTALL_DIR ${jpeg_prefix}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
    -DCMAKE_BUILD_TYPE=None
    -DCMAKE_C_FLAGS=-O2
    -DENABLE_SHARED=OFF
    -DENABLE_STATIC=ON
    -DWITH_SIMD=ON
    -DREQUIRE_SIMD=ON
    -DWITH_JPEG8=OFF
    -DWITH_ARITH_DEC=ON
    -DWITH_TURBOJPEG=OFF
    -DWITH_JAVA=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target jpeg-static
  INSTALL_COMMAND
    ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libjpeg.a ${jpeg_library}
    COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/jconfig.h <SOURCE_DIR>/jpeglib.h <SOURCE_DIR>/jmorecfg.h
            <SOURCE_DIR>/jerror.h ${jpeg_prefix}/include
  BUILD_BYPRODUCTS ${jpeg_library}
  # The source folder is shared and read-only to this build; changes to it
  # come from the set-up, which a new configure picks up.
  UPDATE_COMMAND ""
)
file(MAKE_DIRECTORY ${jpeg_prefix}/include ${jpeg_prefix}/lib)
add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES
  IMPORTED_LOCATION ${jpeg_library}
  INTERFACE_INCLUDE_DIRECTORIES ${jpeg_prefix}/include)
add_dependencies(JPEG::JPEG libjpeg_turbo)

# GoogleTest from the sources Debian ships (package googletest), compiled
# with its own flags rather than this project's warnings.
set(TCM_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's source (Debian: googletest)")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${TCM_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/third_party/googletest EXCLUDE_FROM_ALL SYSTEM)
set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "")
