# Precompiled headers: most of a translation unit's compile time here is spent reading the same
# Qt, standard and GoogleTest headers. Four small donor targets precompile them once per build
# (a widget-free set, a widget set, and the test sets for tests with and without widgets); every
# other target reuses the donor whose headers it may use (REUSE_FROM), so a library that does not
# link Qt Widgets never sees a widget header and the layering check still holds.
#
# GCC takes a precompiled header only when every macro defined while it was made is defined in
# the same way where it is used, no macro its headers test is defined only where it is used, and
# the optimisation level is the same: a donor therefore defines nothing but what its Qt modules
# define, and the test donors build with the test executables' -O0. A header that cannot be used
# is skipped with a warning (-Winvalid-pch) and the build stays correct, only slower.
# Off by default: measured on a clean ASan build of the whole tree, GCC 12 spent more system time
# mapping the large precompiled headers into every compile than it saved in parsing (about 105
# CPU-minutes with them against 78 without). DEDO_PCH=ON turns them on for measuring again.
option(DEDO_PCH "Precompiled Qt, standard and GoogleTest headers" OFF)
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(DEDO_PCH OFF)
endif()

# The compiler cache takes precompiled headers only with these sloppiness settings (the header
# is named on the command line with -include, which it hashes).
if(DEDO_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  find_program(DEDO_ENV env)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${DEDO_ENV}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Test executables' own files (the tests and the shared fixtures they include) build without
# optimisation: they are mostly GoogleTest's expansions, which cost a third more to optimise
# than to run unoptimised. The libraries under test keep the build's level.
set(DEDO_TEST_OPT -O0)

set(DEDO_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
                 <utility> <vector>)
set(DEDO_PCH_CORE <QByteArray> <QHash> <QList> <QObject> <QPointer> <QString> <QStringList>)
set(DEDO_PCH_WIDGETS <QWidget> <QPainter> <QImage> <QLabel> <QPushButton> <QMouseEvent> <QTimer>)

function(dedo_pch_donor name opt)
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  if(opt)
    target_compile_options(${name} PRIVATE ${opt})
  endif()
endfunction()

if(DEDO_PCH)
  dedo_pch_donor(dedo_pch_core "" Qt6::Core)
  target_precompile_headers(dedo_pch_core PRIVATE ${DEDO_PCH_STD} ${DEDO_PCH_CORE})
  dedo_pch_donor(dedo_pch_widgets "" Qt6::Widgets)
  target_precompile_headers(dedo_pch_widgets PRIVATE ${DEDO_PCH_STD} ${DEDO_PCH_CORE} ${DEDO_PCH_WIDGETS})
endif()

# The donors of the test executables (made from tests/CMakeLists.txt, where GoogleTest is found).
# <QTest> stays out: it looks at which Qt modules the test links (QT_NETWORK_LIB and others), and
# a header made with other modules than the test's would not be taken.
function(dedo_pch_test_donors)
  if(NOT DEDO_PCH)
    return()
  endif()
  dedo_pch_donor(dedo_pch_test_core ${DEDO_TEST_OPT} Qt6::Core Qt6::Test GTest::gtest)
  target_precompile_headers(dedo_pch_test_core PRIVATE <gtest/gtest.h> <QTemporaryDir>
                            ${DEDO_PCH_STD} ${DEDO_PCH_CORE})
  dedo_pch_donor(dedo_pch_test_gui ${DEDO_TEST_OPT} Qt6::Widgets Qt6::Test GTest::gtest)
  target_precompile_headers(dedo_pch_test_gui PRIVATE <gtest/gtest.h> <QTemporaryDir>
                            ${DEDO_PCH_STD} ${DEDO_PCH_CORE} ${DEDO_PCH_WIDGETS})
endfunction()

# dedo_use_pch(target core|widgets|test_core|test_gui)
function(dedo_use_pch target kind)
  if(DEDO_PCH AND TARGET dedo_pch_${kind})
    target_precompile_headers(${target} REUSE_FROM dedo_pch_${kind})
  endif()
endfunction()
