# Unity builds: a target's sources are compiled a few at a time, each batch as one translation
# unit, so the Qt, standard and GoogleTest headers they share are read once a batch instead of
# once a file. Files of one target must therefore not define the same name at file scope (an
# anonymous namespace or a static function included): give such helpers a name of their own.
# DEDO_UNITY=OFF builds file by file (for finding such a clash, or a missing include a batch hid).
option(DEDO_UNITY "Unity builds of the libraries, tools and tests" ON)
set(DEDO_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")

# dedo_unity(target...): the targets build in unity batches when DEDO_UNITY is on.
function(dedo_unity)
  if(DEDO_UNITY)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${DEDO_UNITY_BATCH})
    # A type of a file's anonymous namespace used in another of its types: the compiler takes
    # the file for a header once it is included in a batch and warns, though the batch is one
    # translation unit like the file was.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      foreach(t IN LISTS ARGN)
        target_compile_options(${t} PRIVATE -Wno-subobject-linkage)
      endforeach()
    endif()
  endif()
endfunction()

# Every folder of the client builds one static library from the sources it holds.
function(dedo_add_folder_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${name}/*.cpp ${CMAKE_SOURCE_DIR}/${name}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  string(TOUPPER ${name} upper)
  target_compile_definitions(${name} PRIVATE DEDO_LIBRARY_${upper})
  dedo_unity(${name})
  # The precompiled headers the library may see: widget headers only where it links Qt Widgets.
  if(name IN_LIST DEDO_WIDGET_LIBS)
    dedo_use_pch(${name} widgets)
  else()
    dedo_use_pch(${name} core)
  endif()
endfunction()

# The libraries that link Qt Widgets (directly or through ui).
set(DEDO_WIDGET_LIBS ui okey tables room camera messenger shell)

# Benchmarks and fuzz targets may reach any part of the client.
set(DEDO_ALL_LIBS shell camera tables okey okey_core ui room messenger protocol common)

# A folder of .cpp files under tools/, bench/ or fuzz/ becomes one executable.
function(dedo_add_folder_executable dir name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_executable(${name} ${srcs})
  dedo_sanitizer_options(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN})
  dedo_use_pch(${name} core)
endfunction()

# A test-side executable takes the sanitizers' default options the test executables have
# (tests/support/SanitizerOptions.cpp) when the build is sanitized.
function(dedo_sanitizer_options target)
  if(DEDO_SANITIZE)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/SanitizerOptions.cpp)
    target_compile_definitions(${target} PRIVATE DEDO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endif()
endfunction()
